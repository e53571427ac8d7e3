// Whether a figure or a matrix has reached a task's target: fair to numbering,
// symmetries, mirror covers and rounding, strict on repeated edges and on what
// lies beyond the tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "figure_builder.h"
#include "geometry/matrix.h"
#include "tasks/target_check.h"
#include "transforms/elementary_matrices.h"

namespace {

struct TPlainFigure {
    std::vector<TVertex> Vertices;
    std::vector<TEdge> Edges;

    TFigureTables Tables() const { return {Vertices, Edges}; }
};

TPlainFigure Transformed(const TPlainFigure& figure, const TMatrix& m)
{
    TPlainFigure out = figure;
    for (TVertex& v : out.Vertices) {
        const double x = v.X * m(0, 0) + v.Y * m(1, 0) + m(2, 0);
        const double y = v.X * m(0, 1) + v.Y * m(1, 1) + m(2, 1);
        const double w = v.X * m(0, 2) + v.Y * m(1, 2) + m(2, 2);
        v = {x / w, y / w, 1.0};
    }
    return out;
}

// An arrow pointing up, mirror-symmetric about x = 0; its vertices numbered so
// that the mirror sends no vertex onto itself's number.
const TPlainFigure Arrow{Points({{-1, 0}, {1, 0}, {1, 2}, {2, 2}, {0, 4}, {-2, 2}, {-1, 2}}),
                         {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 1}}};

// An F: no symmetry at all.
const TPlainFigure LetterF{Points({{0, 0}, {0, 4}, {2, 4}, {0, 2}, {1, 2}}), {{1, 2}, {2, 3}, {4, 5}}};

TMatrix Translation(double x, double y)
{
    return TranslationMatrix(x, y);
}

TMatrix MirrorInYAxis()
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = -1.0;
    return m;
}

bool Reaches(const TPlainFigure& figure, const TPlainFigure& target, double tolerance = 1e-9)
{
    return TTargetFigure(target.Tables(), tolerance).IsReachedBy(figure.Tables());
}

TEST(FigureCheck, aFigureReachedByAnotherRoadOrNumberingCounts)
{
    // The mirror image of the arrow in its own axis covers it: the check is on
    // the set, not vertex i against vertex i.
    EXPECT_TRUE(Reaches(Transformed(Arrow, MirrorInYAxis()), Arrow));
    // A square turned a quarter about its centre, and renumbered.
    const TPlainFigure square{Points({{0, 0}, {2, 0}, {2, 2}, {0, 2}}), {{1, 2}, {2, 3}, {3, 4}, {4, 1}}};
    TMatrix turn;
    MultMatrix(Translation(-1, -1), RotationMatrix(std::numbers::pi / 2), turn);
    MultMatrix(turn, Translation(1, 1), turn);
    EXPECT_TRUE(Reaches(Transformed(square, turn), square));
    TPlainFigure renumbered = square;
    renumbered.Vertices = Points({{2, 2}, {0, 2}, {0, 0}, {2, 0}});
    renumbered.Edges = {{3, 2}, {2, 1}, {1, 4}, {4, 3}};
    EXPECT_TRUE(Reaches(renumbered, square));
}

TEST(FigureCheck, aFigureThatDoesNotCoverTheTargetIsRefused)
{
    EXPECT_FALSE(Reaches(Transformed(LetterF, MirrorInYAxis()), LetterF));
    EXPECT_FALSE(Reaches(Transformed(LetterF, Translation(0.001, 0)), LetterF));
    // The same vertices joined otherwise.
    TPlainFigure rejoined = LetterF;
    rejoined.Edges = {{1, 2}, {2, 3}, {1, 5}};
    EXPECT_FALSE(Reaches(rejoined, LetterF));
    // One edge more.
    TPlainFigure more = LetterF;
    more.Edges.push_back({1, 3});
    EXPECT_FALSE(Reaches(more, LetterF));
}

TEST(FigureCheck, repeatedEdgesCountAsOftenAsTheyOccur)
{
    const std::vector<TVertex> path = Points({{0, 0}, {1, 0}, {1, 1}});
    const TPlainFigure twiceFirst{path, {{1, 2}, {1, 2}, {2, 3}}};
    const TPlainFigure twiceSecond{path, {{1, 2}, {2, 3}, {3, 2}}};
    EXPECT_FALSE(Reaches(twiceFirst, twiceSecond));
    EXPECT_TRUE(Reaches(twiceFirst, TPlainFigure{path, {{2, 3}, {2, 1}, {1, 2}}}));
    // A vertex on no edge is a part of the figure too.
    const TPlainFigure lonely{Points({{0, 0}, {1, 0}, {5, 5}}), {{1, 2}}};
    const TPlainFigure lonelyElsewhere{Points({{0, 0}, {1, 0}, {5, 6}}), {{1, 2}}};
    EXPECT_TRUE(Reaches(lonely, lonely));
    EXPECT_FALSE(Reaches(lonelyElsewhere, lonely));
}

TEST(FigureCheck, theToleranceIsRelativeToTheTargetsExtentWithItsBoundaryIncluded)
{
    // Extent 4 and tolerance 2⁻¹⁰: two points are equal up to t = 2⁻⁸ in each
    // coordinate, exactly.
    const TPlainFigure square{Points({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), {{1, 2}, {2, 3}, {3, 4}, {4, 1}}};
    const double tolerance = std::ldexp(1.0, -10);
    const double t = std::ldexp(1.0, -8);
    const TTargetFigure target(square.Tables(), tolerance);
    EXPECT_EQ(target.Closeness(), t);
    struct TCase {
        double Dx, Dy;
        bool Reached;
    };
    for (const TCase c :
         {TCase{t, 0, true}, TCase{-t, t, true}, TCase{0, -t, true}, TCase{std::nextafter(t, 1.0), 0, false},
          TCase{0, -std::nextafter(t, 1.0), false}, TCase{t / 3, -t / 7, true}}) {
        TPlainFigure moved = square;
        moved.Vertices[0].X += c.Dx;  // from (0, 0), so that each offset is exact
        moved.Vertices[0].Y += c.Dy;
        EXPECT_EQ(target.IsReachedBy(moved.Tables()), c.Reached) << c.Dx << ", " << c.Dy;
    }
    // A turn of 15° and back, left 2·10⁻⁴ off by rounding the matrix to four
    // digits, passes a teacher's 10⁻³ and not the default.
    TMatrix rounded = RotationMatrix(15.0 * std::numbers::pi / 180.0);
    for (auto& row : rounded.Cell)
        for (double& cell : row)
            cell = std::round(cell * 1e4) / 1e4;
    TMatrix back;
    MultMatrix(rounded, RotationMatrix(-15.0 * std::numbers::pi / 180.0), back);
    EXPECT_TRUE(Reaches(Transformed(square, back), square, 1e-3));
    EXPECT_FALSE(Reaches(Transformed(square, back), square));
}

TEST(FigureCheck, theMatchIsOneToOneWhereTheFirstChoiceWouldBlockIt)
{
    // t = 0.1: the figure's first point is near both target points, its
    // second near only the first; only one pairing covers both.
    const TPlainFigure target{Points({{0, 0}, {0.15, 0}, {10, 0}}), {}};
    const TPlainFigure between{Points({{0.075, 0}, {-0.05, 0}, {10, 0}}), {}};
    const TPlainFigure bothNearFirst{Points({{0.02, 0}, {-0.05, 0}, {10, 0}}), {}};
    EXPECT_TRUE(Reaches(between, target, 0.01));
    EXPECT_TRUE(Reaches(TPlainFigure{Points({{-0.05, 0}, {0.075, 0}, {10, 0}}), {}}, target, 0.01));
    EXPECT_FALSE(Reaches(bothNearFirst, target, 0.01));
}

TEST(FigureCheck, theMatchStaysOneToOneOverManyBlockingPairsInAnyOrder)
{
    // The pairs of the case above, 400 of them 10 apart, in shuffled order:
    // whichever of a pair's points is taken first, and in whatever order the
    // check goes through the cells, every pair must end matched, and a single
    // pair with both points near one target point must still fail it.
    std::mt19937 random(11);
    constexpr int Pairs = 400;
    TPlainFigure target;
    for (int i = 0; i < Pairs; ++i)
        for (const auto& v : Points({{10.0 * i, 0}, {10.0 * i + 0.15, 0}}))
            target.Vertices.push_back(v);
    const auto figureWith = [&](int lonePair) {
        TPlainFigure figure;
        for (int i = 0; i < Pairs; ++i) {
            const double near = i == lonePair ? 0.02 : 0.075;
            for (const auto& v : Points({{10.0 * i + near, 0}, {10.0 * i - 0.05, 0}}))
                figure.Vertices.push_back(v);
        }
        std::shuffle(figure.Vertices.begin(), figure.Vertices.end(), random);
        return figure;
    };
    std::shuffle(target.Vertices.begin(), target.Vertices.end(), random);
    // t = 0.1: the tolerance of the target's extent, 3990.15.
    const TTargetFigure index(target.Tables(), 0.1 / 3990.15);
    ASSERT_NEAR(index.Closeness(), 0.1, 1e-12);
    EXPECT_TRUE(index.IsReachedBy(figureWith(-1).Tables()));
    for (const int lonePair : {0, 199, 399})
        EXPECT_FALSE(index.IsReachedBy(figureWith(lonePair).Tables())) << lonePair;
    // The same target checked again after a miss: nothing of the miss stays.
    EXPECT_TRUE(index.IsReachedBy(figureWith(-1).Tables()));
}

TEST(FigureCheck, farSmallAndPointLikeFiguresAreJudgedWithoutOverflow)
{
    const TPlainFigure far = Transformed(Arrow, Translation(1e300, -1e300));
    EXPECT_TRUE(Reaches(Transformed(far, Translation(0, 0)), far));
    EXPECT_FALSE(Reaches(Arrow, far));
    // A tolerance far below what the cells could count still compares.
    EXPECT_TRUE(Reaches(Arrow, Arrow, 1e-300));
    EXPECT_FALSE(Reaches(Transformed(Arrow, Translation(1e-12, 0)), Arrow, 1e-300));
    // A figure squeezed into one point: its extent is 0, so t is the tolerance itself.
    TMatrix squeeze{};
    squeeze(2, 0) = 1.0;
    squeeze(2, 1) = 2.0;
    squeeze(2, 2) = 1.0;
    const TPlainFigure point = Transformed(Arrow, squeeze);
    EXPECT_EQ(TTargetFigure(point.Tables(), 1e-3).Closeness(), 1e-3);
    EXPECT_TRUE(Reaches(Transformed(point, Translation(0.0009, 0)), point, 1e-3));
    EXPECT_FALSE(Reaches(Transformed(point, Translation(0.0011, 0)), point, 1e-3));
    // A wide box of the doubles' whole range.
    const TPlainFigure wide{Points({{-1.7e308, 0}, {1.7e308, 0}}), {{1, 2}}};
    EXPECT_TRUE(Reaches(wide, wide));
}

TEST(FigureCheck, aLargeRandomFigureIsFoundUnderItsSymmetryAndMissedByAnyChange)
{
    // A figure made symmetric in the Y axis by putting each random edge and its
    // mirror image in, then shuffling the edge order.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
    TPlainFigure figure;
    for (int i = 0; i < 20'000; ++i) {
        const double x1 = coordinate(random), y1 = coordinate(random);
        const double x2 = coordinate(random), y2 = coordinate(random);
        const auto first = static_cast<std::int32_t>(figure.Vertices.size()) + 1;
        for (const auto& v : Points({{x1, y1}, {x2, y2}, {-x1, y1}, {-x2, y2}}))
            figure.Vertices.push_back(v);
        figure.Edges.push_back({first, first + 1});
        figure.Edges.push_back({first + 3, first + 2});
    }
    std::shuffle(figure.Edges.begin(), figure.Edges.end(), random);
    const TTargetFigure target(figure.Tables(), 1e-9);
    EXPECT_TRUE(target.IsReachedBy(Transformed(figure, MirrorInYAxis()).Tables()));
    TPlainFigure nudged = figure;
    nudged.Vertices[12'345].Y += 1e-3;
    EXPECT_FALSE(target.IsReachedBy(nudged.Tables()));
}

TEST(FigureCheck, anyFigureSizeAndAnyEdgeOrderIsJudgedByEveryEdge)
{
    // Closed outlines of sizes about how many edges the check looks ahead,
    // their edges shuffled and some reversed; one vertex at a time, at the
    // start, the middle or the end of the figure's tables, moved a little
    // within t, beyond t, or far beyond the target's box.
    std::mt19937 random(5);
    for (const int n : {1, 2, 15, 16, 17, 33, 1000}) {
        TPlainFigure target;
        for (int i = 0; i < n; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / n;
            target.Vertices.push_back({10.0 * std::cos(angle), 10.0 * std::sin(angle), 1.0});
            target.Edges.push_back({i + 1, (i + 1) % n + 1});
        }
        const TTargetFigure index(target.Tables(), 1e-6);
        const double t = index.Closeness();
        TPlainFigure shuffled = target;
        std::shuffle(shuffled.Edges.begin(), shuffled.Edges.end(), random);
        for (TEdge& edge : shuffled.Edges)
            if (random() % 2 == 0)
                std::swap(edge.A, edge.B);
        EXPECT_TRUE(index.IsReachedBy(shuffled.Tables())) << n;
        struct TCase {
            double Dx;
            bool Reached;
        };
        for (const int moved : {0, n / 2, n - 1})
            for (const TCase c : {TCase{t / 2, true}, TCase{3 * t, false}, TCase{1e6, false}}) {
                TPlainFigure figure = shuffled;
                figure.Vertices[moved].X += c.Dx;
                EXPECT_EQ(index.IsReachedBy(figure.Tables()), c.Reached)
                    << n << ", " << moved << ", " << c.Dx;
            }
        // The check after the misses is not left with anything of them.
        EXPECT_TRUE(index.IsReachedBy(shuffled.Tables())) << n;
    }
}

struct TMatrixCase {
    std::string Name;
    TMatrix Reached;
    TMatrix Target;
    double Tolerance;
    bool Reached_;
};

TEST(MatrixCheck, equalUpToOneNonZeroFactorWithinTheTolerance)
{
    const TMatrix projective{{{1, 0, 0.5}, {0, 1, 0}, {2, 3, 1}}};
    TMatrix twice = projective;
    TMatrix minusHalf = projective;
    TMatrix offInOneCell = projective;
    for (auto& row : twice.Cell)
        for (double& cell : row)
            cell *= 2.0;
    for (auto& row : minusHalf.Cell)
        for (double& cell : row)
            cell *= -0.5;
    offInOneCell(1, 0) = 1e-6;
    const TMatrix zero{};
    const TMatrix rotation = RotationMatrix(0.3);
    TMatrix rotationNoisy = rotation;
    rotationNoisy(0, 1) += 4e-10;
    const std::vector<TMatrixCase> cases{
        {"the same", projective, projective, 1e-9, true},
        {"twice", twice, projective, 1e-9, true},
        {"a negative multiple", minusHalf, projective, 1e-9, true},
        {"one cell off beyond the tolerance", offInOneCell, projective, 1e-9, false},
        {"one cell off within a teacher's tolerance", offInOneCell, projective, 1e-3, true},
        {"rounding noise", rotationNoisy, rotation, 1e-9, true},
        {"the zero matrix reached", zero, projective, 1e-3, false},
        {"the zero matrix as target", projective, zero, 1e-3, false},
        {"orthogonal: k = 0", TMatrix{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 0}}},
         TMatrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}}, 1e-3, false},
        {"the transpose", TMatrix{{{1, 0, 2}, {0, 1, 3}, {0.5, 0, 1}}}, projective, 1e-3, false},
    };
    for (const TMatrixCase& c : cases)
        EXPECT_EQ(MatrixReachesTarget(c.Reached, c.Target, c.Tolerance), c.Reached_) << c.Name;
}

}  // namespace
