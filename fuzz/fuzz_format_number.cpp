// Any double: FormatNumber never throws and gives a text in one of its two
// forms that reads back as a number of at most two significant digits, close
// to the value it shows.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "finding.h"
#include "geometry/format_number.h"
#include "geometry/number_text.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view s)
{
    for (const char c : s) {
        if (!IsDigit(c))
            return false;
    }
    return !s.empty();
}

// The significant digits of a mantissa: without the point, the leading and
// the trailing zeros.
std::size_t SignificantDigits(std::string_view mantissa)
{
    std::string digits;
    for (const char c : mantissa) {
        if (c != '.')
            digits += c;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    return digits.find_last_not_of('0') + 1 - first;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size != sizeof(double))
        return 0;
    double v = 0.0;
    std::memcpy(&v, data, sizeof v);

    std::string text;
    try {
        text = FormatNumber(v);
    } catch (const std::exception& error) {
        Finding("FormatNumber threw", error.what());
    } catch (...) {
        Finding("FormatNumber threw something that is not a std::exception");
    }

    if (std::isnan(v)) {
        Require(text == "NAN", "a NaN is not shown as NAN", text);
        return 0;
    }
    if (std::isinf(v)) {
        Require(text == (v < 0 ? "-INF" : "INF"), "an infinity is not shown as INF or -INF", text);
        return 0;
    }

    // The shape: [-] digits "." two digits, or [-] digit ["." digit] "E" digits.
    std::string_view body = text;
    const bool minus = !body.empty() && body.front() == '-';
    if (minus)
        body.remove_prefix(1);
    const std::size_t e = body.find('E');
    const bool scientific = e != std::string_view::npos;
    const std::string_view mantissa = body.substr(0, e);
    if (scientific) {
        const std::string_view power = body.substr(e + 1);
        Require(AllDigits(power) && (power.size() == 1 || power.front() != '0'),
                "the exponent is not digits without leading zeros", text);
        Require(mantissa.size() == 1 || mantissa.size() == 3, "bad scientific mantissa", text);
        Require(IsDigit(mantissa[0]) && mantissa[0] != '0', "bad first digit", text);
        if (mantissa.size() == 3)
            Require(mantissa[1] == '.' && IsDigit(mantissa[2]) && mantissa[2] != '0',
                    "the second digit is shown although it is 0", text);
    } else {
        const std::size_t point = mantissa.find('.');
        Require(point != std::string_view::npos && AllDigits(mantissa.substr(0, point)) &&
                    mantissa.size() == point + 3 && AllDigits(mantissa.substr(point + 1)),
                "the fixed form is not digits, \".\" and two decimals", text);
        Require(point == 1 || mantissa.front() != '0', "leading zero in the integer part", text);
    }
    Require(SignificantDigits(mantissa) <= 2, "more than two significant digits", text);

    // The text reads back with the typed-number conversion. The one exception
    // is the largest magnitudes, which round up to 1.8E308, beyond a double.
    double shown = 0.0;
    if (!TryTextToFloat(text, shown)) {
        Require(std::fabs(v) > 1.75e308 && body == "1.8E308", "the text does not read back", text);
        return 0;
    }
    if (shown == 0.0) {
        Require(text == "0.00", "zero is not shown as 0.00", text);
    } else {
        Require(minus == (v < 0), "the sign is lost", text);
        Require(scientific == (std::fabs(shown) >= 100.0), "the wrong form for the magnitude", text);
    }
    // Rounded to two significant digits, and never to more than two decimals:
    // within half a unit of the second digit (5 % of |v|) or 0.005. The slack
    // covers the rounding of the text's own value to a double.
    const double allowed = std::fmax(0.05 * std::fabs(v), 0.005) * (1 + 1e-12);
    Require(std::fabs(shown - v) <= allowed, "the text is too far from the value", text);
    return 0;
}
