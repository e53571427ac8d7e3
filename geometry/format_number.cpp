#include "geometry/format_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// |v| as 0.d1 d2 d3 … × 10^e: the first 18 significant digits, correctly rounded.
struct Digits {
    char d[18];
    int e;
};

Digits SignificantDigits(double magnitude)
{
    char text[40];
    // "d.ddddddddddddddddde±x": 18 significant digits, halves to even.
    const auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17);
    Digits digits{};
    digits.d[0] = text[0];
    for (int i = 1; i < 18; ++i)
        digits.d[i] = text[i + 1];
    int exponent = 0;
    std::from_chars(text + 20 + (text[20] == '+' ? 1 : 0), result.ptr, exponent);
    digits.e = exponent + 1;
    return digits;
}

}  // namespace

std::string FormatNumber(double v)
{
    if (v == 0.0)
        return "0.00";
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v < 0 ? "-INF" : "INF";

    Digits digits = SignificantDigits(std::abs(v));
    int e = digits.e;

    // Two significant digits, and never more than two decimals.
    const int n = std::min(2, e + 2);
    if (n < 0)
        return "0.00";

    std::string kept(digits.d, digits.d + n);
    if (digits.d[n] >= '5') {
        // Round half up; a carry out of the first digit leaves the single digit 1.
        int i = n - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept = "1";
            ++e;
        }
    }
    while (!kept.empty() && kept.back() == '0')
        kept.pop_back();
    if (kept.empty())
        return "0.00";

    std::string text = v < 0 ? "-" : "";
    if (e <= 2) {
        const std::size_t integerDigits = e > 0 ? static_cast<std::size_t>(e) : 0;
        if (integerDigits == 0) {
            text += '0';
        } else {
            for (std::size_t i = 0; i < integerDigits; ++i)
                text += i < kept.size() ? kept[i] : '0';
        }
        text += '.';
        std::string decimals(e < 0 ? static_cast<std::size_t>(-e) : 0, '0');
        if (kept.size() > integerDigits)
            decimals += kept.substr(integerDigits);
        decimals.resize(2, '0');
        return text + decimals;
    }
    text += kept[0];
    if (kept.size() > 1)
        text += std::string(".") + kept[1];
    return text + "E" + std::to_string(e - 1);
}

std::string ExactNumberText(double v)
{
    if (v == 0.0)
        return "0";
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v < 0 ? "-INF" : "INF";

    // The shortest digits in scientific form, "d[.ddd]e±xx", give the exponent.
    char text[40];
    const char* const begin = text;
    const char* end = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific).ptr;
    const char* e = std::find(begin, end, 'e');
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
    if (exponent >= -4 && exponent < 16) {
        // The shortest fixed form has the same digits, laid out plainly.
        end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed).ptr;
        return std::string(begin, end);
    }
    return std::string(begin, e) + "E" + std::to_string(exponent);
}
