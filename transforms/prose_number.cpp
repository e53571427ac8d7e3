#include "transforms/prose_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "geometry/format_number.h"

namespace {

constexpr int ProseDigits = 6;

// |v| to ProseDigits significant digits. A double (a cell, or what the texts
// computed exactly) is rounded from its shortest digits, half up, which are
// the digits its exact text shows: both then say the same number, also for a
// subnormal, whose shortest digits (1E-320) lie far from its binary value
// (9.99988671826831E-321). Any other number is rounded from its own value.
long double ProseMagnitude(long double v)
{
    const long double magnitude = std::fabs(v);
    const auto asDouble = static_cast<double>(magnitude);
    if (static_cast<long double>(asDouble) != magnitude)
        return magnitude;
    char text[40];
    char* const end = std::to_chars(text, text + sizeof text, asDouble, std::chars_format::scientific).ptr;
    // "d.ddd…e±xx": the digits, the point after the first one.
    char* const e = std::find(text, end, 'e');
    std::string digits(1, text[0]);
    if (text + 1 < e)
        digits.append(text + 2, e);
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
    if (digits.size() > ProseDigits) {
        const bool up = digits[ProseDigits] >= '5';
        digits.resize(ProseDigits);
        for (std::size_t i = digits.size(); up && i-- > 0;) {
            if (digits[i] < '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            }
        }
    }
    // The rounded digits read back in long double, where they are exact
    // enough for ProseDigits and no double's exponent is subnormal.
    const std::string rounded = digits + "e" + std::to_string(exponent - static_cast<int>(digits.size()) + 1);
    return std::strtold(rounded.c_str(), nullptr);
}

}  // namespace

std::string ProseNumber(long double v)
{
    if (v == 0.0L)
        return "0";
    if (!std::isfinite(v))
        return v < 0 ? "−∞" : "∞";  // beyond even long double: no cell can lead here
    char text[64];
    const char* const begin = text;
    const char* const end =
        std::to_chars(text, text + sizeof text, ProseMagnitude(v), std::chars_format::general, ProseDigits)
            .ptr;
    std::string digits(begin, end);
    const std::size_t e = digits.find('e');
    if (e != std::string::npos) {
        // "1.5e+308" becomes "1.5E308", "6.12323e-17" becomes "6.12323E−17".
        int exponent = 0;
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
