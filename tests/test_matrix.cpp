// The matrix beside the model: when its determinant is no more than rounding,
// and the matrix as text for other programs.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "geometry/matrix.h"
#include "geometry/matrix_text.h"

namespace {

// The third row and column stay those of the identity, so the cases differ in the four linear
// cells and nothing is translated.
TMatrix Linear(double a, double b, double c, double d)
{
    return TMatrix{{{a, b, 0.0}, {c, d, 0.0}, {0.0, 0.0, 1.0}}};
}

// R(45°) × diag(s, 1/s) × R(−45°), computed in doubles as a press along a
// slanted direction would: its cells cannot hold its determinant 1 once s is
// large.
TMatrix SlantedScales(double s)
{
    // cos 45° and sin 45° are both √0.5, so the cells work out to s/2 ± 1/(2s). For s = 1E8 that
    // is 5E7 ± 5E-9, where neighbouring doubles lie about 7E-9 apart and the small part is
    // rounded. For s = 1E3 it is 500 ± 0.0005, which a double still tells apart well.
    const double h = std::sqrt(0.5);
    const double big = s * h;
    const double small = h / s;
    return Linear(big * h + small * h, big * h - small * h, big * h - small * h, big * h + small * h);
}

TEST(DeterminantWithinRounding, OnlyWhatRoundingCanLeaveReadsAsZero)
{
    const double eps = std::numeric_limits<double>::epsilon();
    TMatrix pressed = Linear(1, 0, 0, 1);
    // Multiplied step by step, so that the cells carry the rounding of 47 separate presses; they
    // end near 35873.2 and 2.78759E-5, with a product of about 1.
    for (int i = 0; i < 47; ++i)
        pressed(0, 0) *= 1.25;
    for (int i = 0; i < 47; ++i)
        pressed(1, 1) *= 0.8;
    struct Case {
        const char* name;
        TMatrix matrix;
        bool withinRounding;
    };
    // The bounds asserted at the end fit 4·eps·(|ad| + |bc|). The cells 1, 1, 1, 1 + 16·eps then
    // give a determinant of 16·eps against a bound of about 8·eps and count as invertible, while 1
    // + 4·eps gives 4·eps and counts as singular.
    const Case cases[] = {
        // Invertible, however far apart the cells.
        {"47 × 1.25 along X and 47 × 0.8 along Y", pressed, false},
        {"a shear of 40000", Linear(1, 0, 40000, 1), false},
        {"diag(1E5, 1E-5)", Linear(1e5, 0, 0, 1e-5), false},
        {"diag(1E300, 1E-300)", Linear(1e300, 0, 0, 1e-300), false},
        {"diag(1E-200, 1E-200): a determinant below any double", Linear(1e-200, 0, 0, 1e-200), false},
        {"a subnormal cell", Linear(1e-320, 0, 0, 1), false},
        {"16 ulp from singular", Linear(1, 1, 1, 1 + 16 * eps), false},
        // Singular as far as the cells can tell.
        {"exactly singular", Linear(1, 2, 2, 4), true},
        {"typed 0.1, 0.2, 0.3, 0.6", Linear(0.1, 0.2, 0.3, 0.6), true},
        {"1 ulp from singular", Linear(1, 1, 1, 1 + eps), true},
        {"4 ulp from singular", Linear(1, 1, 1, 1 + 4 * eps), true},
        {"no linear part", Linear(0, 0, 0, 0), true},
        {"zeros of both signs", Linear(0, 0, -0.0, -0.0), true},
        {"a zero first row", Linear(0, 0, 3, -4), true},
        {"diag(1E8, 1E-8) turned by 45°", SlantedScales(1e8), true},
        {"diag(1E3, 1E-3) turned by 45°", SlantedScales(1e3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failure here lets the remaining cases run. The message narrows both numbers to double,
        // so a determinant of 1E-400 is printed as 0.
        EXPECT_EQ(DeterminantWithinRounding(c.matrix), c.withinRounding)
            << "determinant " << static_cast<double>(LinearDeterminant(c.matrix)) << ", bound "
            << static_cast<double>(DeterminantRoundingBound(c.matrix));
    }
    // Beyond the range of a double either way, the determinant is still a number.
    EXPECT_EQ(LinearDeterminant(Linear(0x1p1000, 2, 3, 0x1p1000)), 0x1p2000L);
    // Doubles end near 2^1024 and 2^-1074, so this check and the one before it need a long double
    // with a wider exponent range than double.
    EXPECT_EQ(LinearDeterminant(Linear(0x1p-700, 0, 0, 0x1p-700)), 0x1p-1400L);
    EXPECT_EQ(DeterminantRoundingBound(Linear(1, 0, 0, 1)), 4 * static_cast<long double>(eps));
    // The products count by size, whatever their sign: 4 × |3 × −2| = 24.
    EXPECT_EQ(DeterminantRoundingBound(Linear(0, 3, -2, 0)), 24 * static_cast<long double>(eps));
}

// What a pmatrix may hold, as this test reads it: cells of an optional minus,
// digits, an optional fraction and an optional " \cdot 10^{…}" of an optional
// minus and digits; " & " between cells, " \\" ending every row but the last.
// Gives the cells' values, or a message saying where the text stops being one.
struct LatexReading {
    // Row by row, nine when the text was read to its end. After an error it may hold the cells
    // read before it, so Error has to be looked at first.
    std::vector<double> Cells;
    std::string Error;
};

// Checks the braces and the frame first, then moves one cursor through the body and stops at the
// first mismatch. No spaces are skipped, so the layout itself is under test.
LatexReading ReadLatexMatrix(const std::string& text)
{
    LatexReading reading;
    int depth = 0;
    for (char c : text) {
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        // Caught on the spot, because a total of zero at the end would also accept "}{".
        if (depth < 0) {
            reading.Error = "a } before its {";
            return reading;
        }
    }
    if (depth != 0) {
        reading.Error = "unbalanced braces";
        return reading;
    }
    const std::string begin = "\\begin{pmatrix}\n";
    const std::string end = "\\end{pmatrix}\n";
    // rfind limited to position 0 is a prefix test. The size test ensures that the body cannot
    // start after it ends, so stop is never below at.
    if (text.rfind(begin, 0) != 0 || text.size() < begin.size() + end.size() ||
        text.compare(text.size() - end.size(), end.size(), end) != 0) {
        reading.Error = "not one pmatrix";
        return reading;
    }
    std::size_t at = begin.size();
    const std::size_t stop = text.size() - end.size();
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < stop && text[at] >= '0' && text[at] <= '9')
            ++at;
        return text.substr(from, at - from);
    };
    // Moves the cursor only when the whole of s matches. " & " and " \cdot 10^{" both begin with a
    // space, so a failed try for one must leave the text intact for the other.
    const auto take = [&](const std::string& s) {
        if (text.compare(at, s.size(), s) != 0)
            return false;
        at += s.size();
        return true;
    };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (c > 0 && !take(" & ")) {
                reading.Error = "no \" & \" at " + std::to_string(at);
                return reading;
            }
            std::string number = take("-") ? "-" : "";
            std::string whole = digits();
            if (whole.empty()) {
                reading.Error = "no digits at " + std::to_string(at);
                return reading;
            }
            number += whole;
            if (take(".")) {
                const std::string fraction = digits();
                if (fraction.empty()) {
                    reading.Error = "no fraction at " + std::to_string(at);
                    return reading;
                }
                number += "." + fraction;
            }
            // Rebuilds the form from_chars reads: "6.123233995736766 \cdot 10^{-17}" becomes
            // "6.123233995736766e-17".
            if (take(" \\cdot 10^{")) {
                std::string exponent = take("-") ? "-" : "";
                const std::string power = digits();
                if (power.empty() || !take("}")) {
                    reading.Error = "a bad power of ten at " + std::to_string(at);
                    return reading;
                }
                number += "e";
                number += exponent;
                number += power;
            }
            double value = 0.0;
            const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
            // An out-of-range value sets ec, and a pointer short of the end means that part of the
            // number was not used.
            if (ec != std::errc() || ptr != number.data() + number.size()) {
                reading.Error = "not a number: " + number;
                return reading;
            }
            reading.Cells.push_back(value);
        }
        if (!take(r < 2 ? " \\\\\n" : "\n")) {
            reading.Error = "a bad row end at " + std::to_string(at);
            return reading;
        }
    }
    if (at != stop)
        reading.Error = "more after the last row";
    return reading;
}

TEST(MatrixAsLatexText, WritesPowersOfTenAsLatexDoes)
{
    const double cells[][9] = {
        {1.25, 0, 0, 0, 0.9659258262890683, 0, 0.2, -3, 1},
        {1, 0, 0, 0, 1, 0, 1e-320, 1e308, 1},
        {-1.7976931348623157e308, 6.123233995736766e-17, 0, 5e-324, -2.2250738585072014e-308, 0, 1e16,
         -1.5e300, 1},
        {1e15, -9.9e-5, 0.0001, -0.0, 123456789012345680.0, 1e-5, 0, 0, 1},
    };
    for (const auto& values : cells) {
        TMatrix m;
        for (int i = 0; i < 9; ++i)
            m(i / 3, i % 3) = values[i];
        const std::string text = MatrixAsLatexText(m);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find('E'), std::string::npos);
        const LatexReading reading = ReadLatexMatrix(text);
        ASSERT_EQ(reading.Error, "");
        ASSERT_EQ(reading.Cells.size(), 9U);
        // Bits are compared because == would let -0.0 pass for 0. Adding 0.0 turns an expected
        // -0.0 into 0.0 and changes no other cell, so a zero has to be written without a minus.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(reading.Cells[i]),
                      std::bit_cast<std::uint64_t>(values[i] + 0.0))
                << "cell " << i;
    }

    TMatrix tiny = Linear(1, 0, 0, 1);
    tiny(2, 0) = 1e-320;
    tiny(2, 1) = 1e308;
    EXPECT_EQ(MatrixAsLatexText(tiny),
              "\\begin{pmatrix}\n1 & 0 & 0 \\\\\n0 & 1 & 0 \\\\\n1 \\cdot 10^{-320} & 1 \\cdot 10^{308} & 1\n"
              "\\end{pmatrix}\n");
    // The minus of the number stays before its digits, and that of the power goes inside the
    // braces.
    tiny(0, 1) = -6.123233995736766e-17;
    EXPECT_EQ(MatrixAsLatexText(tiny),
              "\\begin{pmatrix}\n1 & -6.123233995736766 \\cdot 10^{-17} & 0 \\\\\n0 & 1 & 0 \\\\\n"
              "1 \\cdot 10^{-320} & 1 \\cdot 10^{308} & 1\n\\end{pmatrix}\n");

    // The tab-separated text stays the exact text that reads back anywhere.
    EXPECT_EQ(MatrixAsTabSeparatedText(tiny), "1\t-6.123233995736766E-17\t0\n0\t1\t0\n1E-320\t1E308\t1\n");
}

}  // namespace
