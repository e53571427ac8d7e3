/*
 * Checks, mostly by tables of input and expected result, how doubles are read from text, written
 * as short text and put through range-checked arithmetic. Each table test walks its rows under a
 * SCOPED_TRACE, so a failure names its row and the later rows still run. The format table serves
 * two tests, one under the default locale and one under a comma-separator locale, so a new row is
 * checked in both. Failures of the tested functions are exceptions, and their exact messages are
 * part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "comma_locale.h"
#include "geometry/format_number.h"
#include "geometry/fp_checks.h"
#include "geometry/number_text.h"

namespace {

struct ParseCase {
    const char* text;
    double value;
};

// Spaces around a number are accepted, and a value too small for a double, such as 1e-400, reads
// as 0. The "-0" row doesn't check the sign, since -0.0 == 0.0.
const ParseCase ValidNumbers[] = {
    {"1", 1},
    {"-1.5", -1.5},
    {"+2", 2},
    {"2.", 2},
    {".5", 0.5},
    {"-1.5e2", -150},
    {"1E3", 1000},
    {"1e1", 10},
    {"1e+2", 100},
    {"25e-1", 2.5},
    {"  3  ", 3},
    {"0.1", 0.1},
    {"1e-400", 0},
    {"-0", 0},
    {"1.7976931348623157e308", 1.7976931348623157e308},
    {"4.9e-324", 4.9e-324},
};

// Overflow is refused (1e999) although underflow is not, and a tab is refused where a space would
// pass.
const char* const InvalidNumbers[] = {
    "",     " ",   "-",   "+",    ".",   "1,5", "1e",    "1e+",    "e5",  "abc",
    "1.5x", "--1", "1 2", "0x10", "inf", "nan", "1e999", "-1e309", "\t1", "1\t",
};

TEST(TextToFloat, ReadsEveryWrittenForm)
{
    for (const ParseCase& c : ValidNumbers) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToFloat(c.text), c.value);
    }
}

TEST(TextToFloat, RefusesOtherTextWithItsMessage)
{
    for (const char* text : InvalidNumbers) {
        SCOPED_TRACE(text);
        try {
            TextToFloat(text);
            // Reached only when nothing was thrown; it is non-fatal, so the remaining texts are
            // still tried.
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

struct FormatCase {
    double value;
    const char* text;
};

// Ties round away from zero: 1.25 gives 1.30 and 10.5 gives 11.00. The exponent form is chosen
// after rounding, so 99.4 stays 99.00 while 99.5 becomes 100 and prints as 1E2. A negative value
// that rounds to zero loses its minus sign.
const FormatCase Formats[] = {
    {1, "1.00"},
    {-0.2, "-0.20"},
    {0.8, "0.80"},
    {1.25, "1.30"},
    {12.345, "12.00"},
    {10.5, "11.00"},
    {99.4, "99.00"},
    {99.5, "1E2"},
    {150, "1.5E2"},
    {-250, "-2.5E2"},
    {1234.5, "1.2E3"},
    {0.004, "0.00"},
    {-0.004, "0.00"},
    {0.005, "0.01"},
    {-0.006, "-0.01"},
    {0.96592582628906831, "0.97"},
    {0.25881904510252074, "0.26"},
    {0, "0.00"},
    {-0.0, "0.00"},
    {0.0004, "0.00"},
    {0.096, "0.10"},
    {0.0096, "0.01"},
    {9.96, "10.00"},
    {100, "1E2"},
    {1e308, "1E308"},
    {-1.7976931348623157e308, "-1.8E308"},
    {4.9e-324, "0.00"},
    {6.123233995736766e-17, "0.00"},
    {0.2, "0.20"},
    {-1, "-1.00"},
    {2.5, "2.50"},
    {0.055, "0.06"},
    {199.9, "2E2"},
};

TEST(FormatNumber, ShowsTwoSignificantDigitsAndTwoDecimals)
{
    for (const FormatCase& c : Formats) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatNumber(c.value), c.text);
    }
}

TEST(NumberTexts, DoNotDependOnTheLocale)
{
    CommaLocale locale;
    // Fatal on purpose: without a comma locale in force the checks below would pass and prove
    // nothing.
    ASSERT_TRUE(locale.Ok()) << "the comma-separator test locale could not be set";
    EXPECT_EQ(TextToFloat("1.5"), 1.5);
    EXPECT_THROW(TextToFloat("1,5"), ConversionError);
    for (const FormatCase& c : Formats) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatNumber(c.value), c.text);
    }
}

TEST(FloatingPointErrors, NameTheFirstFailingOperation)
{
    const double big = std::numeric_limits<double>::max();
    struct Case {
        const char* name;
        double (*operation)();
        const char* message;
    };
    // Static, because the lambdas below must capture nothing to convert to plain function
    // pointers.
    static double bigValue = big;
    const Case cases[] = {
        {"sum beyond the range", [] { return CheckedAdd(bigValue, bigValue); }, "Floating point overflow"},
        {"difference beyond the range", [] { return CheckedSub(-bigValue, bigValue); },
         "Floating point overflow"},
        {"product beyond the range", [] { return CheckedMul(bigValue, 2.0); }, "Floating point overflow"},
        {"quotient beyond the range", [] { return CheckedDiv(bigValue, 0.5); }, "Floating point overflow"},
        {"division by zero", [] { return CheckedDiv(1.0, 0.0); }, "Floating point division by zero"},
        {"zero by zero", [] { return CheckedDiv(0.0, 0.0); }, "Invalid floating point operation"},
        {"rounding beyond the integers", [] { return static_cast<double>(RoundHalfEven(1e19)); },
         "Invalid floating point operation"},
        {"length beyond the range", [] { return CheckedLength(bigValue, bigValue); },
         "Floating point overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.operation();
            ADD_FAILURE() << "no error";
        } catch (const FloatingPointError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(FloatingPointErrors, UnderflowAndInexactResultsAreSilent)
{
    EXPECT_EQ(CheckedMul(1e-200, 1e-200), 0.0);
    EXPECT_EQ(CheckedDiv(1.0, 3.0), 1.0 / 3.0);
    // About 1e-320, below the smallest normal double (2.2e-308) but above the smallest denormal
    // (4.9e-324).
    EXPECT_GT(CheckedMul(1e-160, 1e-160), 0.0);  // a denormal, not an error
}

TEST(CheckedLength, NeitherOverflowsNorUnderflowsOnTheWay)
{
    EXPECT_EQ(CheckedLength(3, 4), 5.0);
    EXPECT_EQ(CheckedLength(0, 0), 0.0);
    // Squares far beyond the double range, both ways; the length itself is exact.
    EXPECT_EQ(CheckedLength(std::ldexp(3.0, 900), std::ldexp(4.0, 900)), std::ldexp(5.0, 900));
    // The squares, near 2^-2000, would underflow to 0 and give a length of 0 if summed directly.
    EXPECT_EQ(CheckedLength(std::ldexp(3.0, -1000), std::ldexp(4.0, -1000)), std::ldexp(5.0, -1000));
    const double big = std::numeric_limits<double>::max();
    EXPECT_EQ(CheckedLength(big, 0), big);
}

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour)
{
    // 2.5 and -2.5 tell this rule from rounding halves away from zero, which would give 3 and -3;
    // 3.5 gives 4 either way.
    const struct {
        double value;
        std::int64_t rounded;
    } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.4999, 0}, {447.0, 447}, {1e18, 1000000000000000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded);
    }
}

}  // namespace
