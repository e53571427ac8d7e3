/*
 * Turns long double values into text for prose. SignedProseNumber and ProsePoint build on
 * ProseNumber, so a change to its rounding or exponent style shows in them too, while
 * ExactProseNumber goes through ExactNumberText instead. WithoutNoise works on the value, before
 * any formatting.
 */
#include "transforms/prose_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "geometry/format_number.h"

std::string ProseNumber(long double v)
{
    // Negative zero compares equal too, so it never reaches the sign added at the end.
    if (v == 0.0L)
        return "0";
    if (!std::isfinite(v))
        return v < 0 ? "−∞" : "∞";  // beyond even long double: no cell can lead here
    char text[64];
    const char* const begin = text;
    const char* const end =
        std::to_chars(text, text + sizeof text, std::fabs(v), std::chars_format::general, 6).ptr;
    std::string digits(begin, end);
    const std::size_t e = digits.find('e');
    if (e != std::string::npos) {
        // "1.5e+308" becomes "1.5E308", "6.12323e-17" becomes "6.12323E−17".
        int exponent = 0;
        // std::from_chars accepts a minus but not a plus, so the plus is stepped over. Reading the
        // exponent as an int also drops its leading zeros: "e-05" becomes "E−5".
        const char* first = begin + e + 1;
        if (*first == '+')
            ++first;
        std::from_chars(first, end, exponent);
        digits.resize(e);
        digits += exponent < 0 ? "E−" : "E";
        digits += std::to_string(std::abs(exponent));
    }
    return v < 0 ? "−" + digits : digits;
}

std::string ExactProseNumber(long double v)
{
    std::string text;
    // Replaces every hyphen, so a minus in an exponent changes as well as a leading one.
    for (char c : ExactNumberText(static_cast<double>(v))) {
        if (c == '-')
            text += "−";
        else
            text += c;
    }
    return text;
}

std::string SignedProseNumber(long double v)
{
    const std::string text = ProseNumber(v);
    return v > 0 ? "+" + text : text;
}

std::string ProsePoint(long double x, long double y)
{
    return "(" + ProseNumber(x) + ", " + ProseNumber(y) + ")";
}

long double WithoutNoise(long double v, long double scale)
{
    return std::fabs(v) <= NoiseShare * scale ? 0.0L : v;
}
