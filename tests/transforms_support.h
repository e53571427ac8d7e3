#pragma once

// Shared by the frame and command tests: readable printing of matrices and
// points, a cell-by-cell comparison with a stated tolerance, and a fixture that
// starts every test from a known model.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "figure_builder.h"
#include "geometry/matrix.h"
#include "geometry/model.h"
#include "transforms/elementary_matrices.h"
#include "transforms/factor_text.h"
#include "transforms/factors.h"
#include "transforms/frames.h"

inline void PrintTo(const TMatrix& m, std::ostream* os)
{
    *os << "[";
    for (int r = 0; r < 3; ++r) {
        *os << (r ? ", [" : "[");
        for (int c = 0; c < 3; ++c)
            *os << (c ? ", " : "") << m(r, c);
        *os << "]";
    }
    *os << "]";
}

inline void PrintTo(const TPoint& p, std::ostream* os)
{
    *os << "(" << p.X << ", " << p.Y << ")";
}

inline void PrintTo(const TFactorList& list, std::ostream* os)
{
    *os << "{";
    for (std::size_t i = 0; i < list.Size(); ++i)
        *os << (i ? ", " : "") << FactorText(list[i]);
    *os << "}";
}

// The matrices a list of factors composes, in order.
inline std::vector<TMatrix> MatricesOf(const TFactorList& list)
{
    std::vector<TMatrix> matrices;
    for (const TFactor& f : list)
        matrices.push_back(FactorMatrix(f));
    return matrices;
}

inline TMatrix Rows(double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    return TMatrix{{{a, b, c}, {d, e, f}, {g, h, i}}};
}

// An affine matrix of unremarkable cells, so that products with it round
// differently when they are taken in another order.
inline TMatrix Irregular()
{
    return Rows(0.7, 0.3, 0.0, -1.1, 1.9, 0.0, 2.3, -0.45, 1.0);
}

// The message of the error that f throws.
inline std::string MessageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// Results that go through several roundings of products of numbers near 1 are
// compared cell by cell within this absolute tolerance; exact results with ==.
inline constexpr double RoundingTolerance = 1e-14;

inline ::testing::AssertionResult MatrixNear(const TMatrix& actual, const TMatrix& expected, double tolerance)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const double a = actual(r, c);
            const double e = expected(r, c);
            // A tolerance of 0 asks for the exact value.
            const bool ok = tolerance == 0.0 ? a == e : std::abs(a - e) <= tolerance;
            if (!ok) {
                ::testing::AssertionResult failure = ::testing::AssertionFailure();
                failure << "cell (" << r << "," << c << ") is " << a << ", expected " << e
                        << (tolerance == 0.0 ? " exactly" : " within ") << tolerance << "\n  actual   "
                        << ::testing::PrintToString(actual) << "\n  expected "
                        << ::testing::PrintToString(expected);
                return failure;
            }
        }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult PointNear(TPoint actual, TPoint expected, double tolerance)
{
    if (std::abs(actual.X - expected.X) <= tolerance && std::abs(actual.Y - expected.Y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                         << " of " << ::testing::PrintToString(expected);
}

// Every test starts from the program-start model with the identity matrix.
class TransformsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModelToProgramStart();
        CurrentMatrix = IdentityMatrix;
    }
    void TearDown() override { ResetModelToProgramStart(); }

    // Loads a figure as a successful load does: the matrix back to the
    // identity, then UpdateAll computes CurrentVertices from it.
    static void SetFigure(const std::vector<TPoint>& points, const std::vector<TEdge>& edges)
    {
        CurrentMatrix = IdentityMatrix;
        ReplaceFigure(FigureOf(PointsOf(points), edges));
        UpdateAll();
    }

    static TPoint CurrentPoint(std::int32_t k)
    {
        const TVertex& v = CurrentVertices.at(static_cast<std::size_t>(k) - 1);
        return TPoint{v.X, v.Y};
    }
};
