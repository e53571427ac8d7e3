#include "geometry/number_text.h"

#include <cmath>
#include <string>

#include "geometry/c_locale.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the syntax of [sign] digits [. digits] [(E|e) [sign] digits] and gives
// the length it covers, or 0 where the text does not start with a number.
std::size_t NumberLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        std::size_t exponentDigits = 0;
        while (j < text.size() && IsDigit(text[j]))
            ++j, ++exponentDigits;
        if (exponentDigits == 0)
            return 0;
        i = j;
    }
    return i;
}

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid floating point value")
{
}

bool TryTextToFloat(std::string_view text, double& value)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    const std::string_view number = text.substr(begin, end - begin);
    if (number.empty() || NumberLength(number) != number.size())
        return false;
    const std::string copy(number);  // strtod needs a terminated string
    const double parsed = CLocaleStrtod(copy.c_str());
    if (std::isinf(parsed))
        return false;  // beyond the range of a double
    value = parsed;    // a number too small to represent has become 0 or a denormal
    return true;
}

double TextToFloat(std::string_view text)
{
    double value = 0.0;
    if (!TryTextToFloat(text, value))
        throw ConversionError(text);
    return value;
}
