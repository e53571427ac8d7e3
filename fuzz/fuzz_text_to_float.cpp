// Any bytes as a typed number: TryTextToFloat and TextToFloat agree, accept
// exactly the written forms of a number within the range of a double, and
// refuse everything else with the one message.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <system_error>

#include "finding.h"
#include "geometry/number_text.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The written form, checked here on its own terms (not with the code under
// test): spaces, [+|-], digits [. digits] with a digit somewhere in the
// mantissa, [(E|e) [+|-] digits], spaces. Gives the number without the spaces
// and the "+" that std::from_chars does not take.
bool IsWrittenNumber(std::string_view text, std::string_view& number)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    const bool plus = text.front() == '+';
    if (plus)
        text.remove_prefix(1);
    number = text;
    if (!plus && !text.empty() && text.front() == '-')
        text.remove_prefix(1);

    const std::size_t exponent = text.find_first_of("Ee");
    const std::string_view mantissa = text.substr(0, exponent);
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    auto allDigits = [](std::string_view s) {
        for (const char c : s) {
            if (!IsDigit(c))
                return false;
        }
        return true;
    };
    if (!allDigits(whole) || !allDigits(fraction) || whole.size() + fraction.size() == 0)
        return false;
    if (exponent == std::string_view::npos)
        return true;
    std::string_view power = text.substr(exponent + 1);
    if (!power.empty() && (power.front() == '+' || power.front() == '-'))
        power.remove_prefix(1);
    return !power.empty() && allDigits(power);
}

bool SameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    double tried = 0.0;
    const bool accepted = TryTextToFloat(text, tried);

    double converted = 0.0;
    bool threw = false;
    try {
        converted = TextToFloat(text);
    } catch (const ConversionError& error) {
        threw = true;
        // what() is a C string: a typed NUL ends the message there.
        const std::string expected = "'" + std::string(text) + "' is not a valid floating point value";
        Require(std::string_view(error.what()) == std::string_view(expected.c_str()),
                "refusal message differs", error.what());
    } catch (const std::exception& error) {
        Finding("TextToFloat threw an exception of another type", error.what());
    } catch (...) {
        Finding("TextToFloat threw something that is not a std::exception");
    }
    Require(accepted != threw, "TryTextToFloat and TextToFloat disagree on acceptance");
    if (accepted) {
        Require(SameDouble(tried, converted), "TryTextToFloat and TextToFloat give different values");
        Require(std::isfinite(tried), "an accepted value is not finite");
    }

    // A second reading: std::from_chars of the same number, correctly rounded
    // as strtod is, must give the very same double; out of its range, only a
    // number too small for a double (read as 0 or a denormal) is accepted.
    std::string_view number;
    const bool written = IsWrittenNumber(text, number);
    if (!written) {
        Require(!accepted, "a text that is not a number was accepted");
        return 0;
    }
    double expected = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), expected);
    Require(error != std::errc::invalid_argument && end == number.data() + number.size(),
            "the written form check and std::from_chars disagree");
    if (error == std::errc{}) {
        Require(accepted, "a number within range was refused");
        Require(SameDouble(tried, expected), "the value differs from std::from_chars");
    } else {
        // Out of range: too large (refused) or too small (accepted as 0 or a
        // denormal); the wider long double tells the two apart.
        const long double wide = std::strtold(std::string(number).c_str(), nullptr);
        const bool tooLarge = std::fabs(wide) > 1.7976931348623157e308L;
        Require(accepted != tooLarge, "an out-of-range number was handled by the wrong side");
        if (accepted)
            Require(std::fabs(tried) < 2.2250738585072014e-308,
                    "an out-of-range number read as a normal double");
    }
    return 0;
}
