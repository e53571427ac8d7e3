// The exact text of a number, shown behind the rounded one: the shortest
// digits that read back to the same double, laid out plainly or with a power
// of ten, whatever the locale.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <system_error>

#include "comma_locale.h"
#include "geometry/format_number.h"
#include "geometry/number_text.h"

namespace {

struct TextCase {
    double value;
    const char* text;
};

const TextCase ExactTexts[] = {
    {1.25, "1.25"},
    {std::cos(15.0 / 180.0 * std::numbers::pi), "0.9659258262890683"},
    {1.0, "1"},
    {-0.2, "-0.2"},
    {0.8, "0.8"},
    {0.1 + 0.2, "0.30000000000000004"},
    {1.0 / 3.0, "0.3333333333333333"},
    {1234.5, "1234.5"},
    // Plain up to below 1E16: every integer a double holds exactly reads as itself.
    {100000.0, "100000"},
    {9007199254740992.0, "9007199254740992"},
    {1e15, "1000000000000000"},
    {-9999999999999998.0, "-9999999999999998"},
    {1e16, "1E16"},
    {123456789012345680.0, "1.2345678901234568E17"},
    {std::numeric_limits<double>::max(), "1.7976931348623157E308"},
    {-1.5e300, "-1.5E300"},
    // Plain down to 0.0001.
    {0.0001, "0.0001"},
    {0.00012345, "0.00012345"},
    {-0.000099, "-9.9E-5"},
    {1e-5, "1E-5"},
    {std::cos(std::numbers::pi / 2), "6.123233995736766E-17"},
    {std::numeric_limits<double>::denorm_min(), "5E-324"},
    {std::numeric_limits<double>::min(), "2.2250738585072014E-308"},
    // Zero of either sign, and what only a fault could put into a cell.
    {0.0, "0"},
    {-0.0, "0"},
    {std::numeric_limits<double>::infinity(), "INF"},
    {-std::numeric_limits<double>::infinity(), "-INF"},
    {std::numeric_limits<double>::quiet_NaN(), "NAN"},
};

TEST(ExactNumberText, ShortestDigitsPlainOrWithAPowerOfTen)
{
    for (const TextCase& c : ExactTexts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExactNumberText(c.value), c.text);
    }
}

TEST(ExactNumberText, SameTextUnderACommaLocale)
{
    CommaLocale comma;
    ASSERT_TRUE(comma.Ok());
    for (const TextCase& c : ExactTexts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExactNumberText(c.value), c.text);
    }
}

// Over doubles of every bit pattern, and as many around the plain range: the
// text reads back to the same bits, both through the standard reader and
// through the window's own, and one digit fewer would not.
TEST(ExactNumberText, ReadsBackToTheSameDoubleAndNoShorterTextWould)
{
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    int checked = 0;
    while (checked < 40000) {
        const double v = checked % 2 == 0 ? std::bit_cast<double>(random())
                                          : unit(random) * std::pow(10.0, checked / 2 % 24 - 6);
        if (!std::isfinite(v) || v == 0.0)
            continue;
        ++checked;
        const std::string text = ExactNumberText(v);
        double back = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(result.ec, std::errc()) << text;
        ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v)) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(TextToFloat(text)), std::bit_cast<std::uint64_t>(v)) << text;

        // The significant digits: from the first non-zero one to the last.
        std::string mantissa;
        for (char ch : text.substr(0, text.find('E')))
            if (ch >= '0' && ch <= '9')
                mantissa += ch;
        const auto first = mantissa.find_first_not_of('0');
        const int digits = static_cast<int>(mantissa.find_last_not_of('0') - first + 1);
        if (digits > 1) {
            char shorter[40];
            char* end =
                std::to_chars(shorter, shorter + sizeof shorter, v, std::chars_format::scientific, digits - 2)
                    .ptr;
            double near = 0.0;
            std::from_chars(shorter, end, near);
            ASSERT_NE(near, v) << text << " has a shorter form " << std::string(shorter, end);
        }
    }
}

}  // namespace
