// The five commands: the matrices of each mode, what each press composes into
// CurrentMatrix, which inputs it reads, and how it fails.

#include <climits>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "button_press.h"
#include "geometry/fp_checks.h"
#include "geometry/number_text.h"
#include "transforms/commands.h"
#include "transforms_support.h"

namespace {

// Left is the negative or shrinking side and Right its opposite: a translation goes by -0.2 or
// 0.2, a scaling by 0.8 or 1.25, a shear by -0.1 or 0.1. A left turn with positive degrees is
// counter-clockwise.
constexpr TButtonSide Left = TButtonSide::Left;
constexpr TButtonSide Right = TButtonSide::Right;

// The press as the window runs it: the plan, then ExecutePlan.
bool Execute(const Press& p, const TCommandInputs& in)
{
    // The plan is complete before ExecutePlan starts, so an input that throws does so before
    // CurrentMatrix is touched. The result says whether the press ends with a refresh of the
    // window; it is false for a mirror along OP when P is the origin.
    return ExecutePlan(PlanOf(p, in));
}

// The window's inputs, counting each read and noting whether CurrentMatrix had
// already been changed when it came.
struct FakeWindow {
    // The values the inputs hand out. Vertices and edges are counted from 1, and a test may set
    // numbers the figure does not have, to see the press fail.
    TPoint P{1.0, 2.0};
    std::int32_t vertex = 1;
    std::int32_t edge = 1;
    std::function<TPoint()> pointP;  // replaces P when set

    int pReads = 0;
    int vertexReads = 0;
    int edgeReads = 0;
    // Once set it stays set, so a single late read among several is enough to be seen.
    bool readAfterCompose = false;
    TMatrix matrixBeforePress = CurrentMatrix;

    // The lambdas hold this object by pointer: it must outlive the inputs made from it, and a
    // field changed later is seen by the next read. Call it anew for each press. The call also
    // takes the matrix that later reads are compared with, and inputs kept from an earlier press
    // would report a read as late.
    TCommandInputs Inputs()
    {
        matrixBeforePress = CurrentMatrix;
        return TCommandInputs{
            [this] {
                // Counted before the value is fetched, so that a read which ends in an exception
                // still shows in pReads.
                Note(pReads);
                return pointP ? pointP() : P;
            },
            [this] {
                Note(vertexReads);
                return vertex;
            },
            [this] {
                Note(edgeReads);
                return edge;
            },
        };
    }

private:
    // Compares values and not events: a composition that left CurrentMatrix as it was would pass
    // unnoticed. The test that looks at readAfterCompose therefore begins each press from an
    // irregular matrix.
    void Note(int& reads)
    {
        ++reads;
        if (CurrentMatrix != matrixBeforePress)
            readAfterCompose = true;
    }
};

// A plan's list is empty or holds exactly one core factor, every other factor
// being a factor of the frame it names, in the frame's order.
::testing::AssertionResult CoreInItsFrame(const TCommandPlan& plan)
{
    const TFactorList& list = plan.Factors;
    // Empty is a proper plan, made for a mode outside the group and for a mirror without a
    // direction. It must then have no core either, since callers tell the cases apart by Core().
    if (list.Empty())
        return list.Core() == nullptr ? ::testing::AssertionSuccess()
                                      : ::testing::AssertionFailure() << "an empty list with a core";
    int cores = 0;
    for (const TFactor& f : list)
        cores += f.Role == TFactorRole::Core ? 1 : 0;
    // Both ways of finding the core have to agree: the roles of the factors and the list's own
    // Core().
    if (cores != 1 || list.Core() == nullptr)
        return ::testing::AssertionFailure()
               << cores << " core factors in " << ::testing::PrintToString(list);
    // Rebuilds the list from its core and the frame it names and compares the two whole. For an
    // edge that is five factors: to the first vertex, onto the Y axis, the core, and the two steps
    // back. A missing, doubled or swapped factor makes them differ.
    if (list != PlacedFactors(list.Core()->Kind, list.Frame()))
        return ::testing::AssertionFailure()
               << ::testing::PrintToString(list) << " is not its core in its frame";
    return ::testing::AssertionSuccess();
}

using CommandsTest = TransformsTest;

// Each mode's factors: its core, the frame it is placed in, and the matrices
// they compose, in order, from the elementary builders; the current vertex is
// (5, 5), the current edge runs from (2, 1) to (5, 5), P = (3, 4).
TEST_F(CommandsTest, EachModeComposesItsCoreInItsFrameOneMatrixAtATime)
{
    SetFigure({{2, 1}, {5, 5}}, {{1, 2}});
    // The edge vector is (5-2, 5-1) = (3, 4) with length 5, giving the direction (0.6, 0.8). P =
    // (3, 4) gives the same one, so U serves both the OP rows and the edge rows.
    const TPoint U{0.6, 0.8};
    // Takes the edge's first vertex (2, 1) to the origin. The modes along OP need no such step,
    // their line passing through the origin already.
    const TMatrix toA = TranslationMatrix(-2.0, -1.0);
    const TMatrix fromA = TranslationMatrix(2.0, 1.0);
    // AT turns the direction U onto the Y axis, where the core acts, and AF turns it back. This is
    // why the cores along a line are written for the Y axis, or for the mirror in it.
    const TMatrix AT = AlignToYMatrix(U);
    const TMatrix AF = AlignFromYMatrix(U);
    // Taken from RotationAngle so that the cosine and sine have the same bits as the ones in the
    // factors; the matrices below are compared without a tolerance.
    const double quarter = RotationAngle(90, Left);
    const TMatrix R = RotationMatrix(std::cos(quarter), std::sin(quarter));
    const TFrame standard = StandardFrame();
    const TFrame alongOP = AlongDirectionFrame(U);
    const TFrame alongEdge = AlongEdgeFrame({2, 1}, U);
    const TFrame aboutVertex = AboutPointFrame({5, 5});
    const TRotationFactor turn{90};
    struct Case {
        const char* name;
        Press press;
        TFactorKind core;
        TFrame frame;
        std::vector<TMatrix> expected;
    };
    // Points are row vectors, so each list reads left to right in the order in which a point meets
    // the matrices. Rows that give no side are the reflections, which have one button effect
    // whichever side is pressed.
    const Case cases[] = {
        {"translate X left",
         {Command::Translate, 0, Left},
         TTranslationFactor{{-0.2, 0}},
         standard,
         {TranslationMatrix(-0.2, 0)}},
        {"translate Y right",
         {Command::Translate, 1, Right},
         TTranslationFactor{{0, 0.2}},
         standard,
         {TranslationMatrix(0, 0.2)}},
        {"translate OP",
         {Command::Translate, 2, Right},
         TTranslationFactor{{0, 0.2}},
         alongOP,
         {AT, TranslationMatrix(0, 0.2), AF}},
        {"translate edge",
         {Command::Translate, 3, Left},
         TTranslationFactor{{0, -0.2}},
         alongEdge,
         {toA, AT, TranslationMatrix(0, -0.2), AF, fromA}},
        {"scale X", {Command::Scale, 0, Left}, TScalingFactor{TAxis::X, 0.8}, standard, {ScaleXMatrix(0.8)}},
        {"scale Y",
         {Command::Scale, 1, Right},
         TScalingFactor{TAxis::Y, 1.25},
         standard,
         {ScaleYMatrix(1.25)}},
        {"scale OP",
         {Command::Scale, 2, Right},
         TScalingFactor{TAxis::Y, 1.25},
         alongOP,
         {AT, ScaleYMatrix(1.25), AF}},
        {"scale edge",
         {Command::Scale, 3, Left},
         TScalingFactor{TAxis::Y, 0.8},
         alongEdge,
         {toA, AT, ScaleYMatrix(0.8), AF, fromA}},
        {"shear X", {Command::Shear, 0, Right}, TShearFactor{TAxis::X, 0.1}, standard, {ShearXMatrix(0.1)}},
        {"shear Y", {Command::Shear, 1, Left}, TShearFactor{TAxis::Y, -0.1}, standard, {ShearYMatrix(-0.1)}},
        {"shear OP",
         {Command::Shear, 2, Right},
         TShearFactor{TAxis::Y, 0.1},
         alongOP,
         {AT, ShearYMatrix(0.1), AF}},
        {"shear edge",
         {Command::Shear, 3, Left},
         TShearFactor{TAxis::Y, -0.1},
         alongEdge,
         {toA, AT, ShearYMatrix(-0.1), AF, fromA}},
        {"reflect in the Y axis",
         {Command::Reflect, 0},
         TReflectionFactor{TMirror::YAxis},
         standard,
         {NegateXMatrix()}},
        {"reflect in the vertex",
         {Command::Reflect, 1},
         TReflectionFactor{TMirror::Origin},
         aboutVertex,
         {TranslationMatrix(-5, -5), NegateXYMatrix(), TranslationMatrix(5, 5)}},
        {"reflect in OP",
         {Command::Reflect, 2},
         TReflectionFactor{TMirror::YAxis},
         alongOP,
         {AT, NegateXMatrix(), AF}},
        {"reflect in the edge",
         {Command::Reflect, 3},
         TReflectionFactor{TMirror::YAxis},
         alongEdge,
         {toA, AT, NegateXMatrix(), AF, fromA}},
        {"rotate about the origin", {Command::Rotate, 0, Left, 90}, turn, standard, {R}},
        {"rotate about P",
         {Command::Rotate, 1, Left, 90},
         turn,
         AboutPointFrame({3, 4}),
         {TranslationMatrix(-3, -4), R, TranslationMatrix(3, 4)}},
        {"rotate about the vertex",
         {Command::Rotate, 2, Left, 90},
         turn,
         aboutVertex,
         {TranslationMatrix(-5, -5), R, TranslationMatrix(5, 5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindow window;
        window.P = {3.0, 4.0};
        // Vertex 2 is (5, 5), which differs from the edge's first vertex (2, 1) and from P. A mode
        // that took the wrong centre would give other matrices.
        window.vertex = 2;
        const TCommandPlan plan = PlanOf(c.press, window.Inputs());
        // Ends the test on a missing core, because the next line goes through the pointer.
        ASSERT_NE(plan.Factors.Core(), nullptr);
        EXPECT_EQ(plan.Factors.Core()->Kind, c.core);
        EXPECT_EQ(plan.Factors.Frame(), c.frame);
        EXPECT_TRUE(CoreInItsFrame(plan));
        EXPECT_EQ(MatricesOf(plan.Factors), c.expected);
        EXPECT_TRUE(plan.EndsWithUpdateAll);

        // Pressed onto a matrix whose products round differently in another
        // order, the result is exactly the chain of single products.
        TMatrix chain = Irregular();
        // Each factor multiplies on the right of what has been gathered so far, one product at a
        // time, and MultMatrix writes its result over its own left operand.
        for (const TMatrix& m : c.expected)
            MultMatrix(chain, m, chain);
        CurrentMatrix = Irregular();
        EXPECT_TRUE(Execute(c.press, window.Inputs()));
        // Exact on purpose. Multiplying the factors together first and then applying that one
        // matrix is equal in algebra, but rounds differently and would fail here.
        EXPECT_EQ(CurrentMatrix, chain);
    }
}

// What one press from the identity leaves in CurrentMatrix. The figure's first
// vertex is the current vertex; its first two make the current edge.
TEST_F(CommandsTest, CompositeMatrixOfOnePressFromTheIdentity)
{
    const double c90 = std::cos(std::numbers::pi / 2);  // about 6e-17, not 0
    const double c30 = std::sqrt(3.0) / 2;
    // P is left empty, that is (0, 0), in rows whose mode does not read it. A tolerance of 0 asks
    // for equal cells.
    struct Case {
        const char* name;
        Press press;
        std::vector<TPoint> figure;
        TPoint P;
        TMatrix expected;
        double tolerance;  // 0: exactly
    };
    // For the modes that read neither a vertex nor an edge; its points have no bearing on the
    // expected matrix.
    const std::vector<TPoint> any{{0, 0}, {1, 0}};
    const double tol = RoundingTolerance;
    // The matrices along a line can be worked out by hand. Scaling by 1.25 along (0.6, 0.8) adds
    // 0.25 times the products of the direction: 1 + 0.25·0.36 = 1.09, 0.25·0.48 = 0.12 and 1 +
    // 0.25·0.64 = 1.16. About an edge the third row holds the shift that keeps its first vertex
    // fixed: for (1,1)-(1,3), y becomes 1.25(y - 1) + 1 = 1.25y - 0.25. With P at the origin, or
    // an edge of no length, the direction is the Y axis.
    const Case cases[] = {
        {"translate X right", {Command::Translate, 0, Right}, any, {}, TranslationMatrix(0.2, 0), 0},
        {"translate X left", {Command::Translate, 0, Left}, any, {}, TranslationMatrix(-0.2, 0), 0},
        {"translate Y right", {Command::Translate, 1, Right}, any, {}, TranslationMatrix(0, 0.2), 0},
        {"translate OP (3,4)",
         {Command::Translate, 2, Right},
         any,
         {3, 4},
         TranslationMatrix(0.12, 0.16),
         tol},
        {"translate OP at the origin acts along Y",
         {Command::Translate, 2, Left},
         any,
         {0, 0},
         TranslationMatrix(0, -0.2),
         0},
        {"translate along edge (2,1)-(5,5)",
         {Command::Translate, 3, Right},
         {{2, 1}, {5, 5}},
         {},
         TranslationMatrix(0.12, 0.16),
         tol},
        {"translate along a point-like edge moves along Y",
         {Command::Translate, 3, Right},
         {{1, 5}, {1, 5}},
         {},
         TranslationMatrix(0, 0.2),
         tol},
        {"scale X right", {Command::Scale, 0, Right}, any, {}, ScaleXMatrix(1.25), 0},
        {"scale X left", {Command::Scale, 0, Left}, any, {}, ScaleXMatrix(0.8), 0},
        {"scale Y left", {Command::Scale, 1, Left}, any, {}, ScaleYMatrix(0.8), 0},
        {"scale OP (3,4)",
         {Command::Scale, 2, Right},
         any,
         {3, 4},
         Rows(1.09, 0.12, 0, 0.12, 1.16, 0, 0, 0, 1),
         tol},
        {"scale OP at the origin acts along Y",
         {Command::Scale, 2, Right},
         any,
         {0, 0},
         ScaleYMatrix(1.25),
         0},
        {"scale along edge (1,1)-(1,3)",
         {Command::Scale, 3, Right},
         {{1, 1}, {1, 3}},
         {},
         Rows(1, 0, 0, 0, 1.25, 0, 0, -0.25, 1),
         tol},
        {"scale along edge (0,0)-(2,0) acts along X",
         {Command::Scale, 3, Right},
         {{0, 0}, {2, 0}},
         {},
         ScaleXMatrix(1.25),
         tol},
        {"scale along a point-like edge scales y about it",
         {Command::Scale, 3, Right},
         {{1, 5}, {1, 5}},
         {},
         Rows(1, 0, 0, 0, 1.25, 0, 0, -1.25, 1),
         tol},
        {"shear X right", {Command::Shear, 0, Right}, any, {}, ShearXMatrix(0.1), 0},
        {"shear Y left", {Command::Shear, 1, Left}, any, {}, ShearYMatrix(-0.1), 0},
        {"shear OP at the origin acts along Y",
         {Command::Shear, 2, Right},
         any,
         {0, 0},
         ShearYMatrix(0.1),
         0},
        {"shear OP (1,0)", {Command::Shear, 2, Right}, any, {1, 0}, ShearXMatrix(-0.1), tol},
        {"shear OP (-1,0)", {Command::Shear, 2, Right}, any, {-1, 0}, ShearXMatrix(-0.1), tol},
        {"shear OP (3,4)",
         {Command::Shear, 2, Right},
         any,
         {3, 4},
         Rows(1.048, 0.064, 0, -0.036, 0.952, 0, 0, 0, 1),
         tol},
        {"shear along edge (1,1)-(3,1)",
         {Command::Shear, 3, Right},
         {{1, 1}, {3, 1}},
         {},
         Rows(1, 0, 0, -0.1, 1, 0, 0.1, 0, 1),
         tol},
        {"reflect in the Y axis", {Command::Reflect, 0}, any, {}, NegateXMatrix(), 0},
        {"reflect in vertex (1,2)",
         {Command::Reflect, 1},
         {{1, 2}, {0, 0}},
         {},
         Rows(-1, 0, 0, 0, -1, 0, 2, 4, 1),
         0},
        {"reflect in OP (1,0)", {Command::Reflect, 2}, any, {1, 0}, ScaleYMatrix(-1), 0},
        {"reflect in OP (0,5)", {Command::Reflect, 2, Left}, any, {0, 5}, ScaleXMatrix(-1), 0},
        {"reflect in OP with a subnormal P", {Command::Reflect, 2}, any, {1e-320, 0}, ScaleYMatrix(-1), 0},
        {"reflect in OP (3,4)",
         {Command::Reflect, 2},
         any,
         {3, 4},
         Rows(-0.28, 0.96, 0, 0.96, 0.28, 0, 0, 0, 1),
         tol},
        {"reflect in edge (0,0)-(4,0)", {Command::Reflect, 3}, {{0, 0}, {4, 0}}, {}, ScaleYMatrix(-1), 0},
        {"reflect in a point-like edge at (1,5)",
         {Command::Reflect, 3},
         {{1, 5}, {1, 5}},
         {},
         Rows(-1, 0, 0, 0, 1, 0, 2, 0, 1),
         0},
        {"reflect in edge (2,1)-(5,5)",
         {Command::Reflect, 3},
         {{2, 1}, {5, 5}},
         {},
         Rows(-0.28, 0.96, 0, 0.96, 0.28, 0, 1.6, -1.2, 1),
         tol},
        {"rotate 90 left about the origin",
         {Command::Rotate, 0, Left, 90},
         any,
         {},
         Rows(c90, 1, 0, -1, c90, 0, 0, 0, 1),
         0},
        {"rotate 90 right about the origin",
         {Command::Rotate, 0, Right, 90},
         any,
         {},
         Rows(c90, -1, 0, 1, c90, 0, 0, 0, 1),
         0},
        {"rotate 0 changes nothing", {Command::Rotate, 0, Left, 0}, any, {}, IdentityMatrix, 0},
        {"rotate -30 left turns clockwise",
         {Command::Rotate, 0, Left, -30},
         any,
         {},
         Rows(c30, -0.5, 0, 0.5, c30, 0, 0, 0, 1),
         tol},
        {"rotate -30 right turns counter-clockwise",
         {Command::Rotate, 0, Right, -30},
         any,
         {},
         Rows(c30, 0.5, 0, -0.5, c30, 0, 0, 0, 1),
         tol},
        {"rotate 90 left about P (1,2)",
         {Command::Rotate, 1, Left, 90},
         any,
         {1, 2},
         Rows(0, 1, 0, -1, 0, 0, 3, 1, 1),
         tol},
        {"rotate 90 right about vertex (2,1)",
         {Command::Rotate, 2, Right, 90},
         {{2, 1}, {0, 0}},
         {},
         Rows(0, -1, 0, 1, 0, 0, 1, 3, 1),
         tol},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing else in the loop resets CurrentMatrix, so each case counts on SetFigure to begin
        // again from the identity and not from the previous case's result.
        SetFigure(c.figure, {{1, 2}});
        FakeWindow window;
        window.P = c.P;
        EXPECT_TRUE(Execute(c.press, window.Inputs()));
        EXPECT_TRUE(MatrixNear(CurrentMatrix, c.expected, c.tolerance));
    }
}

// Presses that undo each other, from the identity: exactly where the
// arithmetic allows, otherwise within the rounding of the products.
TEST_F(CommandsTest, PressesThatUndoEachOther)
{
    struct Case {
        const char* name;
        std::vector<Press> presses;
        TPoint P;
        double tolerance;  // 0: exactly the identity
    };
    // Three of these make 360°, which tests that turns add up, where the other rows test a press
    // against its opposite.
    const Press rotate120{Command::Rotate, 0, Left, 120};
    // The exact rows work with single products: 0.8 has no exact binary form, yet 1.25·0.8 rounds
    // to exactly 1, and 0.2 - 0.2 and 0.1 - 0.1 are 0. The rows along a line or about a point go
    // through turns or moves there and back, and get a tolerance.
    const Case cases[] = {
        {"translate X right, left", {{Command::Translate, 0, Right}, {Command::Translate, 0, Left}}, {}, 0},
        {"translate Y left, right", {{Command::Translate, 1, Left}, {Command::Translate, 1, Right}}, {}, 0},
        {"scale X 1.25, 0.8", {{Command::Scale, 0, Right}, {Command::Scale, 0, Left}}, {}, 0},
        {"scale X 0.8, 1.25", {{Command::Scale, 0, Left}, {Command::Scale, 0, Right}}, {}, 0},
        {"scale Y 1.25, 0.8", {{Command::Scale, 1, Right}, {Command::Scale, 1, Left}}, {}, 0},
        {"shear X right, left", {{Command::Shear, 0, Right}, {Command::Shear, 0, Left}}, {}, 0},
        {"shear Y left, right", {{Command::Shear, 1, Left}, {Command::Shear, 1, Right}}, {}, 0},
        {"reflect in the Y axis twice", {{Command::Reflect, 0, Left}, {Command::Reflect, 0, Right}}, {}, 0},
        {"translate OP right, left",
         {{Command::Translate, 2, Right}, {Command::Translate, 2, Left}},
         {1, 2},
         RoundingTolerance},
        {"scale along edge 1.25, 0.8",
         {{Command::Scale, 3, Right}, {Command::Scale, 3, Left}},
         {},
         RoundingTolerance},
        {"shear OP right, left",
         {{Command::Shear, 2, Right}, {Command::Shear, 2, Left}},
         {3, 4},
         RoundingTolerance},
        {"shear along edge right, left",
         {{Command::Shear, 3, Right}, {Command::Shear, 3, Left}},
         {},
         RoundingTolerance},
        {"reflect in the vertex twice",
         {{Command::Reflect, 1}, {Command::Reflect, 1}},
         {},
         RoundingTolerance},
        {"reflect in OP twice", {{Command::Reflect, 2}, {Command::Reflect, 2}}, {1, 2}, RoundingTolerance},
        {"reflect in the edge twice", {{Command::Reflect, 3}, {Command::Reflect, 3}}, {}, RoundingTolerance},
        {"rotate 120 three times", {rotate120, rotate120, rotate120}, {}, RoundingTolerance},
        {"rotate about P 90 left, right",
         {{Command::Rotate, 1, Left, 90}, {Command::Rotate, 1, Right, 90}},
         {1, 2},
         RoundingTolerance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFigure({{2, 1}, {5, 5}}, {{1, 2}});
        FakeWindow window;
        window.P = c.P;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            EXPECT_TRUE(Execute(c.presses[i], window.Inputs()));
            // Without this a pair of presses that both did nothing would pass as undoing each
            // other.
            if (i == 0) {
                EXPECT_NE(CurrentMatrix, IdentityMatrix);
            }
            // The second press has to find the vertices where the first one left them. Its vertex
            // and edge are read from the figure, which follows CurrentMatrix at this refresh and
            // not at the press itself.
            UpdateAll();  // as the window does after each press
        }
        EXPECT_TRUE(MatrixNear(CurrentMatrix, IdentityMatrix, c.tolerance));
    }
}

// Where the figure's vertices go, after the press and the refresh that follows it.
TEST_F(CommandsTest, VerticesMoveAsTheModeSays)
{
    // after pairs a vertex number, counted from 1, with the place expected for it; a row may leave
    // out vertices it does not care about.
    struct Case {
        const char* name;
        Press press;
        std::vector<TPoint> figure;  // vertex 1 is current, vertices 1 and 2 the edge
        TPoint P;
        std::vector<std::pair<std::int32_t, TPoint>> after;
    };
    // A shear along a line moves a point by 0.1 of its distance from the line. With OP through (3,
    // 4), the vertex (4, -3) is 5 away and on the right of the direction, so it goes 0.5 forward
    // along (0.6, 0.8), to (4.3, -2.6). Points on the left go backward under the same button: (1,
    // 3), 2 above the edge from (1, 1) to (3, 1), moves to (0.8, 3).
    const Case cases[] = {
        {"shear X right",
         {Command::Shear, 0, Right},
         {{0, 10}, {0, -10}},
         {},
         {{1, {1, 10}}, {2, {-1, -10}}}},
        {"shear Y left", {Command::Shear, 1, Left}, {{10, 0}, {0, 0}}, {}, {{1, {10, -1}}, {2, {0, 0}}}},
        {"shear OP keeps the line OP",
         {Command::Shear, 2, Right},
         {{3, 4}, {4, -3}},
         {3, 4},
         {{1, {3, 4}}, {2, {4.3, -2.6}}}},
        {"shear along an edge keeps its line",
         {Command::Shear, 3, Right},
         {{1, 1}, {3, 1}, {1, 3}},
         {},
         {{1, {1, 1}}, {2, {3, 1}}, {3, {0.8, 3}}}},
        {"scale along an edge keeps its first vertex",
         {Command::Scale, 3, Right},
         {{1, 1}, {1, 3}},
         {},
         {{1, {1, 1}}, {2, {1, 3.5}}}},
        {"translate along an edge",
         {Command::Translate, 3, Right},
         {{2, 1}, {5, 5}},
         {},
         {{1, {2.12, 1.16}}, {2, {5.12, 5.16}}}},
        {"reflect in the Y axis", {Command::Reflect, 0}, {{2, 3}, {0, 0}}, {}, {{1, {-2, 3}}}},
        {"reflect in the vertex", {Command::Reflect, 1}, {{1, 2}, {3, 5}}, {}, {{1, {1, 2}}, {2, {-1, -1}}}},
        {"reflect in a point-like edge",
         {Command::Reflect, 3},
         {{1, 5}, {1, 5}, {3, 7}},
         {},
         {{1, {1, 5}}, {3, {-1, 7}}}},
        {"rotate 90 left about the origin",
         {Command::Rotate, 0, Left, 90},
         {{1, 0}, {0, 0}},
         {},
         {{1, {0, 1}}}},
        {"rotate 90 right about the origin",
         {Command::Rotate, 0, Right, 90},
         {{1, 0}, {0, 0}},
         {},
         {{1, {0, -1}}}},
        {"rotate 90 left about P",
         {Command::Rotate, 1, Left, 90},
         {{2, 2}, {1, 2}},
         {1, 2},
         {{1, {1, 3}}, {2, {1, 2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFigure(c.figure, {{1, 2}});
        FakeWindow window;
        window.P = c.P;
        ASSERT_TRUE(Execute(c.press, window.Inputs()));
        // CurrentPoint shows the new places after this call; the press by itself changes
        // CurrentMatrix alone.
        UpdateAll();
        for (const auto& [k, expected] : c.after) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(PointNear(CurrentPoint(k), expected, RoundingTolerance));
        }
    }
}

// Each turn takes its centre from the current figure. If the centre drifted, the error would build
// up over the six turns, so the vertex is checked after every one and the other corners at the
// end.
TEST_F(CommandsTest, RotationAboutTheCurrentVertexKeepsItInPlace)
{
    SetFigure({{1, 1}, {3, 1}, {3, 2}, {1, 2}}, {{1, 2}});
    FakeWindow window;
    // Vertex 3 is (3, 2), away from the origin and from P, so a turn about either of those would
    // carry it off at once.
    window.vertex = 3;
    // Six turns of 15°, each refreshed, make a quarter turn about (3, 2).
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(ExecutePlan(RotationPlan(2, RotationDegrees(15, Left), window.Inputs())));
        UpdateAll();
        EXPECT_TRUE(PointNear(CurrentPoint(3), {3, 2}, RoundingTolerance));
    }
    // From the centre (3, 2) the first corner lies at (-2, -1). A left quarter turn takes (x, y)
    // to (-y, x), here (1, -2), which puts the corner at (4, 0).
    EXPECT_TRUE(PointNear(CurrentPoint(1), {4, 0}, RoundingTolerance));
    EXPECT_TRUE(PointNear(CurrentPoint(2), {4, 2}, RoundingTolerance));
    // One read for each press: neither the refresh nor CurrentPoint goes through the window's
    // inputs.
    EXPECT_EQ(window.vertexReads, 6);
}

// Each mode reads the inputs it needs, once each, before anything is composed,
// and no other; an ItemIndex outside the group composes nothing and still
// ends with the refresh.
TEST_F(CommandsTest, EachModeReadsOnlyTheInputsItNeeds)
{
    // How many times a press in this mode must ask for P, the vertex and the edge.
    struct Reads {
        Command command;
        int mode;
        int p, vertex, edge;
    };
    // Holds just the modes that read something. A pair that is not listed is expected to read
    // nothing, so a new mode with an input needs a row here.
    const Reads reading[] = {
        {Command::Translate, 2, 1, 0, 0}, {Command::Translate, 3, 0, 0, 1}, {Command::Scale, 2, 1, 0, 0},
        {Command::Scale, 3, 0, 0, 1},     {Command::Shear, 2, 1, 0, 0},     {Command::Shear, 3, 0, 0, 1},
        {Command::Reflect, 1, 0, 1, 0},   {Command::Reflect, 2, 1, 0, 0},   {Command::Reflect, 3, 0, 0, 1},
        {Command::Rotate, 1, 1, 0, 0},    {Command::Rotate, 2, 0, 1, 0},
    };
    const Command commands[] = {Command::Translate, Command::Scale, Command::Shear, Command::Reflect,
                                Command::Rotate};
    // Covers both sides of the valid range and the ends of int, so that arithmetic on the mode
    // could not bring a wild value back into range. Mode 3 is valid for four of the commands and
    // outside for rotation.
    const int modes[] = {INT_MIN, -1, 0, 1, 2, 3, 4, INT_MAX};
    for (Command command : commands)
        for (int mode : modes) {
            SCOPED_TRACE(std::string(NameOf(command)) + " mode " + std::to_string(mode));
            SetFigure({{2, 1}, {5, 5}}, {{1, 2}});
            // Set after SetFigure, which would otherwise leave a different starting matrix. An
            // irregular one makes a press that composed anything show.
            CurrentMatrix = Irregular();
            FakeWindow window;
            window.P = {3, 4};
            const Press press{command, mode, Right, 30};
            const bool update = Execute(press, window.Inputs());
            EXPECT_TRUE(update);
            EXPECT_FALSE(window.readAfterCompose);

            Reads expected{command, mode, 0, 0, 0};
            for (const Reads& r : reading)
                if (r.command == command && r.mode == mode)
                    expected = r;
            // The counts have to be compared before PlanOf is called again below, as planning is
            // what reads the inputs and a second plan would double them.
            EXPECT_EQ(window.pReads, expected.p);
            EXPECT_EQ(window.vertexReads, expected.vertex);
            EXPECT_EQ(window.edgeReads, expected.edge);

            // Rotation has three centres: the origin, P and the vertex. The other four commands
            // have four modes each.
            const int items = command == Command::Rotate ? 3 : 4;
            const TCommandPlan plan = PlanOf(press, window.Inputs());
            EXPECT_TRUE(CoreInItsFrame(plan));
            // The plan keeps the mode as it was given, even one outside the group, and does not
            // bring it into range.
            EXPECT_EQ(plan.Press.Mode, mode);
            if (mode < 0 || mode >= items) {
                EXPECT_EQ(CurrentMatrix, Irregular());
                EXPECT_TRUE(plan.Factors.Empty());
            } else {
                EXPECT_NE(CurrentMatrix, Irregular());
            }
        }
}

// A mirror needs a direction, and P at the origin gives none. Translation, scaling and shear along
// OP fall back to the Y axis in that case; reflection instead composes nothing and asks for no
// refresh, which sets it apart from a mode outside the group, where the refresh still comes.
TEST_F(CommandsTest, ReflectionInOPWithPAtTheOriginEndsSilently)
{
    SetFigure({{2, 1}, {5, 5}}, {{1, 2}});
    // The negative zeros are included because they compare equal to 0 but have other bits, and
    // must count as the origin too.
    for (TPoint P : {TPoint{0.0, 0.0}, TPoint{-0.0, 0.0}, TPoint{0.0, -0.0}}) {
        CurrentMatrix = Irregular();
        FakeWindow window;
        window.P = P;
        const TCommandPlan plan = ReflectionPlan(2, window.Inputs());
        EXPECT_TRUE(plan.Factors.Empty());
        EXPECT_EQ(plan.Factors.Core(), nullptr);
        // This flag is what ExecutePlan's false result below comes from.
        EXPECT_FALSE(plan.EndsWithUpdateAll);
        EXPECT_FALSE(ExecutePlan(ReflectionPlan(2, window.Inputs())));
        EXPECT_EQ(CurrentMatrix, Irregular());
    }
}

// A point P or an edge so short that its length is a subnormal still gives a
// direction of length 1: the translation moves by 0.2 along it, the mirror is
// the diagonal.
TEST_F(CommandsTest, TinyDirectionsAreOfLengthOne)
{
    // The smallest positive double. Its square is 0, so a length worked out as the plain root of
    // the squares would be 0 and the direction lost.
    const double tiny = 5e-324;
    // The direction is the diagonal, so a move by 0.2 goes about 0.1414 along each axis.
    const double step = 0.2 / std::sqrt(2.0);
    for (const bool alongEdge : {false, true}) {
        // With the first vertex at the origin, the edge vector has the same tiny coordinates as P,
        // and both modes must give the same matrices.
        SetFigure({{0, 0}, {tiny, tiny}}, {{1, 2}});
        FakeWindow window;
        window.P = {tiny, tiny};
        const int mode = alongEdge ? 3 : 2;
        CurrentMatrix = IdentityMatrix;
        ASSERT_TRUE(ExecutePlan(TranslationPlan(mode, TranslationStep(Right), window.Inputs())));
        EXPECT_NEAR(CurrentMatrix(2, 0), step, 1e-15) << alongEdge;
        EXPECT_NEAR(CurrentMatrix(2, 1), step, 1e-15) << alongEdge;
        EXPECT_NEAR(CurrentMatrix(0, 0), 1.0, 1e-15) << alongEdge;
        // Needed a second time: the translation just made would otherwise be composed with the
        // mirror.
        CurrentMatrix = IdentityMatrix;
        ASSERT_TRUE(ExecutePlan(ReflectionPlan(mode, window.Inputs())));
        // The mirror in the line y = x swaps the coordinates. A direction that fell back to the Y
        // axis would give -1 and 1 on the diagonal instead.
        const double mirror[2][2] = {{0, 1}, {1, 0}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                EXPECT_NEAR(CurrentMatrix(r, c), mirror[r][c], 1e-15) << alongEdge << r << c;
    }
}

// An input that cannot be read ends the press before anything is composed:
// the matrix is as it was and the error reaches the caller with its message.
TEST_F(CommandsTest, AnInputThatCannotBeReadChangesNothing)
{
    // spoil changes the window before the press, either in what a read returns or by making the
    // read itself throw; message is the whole text the caller must get.
    struct Case {
        const char* name;
        Press press;
        std::function<void(FakeWindow&)> spoil;
        const char* message;
    };
    // The text is converted inside the read, so the exception starts in the input and passes
    // through the planning of the press.
    const auto letters = [](FakeWindow& w) { w.pointP = [] { return TPoint{TextToFloat("abc"), 2.0}; }; };
    // Each coordinate fits a double, but the length, about 2.12e308, is above the largest one,
    // near 1.8e308. The overflow has to be reported and not turned into a direction of zeros.
    const auto farP = [](FakeWindow& w) { w.P = {1.5e308, 1.5e308}; };
    const char* notANumber = "'abc' is not a valid floating point value";
    // Two kinds of missing item give different messages. Edge 0 or 5 is not in the figure at all,
    // while edges 2 and 3 exist but name vertices 7 and 12, which do not; the message then speaks
    // of the vertex.
    const Case cases[] = {
        {"translate OP, letters in P", {Command::Translate, 2}, letters, notANumber},
        {"scale OP, letters in P", {Command::Scale, 2}, letters, notANumber},
        {"shear OP, letters in P", {Command::Shear, 2}, letters, notANumber},
        {"reflect in OP, letters in P", {Command::Reflect, 2}, letters, notANumber},
        {"rotate about P, letters in P", {Command::Rotate, 1, Left, 15}, letters, notANumber},
        {"shear OP, P beyond a double's length", {Command::Shear, 2}, farP, "Floating point overflow"},
        {"reflect in OP, P beyond a double's length", {Command::Reflect, 2}, farP, "Floating point overflow"},
        {"reflect in vertex 0",
         {Command::Reflect, 1},
         [](FakeWindow& w) { w.vertex = 0; },
         "В фигуре нет вершины 0"},
        {"rotate about vertex 5 of 4",
         {Command::Rotate, 2, Left, 15},
         [](FakeWindow& w) { w.vertex = 5; },
         "В фигуре нет вершины 5"},
        {"translate along edge 0",
         {Command::Translate, 3},
         [](FakeWindow& w) { w.edge = 0; },
         "В фигуре нет ребра 0"},
        {"scale along edge 5 of 4",
         {Command::Scale, 3},
         [](FakeWindow& w) { w.edge = 5; },
         "В фигуре нет ребра 5"},
        {"shear along an edge to vertex 7",
         {Command::Shear, 3},
         [](FakeWindow& w) { w.edge = 2; },
         "В фигуре нет вершины 7"},
        {"reflect in an edge from vertex 12",
         {Command::Reflect, 3},
         [](FakeWindow& w) { w.edge = 3; },
         "В фигуре нет вершины 12"},
        {"translate along an edge too long for a double",
         {Command::Translate, 3},
         [](FakeWindow& w) { w.edge = 4; },
         "Floating point overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The figure is built for the table. Edge 2 ends at a vertex it lacks, edge 3 begins at
        // one, and edge 4 runs from -1e308 to 1e308, so its vector of 2e308 overflows although
        // both ends are finite.
        SetFigure({{0, 0}, {1, 0}, {-1e308, 0}, {1e308, 0}}, {{1, 2}, {2, 7}, {12, 1}, {3, 4}});
        CurrentMatrix = Irregular();
        FakeWindow window;
        c.spoil(window);
        EXPECT_EQ(MessageOf([&] { Execute(c.press, window.Inputs()); }), c.message);
        // The matrix must match in every cell: the failure comes during planning, when nothing has
        // been composed yet.
        EXPECT_EQ(CurrentMatrix, Irregular());
    }
}

TEST_F(CommandsTest, ABadPointMattersOnlyToTheModesThatReadIt)
{
    SetFigure({{2, 1}, {5, 5}}, {{1, 2}});
    FakeWindow window;
    // Neither text is a number, the first because of its decimal comma and the second because it
    // is empty, so any read of P throws.
    window.pointP = [] { return TPoint{TextToFloat("1,5"), TextToFloat("")}; };
    // One or more modes of each command that manage without P: those on an axis, along the edge
    // and about the vertex.
    const Press presses[] = {
        {Command::Translate, 0}, {Command::Translate, 3}, {Command::Scale, 1},
        {Command::Shear, 3},     {Command::Reflect, 1},   {Command::Rotate, 2, Left, 15},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(NameOf(p.command));
        EXPECT_NO_THROW(Execute(p, window.Inputs()));
    }
    // Checked before the last press, which does read P. Together with the absence of exceptions it
    // shows that P was not read at all, rather than read and its error swallowed.
    EXPECT_EQ(window.pReads, 0);
    EXPECT_THROW(Execute({Command::Scale, 2}, window.Inputs()), ConversionError);
}

// A press is all or nothing: when a product part-way through the sequence
// overflows, CurrentMatrix returns to its value before the press.
TEST_F(CommandsTest, APressThatOverflowsPartWayIsUndone)
{
    // start is the matrix the press is made on; it has to be back, cell for cell, once the press
    // has failed.
    struct Case {
        const char* name;
        Press press;
        TMatrix start;
        TPoint P;
        std::vector<TPoint> figure;  // vertices 1 and 2 make the current edge
    };
    const std::vector<TPoint> any{{0, 0}, {1, 0}};
    // Each case fails late. On the huge matrix the turn back brings a cell to 1.7e308·1.125, about
    // 1.91e308. About the far P, the quarter turn leaves 1e308 in the third row and the move back
    // adds another 1e308. Along the far edge, the shift of -1.6e308 is multiplied by 1.25 into
    // -2e308 at the core itself, the third factor of five.
    const Case cases[] = {
        {"scale along OP on a huge matrix",
         {Command::Scale, 2, Right},
         Rows(1.7e308, 0, 0, 0, 1.7e308, 0, 0, 0, 1),
         {1, 1},
         any},
        {"rotate about a far P", {Command::Rotate, 1, Left, 90}, IdentityMatrix, {1e308, 1e308}, any},
        {"scale along a far edge",
         {Command::Scale, 3, Right},
         IdentityMatrix,
         {},
         {{1.6e308, 0}, {1.7e308, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFigure(c.figure, {{1, 2}});
        FakeWindow window;
        window.P = c.P;
        CurrentMatrix = c.start;
        const std::vector<TMatrix> sequence = MatricesOf(PlanOf(c.press, window.Inputs()).Factors);

        // The case is only worth its name if some products succeed and change
        // the matrix before one of them overflows.
        TMatrix partial = c.start;
        // Counts the products that succeeded. When one throws, the loop is left before the
        // increment, so done is the index of the factor that overflowed.
        std::size_t done = 0;
        // The exception is expected and is swallowed; what is wanted from it is the value of done,
        // judged just below.
        try {
            for (; done < sequence.size(); ++done)
                MultMatrix(partial, sequence[done], partial);
        } catch (const FloatingPointError&) {
        }
        ASSERT_GT(done, 0u);
        // If every product succeeded there would be nothing to undo, and the case would say
        // nothing about a press that breaks off.
        ASSERT_LT(done, sequence.size());

        CurrentMatrix = c.start;
        try {
            Execute(c.press, window.Inputs());
            // Reached when the press did not throw. It records a failure without ending the test,
            // so the matrix is still compared and the other cases still run.
            ADD_FAILURE() << "no error";
        } catch (const FloatingPointError& e) {
            EXPECT_EQ(e.Kind(), FpErrorKind::Overflow);
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
        // Compared exactly: the earlier value has to be kept and put back, since multiplying by
        // inverses would bring in rounding.
        EXPECT_EQ(CurrentMatrix, c.start);
    }
}

}  // namespace
