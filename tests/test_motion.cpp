// The road of a step: each press moves along its own definition, any other
// change by a real motion where there is one, and the ends are the states
// before and after, bit for bit.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "transforms/commands.h"
#include "transforms/motion.h"
#include "transforms_support.h"

namespace {

constexpr double Pi = std::numbers::pi;

// The figure every test moves: a house with a far vertex and one on each axis,
// so that no test passes by looking at points near a centre only.
const std::vector<TPoint> Figure = {{0, 0}, {4, 0}, {4, 3}, {2, 5}, {0, 3}, {-7, 1.5}, {0, -2}, {11, 0}};
const std::vector<TEdge> FigureEdges = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {3, 6}};

// Times between the ends, with the middle and values near both ends.
std::vector<double> Times()
{
    std::vector<double> times;
    for (int i = 1; i < 64; ++i)
        times.push_back(i / 64.0);
    times.push_back(0.5);
    times.push_back(1e-9);
    times.push_back(1.0 - 1e-9);
    return times;
}

// p × M, normalised.
TPoint Through(const TMatrix& m, TPoint p)
{
    const double x = p.X * m(0, 0) + p.Y * m(1, 0) + m(2, 0);
    const double y = p.X * m(0, 1) + p.Y * m(1, 1) + m(2, 1);
    const double w = p.X * m(0, 2) + p.Y * m(1, 2) + m(2, 2);
    return {x / w, y / w};
}

TPoint Minus(TPoint a, TPoint b)
{
    return {a.X - b.X, a.Y - b.Y};
}

double Dot(TPoint a, TPoint b)
{
    return a.X * b.X + a.Y * b.Y;
}

double Cross(TPoint a, TPoint b)
{
    return a.X * b.Y - a.Y * b.X;
}

double Length(TPoint a)
{
    return std::hypot(a.X, a.Y);
}

// The turn from a to b, counter-clockwise positive, in (−π, π].
double TurnBetween(TPoint a, TPoint b)
{
    return std::atan2(Cross(a, b), Dot(a, b));
}

TPoint Turned(TPoint p, TPoint centre, double angle)
{
    const TPoint d = Minus(p, centre);
    return {centre.X + d.X * std::cos(angle) - d.Y * std::sin(angle),
            centre.Y + d.X * std::sin(angle) + d.Y * std::cos(angle)};
}

// SameBits, with both matrices printed when they differ.
::testing::AssertionResult BitForBit(const TMatrix& actual, const TMatrix& expected)
{
    if (SameBits(actual, expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not bit for bit "
                                         << ::testing::PrintToString(expected);
}

TMatrix Times(const TMatrix& a, const TMatrix& b)
{
    TMatrix c;
    MultMatrix(a, b, c);
    return c;
}

// The reflection in the line through point along the unit direction u.
TMatrix MirrorIn(TPoint point, TPoint u)
{
    return Times(
        Times(Times(Times(TranslationMatrix(-point.X, -point.Y), AlignToYMatrix(u)), NegateXMatrix()),
              AlignFromYMatrix(u)),
        TranslationMatrix(point.X, point.Y));
}

TMatrix TurnAbout(TPoint centre, double degrees)
{
    return Times(Times(TranslationMatrix(-centre.X, -centre.Y), RotationMatrix(degrees / 180.0 * Pi)),
                 TranslationMatrix(centre.X, centre.Y));
}

class MotionTest : public TransformsTest {
protected:
    void SetUp() override
    {
        TransformsTest::SetUp();
        SetFigure(Figure, FigureEdges);
    }

    // The model in the state the matrix gives, as a load followed by steps
    // leaves it: the frames read CurrentVertices.
    static void StartAt(const TMatrix& m)
    {
        CurrentMatrix = m;
        UpdateAll();
    }

    TCommandInputs Inputs()
    {
        return TCommandInputs{[this] { return P; }, [this] { return vertex; }, [this] { return edge; }};
    }

    // A press as the window makes it, from the model's state; the motion of
    // the step it recorded.
    struct TStep {
        TMatrix Before;
        TFactorList Factors;
        TMatrix After;
        TMotion Motion;
    };
    static TStep Press(const TCommandPlan& plan)
    {
        const TMatrix before = CurrentMatrix;
        EXPECT_TRUE(ExecutePlan(plan));
        UpdateAll();
        return TStep{before, plan.Factors, CurrentMatrix, StepMotion(before, plan.Factors, CurrentMatrix)};
    }

    // Where the figure's vertices are at time t of a motion.
    static std::vector<TPoint> FigureAt(const TMotion& motion, double t)
    {
        const TMatrix m = motion.At(t);
        std::vector<TPoint> points;
        points.reserve(Figure.size());
        for (TPoint p : Figure)
            points.push_back(Through(m, p));
        return points;
    }

    TPoint P{1.0, 2.0};
    std::int32_t vertex = 3;
    std::int32_t edge = 2;
};

// A half turn about P keeps every vertex at its distance from P, and is a
// quarter turn half-way, counter-clockwise.
TEST_F(MotionTest, AHalfTurnAboutPKeepsEachDistanceAndIsAQuarterTurnHalfWay)
{
    for (const TMatrix& start : {IdentityMatrix, Irregular()}) {
        SCOPED_TRACE(::testing::PrintToString(start));
        StartAt(start);
        const TStep step = Press(RotationPlan(1, 180, Inputs()));
        ASSERT_TRUE(step.Motion.Moves());
        const std::vector<TPoint> first = FigureAt(step.Motion, 0.0);
        for (double t : Times()) {
            SCOPED_TRACE(t);
            const std::vector<TPoint> now = FigureAt(step.Motion, t);
            for (std::size_t i = 0; i < now.size(); ++i) {
                const double was = Length(Minus(first[i], P));
                EXPECT_LE(std::abs(Length(Minus(now[i], P)) - was), 1e-12 * was);
                if (was > 0.0) {
                    EXPECT_NEAR(TurnBetween(Minus(first[i], P), Minus(now[i], P)), Pi * t, 1e-12);
                }
            }
        }
        const std::vector<TPoint> half = FigureAt(step.Motion, 0.5);
        for (std::size_t i = 0; i < half.size(); ++i)
            EXPECT_NEAR(TurnBetween(Minus(first[i], P), Minus(half[i], P)), Pi / 2, 1e-12);
    }
}

// 24 presses of 15° turn the figure once round, and it never turns back: not
// by the press's own road, nor by the change from each state to the next.
TEST_F(MotionTest, TwentyFourPressesOfFifteenDegreesTurnOnceNeverBackwards)
{
    struct Case {
        const char* name;
        int mode;
        TPoint centre;
        std::function<TMotion(const TStep&)> road;
    };
    const Case cases[] = {
        {"about the origin, each press's road", 0, {0, 0}, [](const TStep& s) { return s.Motion; }},
        {"about P, each press's road", 1, P, [](const TStep& s) { return s.Motion; }},
        {"about the origin, the change between states",
         0,
         {0, 0},
         [](const TStep& s) { return ChangeMotion(s.Before, s.After); }},
        {"about P, the change between states", 1, P,
         [](const TStep& s) { return ChangeMotion(s.Before, s.After); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAt(Irregular());
        const TPoint start = CurrentPoint(2);
        double turned = 0.0;
        TPoint previous = start;
        for (int press = 0; press < 24; ++press) {
            const TStep step = Press(RotationPlan(c.mode, 15, Inputs()));
            const TMotion road = c.road(step);
            ASSERT_TRUE(road.Moves());
            for (int frame = 1; frame <= 30; ++frame) {
                const TPoint now = Through(road.At(frame / 30.0), Figure[1]);
                const double delta = TurnBetween(Minus(previous, c.centre), Minus(now, c.centre));
                ASSERT_GT(delta, 0.0) << "press " << press << ", frame " << frame;
                turned += delta;
                previous = now;
            }
        }
        EXPECT_NEAR(turned, 2 * Pi, 1e-9);
        EXPECT_TRUE(PointNear(previous, start, 1e-12));
    }
}

// A reflection in a line folds: the distance to the mirror goes as d·cos(πt),
// the position along it stays, and the fold ends on the exact reflection.
TEST_F(MotionTest, AReflectionInALineFoldsOverItsMirror)
{
    P = {3.0, 4.0};
    struct Case {
        const char* name;
        int mode;
    };
    for (const Case& c : {Case{"the Y axis", 0}, Case{"OP", 2}, Case{"an edge", 3}}) {
        for (const TMatrix& start : {IdentityMatrix, Irregular()}) {
            SCOPED_TRACE(std::string(c.name) + " from " + ::testing::PrintToString(start));
            StartAt(start);
            // The mirror, where the command reads it.
            TPoint through{0, 0};
            TPoint along{0, 1};
            if (c.mode == 2)
                along = {0.6, 0.8};
            if (c.mode == 3) {
                through = CurrentPoint(Edges[edge - 1].A);
                const TPoint other = CurrentPoint(Edges[edge - 1].B);
                const TPoint d = Minus(other, through);
                along = {d.X / Length(d), d.Y / Length(d)};
            }
            const TStep step = Press(ReflectionPlan(c.mode, Inputs()));
            ASSERT_TRUE(step.Motion.Moves());
            const std::vector<TPoint> first = FigureAt(step.Motion, 0.0);
            for (double t : Times()) {
                SCOPED_TRACE(t);
                const std::vector<TPoint> now = FigureAt(step.Motion, t);
                for (std::size_t i = 0; i < now.size(); ++i) {
                    const double across = Cross(along, Minus(first[i], through));
                    EXPECT_NEAR(Cross(along, Minus(now[i], through)), across * std::cos(Pi * t), 1e-12 * 20);
                    EXPECT_NEAR(Dot(along, Minus(now[i], through)), Dot(along, Minus(first[i], through)),
                                1e-12 * 20);
                }
            }
            EXPECT_TRUE(BitForBit(step.Motion.At(1.0), step.After));
            const std::vector<TPoint> last = FigureAt(step.Motion, 1.0);
            const std::vector<TPoint> nearEnd = FigureAt(step.Motion, 1.0 - 1e-12);
            for (std::size_t i = 0; i < last.size(); ++i) {
                EXPECT_TRUE(PointNear(last[i], Through(MirrorIn(through, along), first[i]), 1e-12 * 20));
                EXPECT_TRUE(PointNear(nearEnd[i], last[i], 1e-12 * 20));
            }
        }
    }
}

// A reflection in a vertex is a half turn about it, counter-clockwise: a
// quarter turn half-way, every vertex keeping its distance.
TEST_F(MotionTest, AReflectionInAVertexTurnsAboutItCounterClockwise)
{
    for (const TMatrix& start : {IdentityMatrix, Irregular()}) {
        SCOPED_TRACE(::testing::PrintToString(start));
        StartAt(start);
        const TPoint centre = CurrentPoint(vertex);
        const TStep step = Press(ReflectionPlan(1, Inputs()));
        const std::vector<TPoint> first = FigureAt(step.Motion, 0.0);
        for (double t : Times()) {
            SCOPED_TRACE(t);
            const std::vector<TPoint> now = FigureAt(step.Motion, t);
            for (std::size_t i = 0; i < now.size(); ++i)
                EXPECT_TRUE(PointNear(now[i], Turned(first[i], centre, Pi * t), 1e-12 * 20));
        }
        const std::vector<TPoint> half = FigureAt(step.Motion, 0.5);
        for (std::size_t i = 0; i < half.size(); ++i)
            if (Length(Minus(first[i], centre)) > 0.0) {
                EXPECT_NEAR(TurnBetween(Minus(first[i], centre), Minus(half[i], centre)), Pi / 2, 1e-12);
            }
    }
}

// A scaling grows geometrically in its frame: by k^t along the command's
// axis, measured from its frame's point, and not at all across it; so at √k
// half-way.
TEST_F(MotionTest, AScalingGrowsGeometricallyInItsFrame)
{
    P = {3.0, 4.0};
    struct Case {
        const char* name;
        int mode;
    };
    for (const Case& c :
         {Case{"along X", 0}, Case{"along Y", 1}, Case{"along OP", 2}, Case{"along an edge", 3}})
        for (TButtonSide side : {TButtonSide::Left, TButtonSide::Right}) {
            const double k = ScaleFactor(side);
            SCOPED_TRACE(std::string(c.name) + " by " + std::to_string(k));
            StartAt(Irregular());
            TPoint from{0, 0};
            TPoint along = c.mode == 0 ? TPoint{1, 0} : c.mode == 1 ? TPoint{0, 1} : TPoint{0.6, 0.8};
            if (c.mode == 3) {
                from = CurrentPoint(Edges[edge - 1].A);
                const TPoint d = Minus(CurrentPoint(Edges[edge - 1].B), from);
                along = {d.X / Length(d), d.Y / Length(d)};
            }
            const TStep step = Press(ScalingPlan(c.mode, k, Inputs()));
            const std::vector<TPoint> first = FigureAt(step.Motion, 0.0);
            for (double t : Times()) {
                SCOPED_TRACE(t);
                const double grown = t == 0.5 ? std::sqrt(k) : std::pow(k, t);
                const std::vector<TPoint> now = FigureAt(step.Motion, t);
                for (std::size_t i = 0; i < now.size(); ++i) {
                    EXPECT_NEAR(Dot(along, Minus(now[i], from)), grown * Dot(along, Minus(first[i], from)),
                                1e-12 * 20);
                    EXPECT_NEAR(Cross(along, Minus(now[i], from)), Cross(along, Minus(first[i], from)),
                                1e-12 * 20);
                }
            }
        }
}

// A translation slides along its step and a shear grows from 0, each in the
// command's frame.
TEST_F(MotionTest, ATranslationSlidesAndAShearGrowsFromNothing)
{
    StartAt(Irregular());
    const TPoint a = CurrentPoint(Edges[edge - 1].A);
    const TPoint d = Minus(CurrentPoint(Edges[edge - 1].B), a);
    const TPoint u{d.X / Length(d), d.Y / Length(d)};
    struct Case {
        const char* name;
        TCommandPlan plan;
        std::function<TPoint(TPoint, double)> expected;
    };
    const Case cases[] = {
        {"translation along X", TranslationPlan(0, 0.2, Inputs()),
         [](TPoint p, double t) {
             return TPoint{p.X + 0.2 * t, p.Y};
         }},
        {"translation along the edge", TranslationPlan(3, -0.2, Inputs()),
         [u](TPoint p, double t) {
             return TPoint{p.X - 0.2 * t * u.X, p.Y - 0.2 * t * u.Y};
         }},
        {"shear along X", ShearPlan(0, 0.1, Inputs()),
         [](TPoint p, double t) {
             return TPoint{p.X + 0.1 * t * p.Y, p.Y};
         }},
        {"shear along the edge", ShearPlan(3, -0.1, Inputs()),
         [a, u](TPoint p, double t) {
             // Along the edge's line in proportion to the distance across it.
             const double across = Cross(u, Minus(p, a));
             return TPoint{p.X + 0.1 * t * across * u.X, p.Y + 0.1 * t * across * u.Y};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAt(Irregular());
        const TStep step = Press(c.plan);
        const std::vector<TPoint> first = FigureAt(step.Motion, 0.0);
        for (double t : Times()) {
            SCOPED_TRACE(t);
            const std::vector<TPoint> now = FigureAt(step.Motion, t);
            for (std::size_t i = 0; i < now.size(); ++i)
                EXPECT_TRUE(PointNear(now[i], c.expected(first[i], t), 1e-12 * 20));
        }
        const std::vector<TPoint> last = FigureAt(step.Motion, 1.0);
        for (std::size_t i = 0; i < last.size(); ++i)
            EXPECT_TRUE(PointNear(last[i], c.expected(first[i], 1.0), 1e-12 * 20));
    }
}

// A typed matrix moves by the change D from the state before it: a rotation
// about a point turns about that point, a translation slides, a scaling about
// a point grows from it, a reflection folds over its mirror.
TEST_F(MotionTest, ATypedMatrixMovesByTheChangeItMakes)
{
    const TPoint centre{-2.5, 1.25};
    const TPoint u{0.28, -0.96};
    struct Case {
        const char* name;
        TMatrix change;
        std::function<TPoint(TPoint, double)> expected;
    };
    const auto turn = [centre](double degrees) {
        return [centre, degrees](TPoint p, double t) { return Turned(p, centre, t * degrees / 180.0 * Pi); };
    };
    const Case cases[] = {
        {"a turn by 30° about a point", TurnAbout(centre, 30), turn(30)},
        {"a turn by −100° about a point", TurnAbout(centre, -100), turn(-100)},
        {"a turn by 170° about a point", TurnAbout(centre, 170), turn(170)},
        {"a half turn about a point, counter-clockwise", TurnAbout(centre, 180), turn(180)},
        {"a half turn whose cells lean clockwise, counter-clockwise", TurnAbout(centre, -180), turn(180)},
        {"a reflection in a point, counter-clockwise",
         Times(Times(TranslationMatrix(-centre.X, -centre.Y), NegateXYMatrix()),
               TranslationMatrix(centre.X, centre.Y)),
         turn(180)},
        {"a translation", TranslationMatrix(3, -4),
         [](TPoint p, double t) {
             return TPoint{p.X + 3 * t, p.Y - 4 * t};
         }},
        {"a translation far away", TranslationMatrix(3e9, -4e9),
         [](TPoint p, double t) {
             return TPoint{p.X + 3e9 * t, p.Y - 4e9 * t};
         }},
        {"a scaling by 3 about a point",
         Times(Times(TranslationMatrix(-centre.X, -centre.Y), Rows(3, 0, 0, 0, 3, 0, 0, 0, 1)),
               TranslationMatrix(centre.X, centre.Y)),
         [centre](TPoint p, double t) {
             const double k = std::pow(3.0, t);
             return TPoint{centre.X + k * (p.X - centre.X), centre.Y + k * (p.Y - centre.Y)};
         }},
        {"a reflection in a line", MirrorIn(centre, u),
         [centre, u](TPoint p, double t) {
             // Across the mirror scaled by cos(πt), along it as it is.
             const double across = Cross(u, Minus(p, centre));
             const double k = across * (std::cos(Pi * t) - 1.0);
             return TPoint{p.X - k * u.Y, p.Y + k * u.X};
         }},
    };
    for (const Case& c : cases)
        for (const TMatrix& start : {IdentityMatrix, Irregular()}) {
            SCOPED_TRACE(std::string(c.name) + " from " + ::testing::PrintToString(start));
            const TMatrix typed = Times(start, c.change);
            const TMotion motion = StepMotion(start, TypedMatrixReplacement(typed), typed);
            ASSERT_TRUE(motion.Moves());
            for (double t : Times()) {
                SCOPED_TRACE(t);
                for (TPoint p : Figure) {
                    const TPoint expected = c.expected(Through(start, p), t);
                    EXPECT_TRUE(PointNear(Through(motion.At(t), p), expected,
                                          1e-11 * std::max(1.0, Length(expected))));
                }
            }
            // The road is the same one, whichever list the step came with.
            EXPECT_TRUE(BitForBit(ChangeMotion(start, typed).At(0.3), motion.At(0.3)));
        }
}

// "Начальная" goes back by the change that undoes the whole matrix: from a
// turn about P it turns back about P.
TEST_F(MotionTest, TheIdentityTurnsBackWhatTheMatrixTurned)
{
    const TMatrix start = TurnAbout(P, 75);
    const TMotion motion = StepMotion(start, IdentityReplacement(), IdentityMatrix);
    ASSERT_TRUE(motion.Moves());
    for (double t : Times())
        for (TPoint p : Figure)
            EXPECT_TRUE(PointNear(Through(motion.At(t), p),
                                  Turned(Through(start, p), P, -t * 75 / 180.0 * Pi), 1e-11));
}

// Where there is no road, the picture changes at once: a singular matrix
// before or after, a change that collapses the plane, a projective change.
TEST_F(MotionTest, WithoutARoadThePictureChangesAtOnce)
{
    const TMatrix flat = Rows(1, 0, 0, 2, 0, 0, 0, 0, 1);
    struct Case {
        const char* name;
        TMatrix before;
        TMatrix after;
    };
    const Case cases[] = {
        {"a singular typed matrix", Irregular(), flat},
        {"a typed matrix after a singular one", flat, Irregular()},
        {"a typed matrix after one singular within its rounding", Rows(0.1, 0.7, 0, 0.3, 2.1, 0, 0, 0, 1),
         Irregular()},
        {"the identity after a singular matrix", flat, IdentityMatrix},
        {"a typed matrix of zeros", IdentityMatrix, Rows(0, 0, 0, 0, 0, 0, 0, 0, 0)},
        {"a projective typed matrix", Irregular(), Rows(1, 0, 0.5, 0, 1, 0, 0, 0, 1)},
        {"a change that is projective between projective states", Rows(1, 0, 0.5, 0, 1, 0, 0, 0, 1),
         Rows(1, 0, 0.5, 0, 1, 0.25, 0, 0, 1)},
        {"nearly singular: within the rounding of its cells", IdentityMatrix,
         Rows(0.1, 0.7, 0, 0.3, 2.1, 0, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const TFactorList& list : {TypedMatrixReplacement(c.after), TFactorList{}}) {
            const TMotion motion = StepMotion(c.before, list, c.after);
            EXPECT_FALSE(motion.Moves());
            EXPECT_TRUE(BitForBit(motion.At(0.0), c.before));
            for (double t : Times())
                EXPECT_TRUE(BitForBit(motion.At(t), c.after));
            EXPECT_TRUE(BitForBit(motion.Backwards().At(0.5), c.before));
        }
    }
}

// A state that differs from the one before only by the scale of its
// homogeneous coordinates moves as the affine change it is.
TEST_F(MotionTest, AChangeScaledInItsHomogeneousCellMovesAsTheAffineChange)
{
    const TMatrix affine = Times(Irregular(), TurnAbout(P, 40));
    TMatrix scaled = affine;
    for (auto& row : scaled.Cell)
        for (double& cell : row)
            cell *= -2.0;
    const TMotion plain = ChangeMotion(Irregular(), affine);
    const TMotion motion = ChangeMotion(Irregular(), scaled);
    ASSERT_TRUE(motion.Moves());
    for (double t : Times())
        for (TPoint p : Figure)
            EXPECT_TRUE(PointNear(Through(motion.At(t), p), Through(plain.At(t), p), 1e-12 * 20));
}

// Every road starts on the state before and ends on the state after, bit for
// bit, and an undo runs it the other way: from after to before, through the
// same states in reverse.
TEST_F(MotionTest, EveryRoadStartsAndEndsOnItsStatesExactly)
{
    P = {3.0, 4.0};
    std::vector<std::function<TCommandPlan()>> presses;
    for (int mode = 0; mode < 4; ++mode)
        for (TButtonSide side : {TButtonSide::Left, TButtonSide::Right}) {
            presses.push_back([=, this] { return TranslationPlan(mode, TranslationStep(side), Inputs()); });
            presses.push_back([=, this] { return ScalingPlan(mode, ScaleFactor(side), Inputs()); });
            presses.push_back([=, this] { return ShearPlan(mode, ShearStep(side), Inputs()); });
            presses.push_back([=, this] { return ReflectionPlan(mode, Inputs()); });
            if (mode < 3)
                presses.push_back(
                    [=, this] { return RotationPlan(mode, RotationDegrees(35, side), Inputs()); });
        }
    StartAt(Irregular());
    std::vector<TStep> steps;
    steps.reserve(presses.size() + 3);
    for (const auto& press : presses)
        steps.push_back(Press(press()));
    // A typed matrix, the identity, and several steps at once.
    const TMatrix typed = Times(CurrentMatrix, TurnAbout(P, 20));
    steps.push_back(TStep{CurrentMatrix, TypedMatrixReplacement(typed), typed,
                          StepMotion(CurrentMatrix, TypedMatrixReplacement(typed), typed)});
    steps.push_back(TStep{typed, IdentityReplacement(), IdentityMatrix,
                          StepMotion(typed, IdentityReplacement(), IdentityMatrix)});
    steps.push_back(TStep{Irregular(), {}, typed, ChangeMotion(Irregular(), typed)});

    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + " " + ::testing::PrintToString(steps[i].Factors));
        const TMotion& forward = steps[i].Motion;
        const TMotion backward = forward.Backwards();
        EXPECT_TRUE(forward.Moves());
        for (double t : {-1.0, 0.0}) {
            EXPECT_TRUE(BitForBit(forward.At(t), steps[i].Before));
            EXPECT_TRUE(BitForBit(backward.At(t), steps[i].After));
        }
        for (double t : {1.0, 2.0}) {
            EXPECT_TRUE(BitForBit(forward.At(t), steps[i].After));
            EXPECT_TRUE(BitForBit(backward.At(t), steps[i].Before));
        }
        EXPECT_TRUE(BitForBit(forward.From(), steps[i].Before));
        EXPECT_TRUE(BitForBit(backward.From(), steps[i].After));
        EXPECT_TRUE(BitForBit(backward.To(), steps[i].Before));
        for (double t : {0.125, 0.25, 0.5, 0.75})
            EXPECT_TRUE(BitForBit(backward.At(t), forward.At(1.0 - t)));
        EXPECT_TRUE(BitForBit(backward.Backwards().At(0.25), forward.At(0.25)));
        // Near either end the road is near its state: no jump into the first
        // frame or out of the last.
        for (TPoint p : Figure) {
            EXPECT_TRUE(PointNear(Through(forward.At(1e-12), p), Through(steps[i].Before, p), 1e-9));
            EXPECT_TRUE(PointNear(Through(forward.At(1.0 - 1e-12), p), Through(steps[i].After, p), 1e-9));
        }
    }
}

// A step whose list does not lead from the state kept before it to its own
// state (the steps between them were dropped) goes by the change instead.
TEST_F(MotionTest, AListThatDoesNotLeadToTheStateGoesByTheChange)
{
    StartAt(IdentityMatrix);
    const TStep step = Press(RotationPlan(1, 90, Inputs()));
    const TMatrix elsewhere = Irregular();
    const TMotion motion = StepMotion(elsewhere, step.Factors, step.After);
    const TMotion change = ChangeMotion(elsewhere, step.After);
    for (double t : Times())
        EXPECT_TRUE(BitForBit(motion.At(t), change.At(t)));
    EXPECT_TRUE(BitForBit(motion.At(0.0), elsewhere));
}

}  // namespace
