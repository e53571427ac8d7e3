// What a matrix leaves in place, against the matrix itself: the fixed point
// is fixed, every drawn line is mapped onto itself, the unit square's image
// has the determinant as its signed area, and the kinds agree with the
// matrix in words, near-kinds included.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "geometry/matrix.h"
#include "geometry/model.h"
#include "transforms/commands.h"
#include "transforms/matrix_description.h"
#include "transforms/matrix_invariants.h"
#include "transforms_support.h"

namespace {

using Real = long double;

// A relative tolerance: the matrix checks multiply it by the size of the numbers involved, so
// cells of 1E300 and cells near 1 are held to the same relative precision.
constexpr Real Share = 1e-9L;

// Packs fixed values into the three callables from which the plans take their point, vertex and
// edge. Each lambda holds its own copy, so the inputs outlive the arguments. Vertices and edges
// count from 1.
TCommandInputs Inputs(TPoint P, std::int32_t vertex = 1, std::int32_t edge = 1)
{
    return {[P] { return P; }, [vertex] { return vertex; }, [edge] { return edge; }};
}

// The largest |cell| of the linear part and the translation.
Real ScaleOf(const TMatrix& M)
{
    Real s = 0.0L;
    // The third column is left out, being 0, 0, 1 in an affine matrix. The translation is in,
    // because it adds to the size of an image.
    for (const auto& [r, c] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}})
        s = std::max(s, std::fabs(static_cast<Real>(M(r, c))));
    return s;
}

// p × M for an affine M, in long double.
TPlanePoint Image(const TMatrix& M, TPlanePoint p)
{
    // Nothing is divided by W, so the result is the image only when the third column is 0, 0, 1.
    // Keeps therefore returns for projective matrices before it calls this.
    return {p.X * M(0, 0) + p.Y * M(1, 0) + M(2, 0), p.X * M(0, 1) + p.Y * M(1, 1) + M(2, 1)};
}

Real Size(TPlanePoint p)
{
    return std::max(std::fabs(p.X), std::fabs(p.Y));
}

// The size of the terms that make p × M: what its rounding is relative to.
Real TermsOf(const TMatrix& M, TPlanePoint p)
{
    // The 1 stands for the translation row, which is added whatever p is, and the last term is p
    // itself, since images are also compared with p. For the identity and p = (3, −2) this is 1 ×
    // 4 + 3 = 7, a tolerance of 7E-9.
    return ScaleOf(M) * (Size(p) + 1.0L) + Size(p);
}

Real DistanceFromLine(const TPlaneLine& line, TPlanePoint p)
{
    return std::fabs(line.Normal.X * p.X + line.Normal.Y * p.Y - line.Offset);
}

TPlanePoint Along(const TPlaneLine& line, TPlanePoint from, Real t)
{
    const TPlanePoint d = LineDirection(line);
    return {from.X + t * d.X, from.Y + t * d.Y};
}

TPlanePoint Foot(const TPlaneLine& line)
{
    // The point of the line nearest the origin. Putting it into the line's equation gives Offset ×
    // |Normal|², which is Offset as long as Normal has length 1.
    return {line.Offset * line.Normal.X, line.Offset * line.Normal.Y};
}

// Puts each text on its own line, the point's first, in the layout of Case::Words. An empty
// PointWords leaves no blank line at the start.
std::string Joined(const TMatrixInvariants& inv)
{
    std::string text = inv.PointWords;
    for (const TWords& line : inv.Words)
        text += (text.empty() ? "" : "\n") + line.Text;
    return text;
}

// Everything the invariants claim, checked against the matrix.
::testing::AssertionResult Keeps(const TMatrix& M, const TMatrixInvariants& inv)
{
    // Settled first, because everything below uses formulas that hold only for affine matrices.
    if (inv.Kind == TInvariantsKind::Projective)
        return inv.Lines.empty() && !inv.Point
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "a projective matrix draws nothing";
    const Real scale = ScaleOf(M);
    if (inv.Point && inv.Kind == TInvariantsKind::OneFixedPoint) {
        // p × M = p within 1E-9 of the matrix's scale, p as drawn (in double).
        const TPlanePoint p{static_cast<double>(inv.Point->X), static_cast<double>(inv.Point->Y)};
        const TPlanePoint q = Image(M, p);
        if (std::fabs(q.X - p.X) > Share * scale || std::fabs(q.Y - p.Y) > Share * scale)
            return ::testing::AssertionFailure()
                   << "the fixed point (" << p.X << ", " << p.Y << ") goes to (" << q.X << ", " << q.Y << ")";
        for (const TInvariantLine& l : inv.Lines)
            if (DistanceFromLine(l.Line, p) > Share * (Size(p) + 1.0L))
                return ::testing::AssertionFailure() << l.Line.Text << " misses the fixed point";
    }
    if (inv.Point && inv.Kind == TInvariantsKind::Collapse) {
        // Three points not on one line settle an affine map, so if (0, 0), (1, 0) and (0, 1) land
        // on the point, the whole plane does. (3, −2) is one more sample away from the unit
        // square.
        for (const TPlanePoint p : {TPlanePoint{0, 0}, {1, 0}, {0, 1}, {3, -2}}) {
            const TPlanePoint q = Image(M, p);
            if (std::fabs(q.X - inv.Point->X) > Share * TermsOf(M, p) ||
                std::fabs(q.Y - inv.Point->Y) > Share * TermsOf(M, p))
                return ::testing::AssertionFailure() << "a point does not go to the collapse point";
        }
    }
    for (const TInvariantLine& l : inv.Lines) {
        // Two points of the line, and what the matrix does to them.
        const TPlanePoint start = inv.Point ? *inv.Point : Foot(l.Line);
        // Grows with the start, so that the second point stays distinct from the first after
        // rounding even when the start lies at 1E8.
        const Real step = 1.0L + Size(start);
        // Two points are enough: an affine map takes lines to lines, so if both images are on the
        // line, all of it stays there, and if both points are fixed, so is the rest of the line.
        for (const TPlanePoint p : {start, Along(l.Line, start, step)}) {
            const TPlanePoint q = Image(M, p);
            const Real tolerance = Share * TermsOf(M, p);
            if (l.Role == TLineRole::Image) {
                continue;  // checked below: every point goes onto it
            }
            if (DistanceFromLine(l.Line, q) > tolerance)
                return ::testing::AssertionFailure() << "a point of " << l.Line.Text << " goes "
                                                     << DistanceFromLine(l.Line, q) << " off it";
            // A line mapped onto itself may still slide along itself, so a line of fixed points
            // needs this second test of each point against its own image.
            if (l.Role == TLineRole::FixedPoints &&
                (std::fabs(q.X - p.X) > tolerance || std::fabs(q.Y - p.Y) > tolerance))
                return ::testing::AssertionFailure() << "a point of " << l.Line.Text << " moves";
        }
        // A collapse sends the entire plane onto the line, so the samples are taken from the plane
        // and not from the line.
        if (l.Role == TLineRole::Image)
            for (const TPlanePoint p : {TPlanePoint{0, 0}, {1, 0}, {0, 1}, {3, -2}, {-40, 7}}) {
                const TPlanePoint q = Image(M, p);
                if (DistanceFromLine(l.Line, q) > Share * TermsOf(M, p))
                    return ::testing::AssertionFailure() << "an image misses " << l.Line.Text;
            }
    }
    // The loop has already shown that the line runs along the move. Any parallel would pass that,
    // so the one drawn has to be pinned down here, and it must be alone.
    if (inv.Kind == TInvariantsKind::Translation) {
        // Drawn through the image of the origin.
        const TPlanePoint t{M(2, 0), M(2, 1)};
        if (inv.Lines.size() != 1 || DistanceFromLine(inv.Lines[0].Line, t) > Share * (Size(t) + 1.0L))
            return ::testing::AssertionFailure() << "the translation's line misses the image of the origin";
    }
    return ::testing::AssertionSuccess();
}

// The signed area of the unit square's image, by the shoelace formula over
// its corners, is the determinant of the linear part.
::testing::AssertionResult AreaIsDeterminant(const TMatrix& M, const TUnitSquareImage& square)
{
    // Passes with nothing compared for a projective matrix or corners that cannot be drawn; the
    // UnitSquareImage test checks both flags itself.
    if (!square.Affine || !square.Drawable)
        return ::testing::AssertionSuccess();
    Real area = 0.0L;
    // Sums the cross products of neighbouring corners, the last paired with the first by % 4. For
    // the identity the corners (0, 0), (1, 0), (1, 1), (0, 1) give 0 + 1 + 1 + 0 = 2, halved to 1.
    // A translation cancels out of the sum, except for rounding.
    for (std::size_t i = 0; i < 4; ++i) {
        const TPlanePoint a = square.Corners[i];
        const TPlanePoint b = square.Corners[(i + 1) % 4];
        area += a.X * b.Y - b.X * a.Y;
    }
    area /= 2;
    const Real det = LinearDeterminant(M);
    // An area goes with the square of the cells, hence the squared scale; the translation counts
    // in it because the corners contain it. The 1E-300 keeps the tolerance above zero for the zero
    // matrix.
    const Real tolerance = Share * (ScaleOf(M) * ScaleOf(M) + 1e-300L);
    if (std::fabs(area - det) > tolerance || square.Determinant != det)
        return ::testing::AssertionFailure()
               << "area " << static_cast<double>(area) << ", determinant " << static_cast<double>(det);
    // The rounding test goes before the sign of det: cells 0.1, 0.2, 0.3, 0.6 may leave a tiny
    // nonzero determinant, and it still has to read as zero.
    const TAreaSign sign = DeterminantWithinRounding(M) ? TAreaSign::Zero
                           : det > 0                    ? TAreaSign::Positive
                                                        : TAreaSign::Negative;
    if (square.Sign != sign)
        return ::testing::AssertionFailure() << "the sign of the area";
    return ::testing::AssertionSuccess();
}

// Where the words name a fixed point or a line of fixed points, the picture
// names the same; where they name the identity or a translation, so does it.
::testing::AssertionResult AgreesWithWords(const TMatrix& M, const TMatrixInvariants& inv)
{
    const std::string words = MatrixDescriptionText(M);
    const std::string first = words.substr(0, words.find('\n'));
    const auto fails = [&](const std::string& what) {
        return ::testing::AssertionFailure()
               << what << "\n  words: " << first << "\n  picture: " << Joined(inv);
    };
    const auto fixedLine = [&]() -> std::string {
        for (const TInvariantLine& l : inv.Lines)
            if (l.Role == TLineRole::FixedPoints)
                return l.Line.Text;
        return "none";
    };
    // Call it only where the marker is known to be present: with npos the sum would wrap round and
    // cut at a wrong offset.
    const auto after = [&](const std::string& marker) {
        return first.substr(first.find(marker) + marker.size());
    };
    // The first line of the words picks the check, and rfind(…, 0) == 0 tests for a prefix. A line
    // that fits none of the branches goes on to the collapse check alone.
    if (first.rfind("Тождественное преобразование", 0) == 0) {
        if (inv.Kind != TInvariantsKind::EveryPointFixed || inv.Words.at(0).Text.rfind(first, 0) != 0)
            return fails("the identity");
    } else if (first.rfind("Перенос на ", 0) == 0) {
        if (inv.Kind != TInvariantsKind::Translation || inv.Words.at(0).Text.rfind(first, 0) != 0)
            return fails("a translation");
    } else if (first.find("неподвижна прямая ") != std::string::npos) {
        if (fixedLine() != after("неподвижна прямая "))
            return fails("the fixed line");
    } else if (first.rfind("Отражение относительно прямой ", 0) == 0) {
        if (fixedLine() != after("прямой "))
            return fails("the mirror");
    } else if (first == "Отражение относительно оси Y" || first == "Отражение относительно оси X") {
        if (fixedLine() != (first.back() == 'Y' ? "x = 0" : "y = 0"))
            return fails("the mirror");
    } else if (first.rfind("Сдвиг вдоль X: ", 0) == 0 || first.rfind("Сдвиг вдоль Y: ", 0) == 0) {
        // "x' = x + 0.1·y" keeps y = 0, "x' = x − 0.1·(y − 2)" keeps y = 2.
        const std::string other = first.rfind("Сдвиг вдоль X: ", 0) == 0 ? "y" : "x";
        std::string line = other + " = 0";
        const std::size_t open = first.find("(" + other + " ");
        if (open != std::string::npos) {
            // Cuts off the three bytes of "(y " and the closing bracket, which is taken to be the
            // last byte of the line: "(y − 2)" leaves "− 2".
            const std::string inside = first.substr(open + 3, first.size() - open - 4);
            // The minus is U+2212, three bytes in UTF-8, so with its space it takes 4 where "+ "
            // takes 2. The sign turns over, because the line is where the bracket is zero: "− 2"
            // gives y = 2 and "+ 2" gives y = −2.
            line = other + " = " + (inside.rfind("− ", 0) == 0 ? inside.substr(4) : "−" + inside.substr(2));
        }
        if (fixedLine() != line)
            return fails("the axis of the shear");
    } else if (first.find(" вокруг ") != std::string::npos ||
               first.rfind("Отражение относительно точки ", 0) == 0 ||
               first.find(" относительно (") != std::string::npos) {
        // The centre is taken from the last opening bracket to the end of the line, so words added
        // after it would break the comparison.
        const std::size_t at = first.rfind('(');
        if (inv.PointWords != "Неподвижная точка " + first.substr(at))
            return fails("the fixed point");
    }
    const std::size_t collapse = words.find("Определитель 0: плоскость сжимается в ");
    if (collapse != std::string::npos) {
        // With no line break after it, npos − collapse is still no less than what is left, and
        // substr stops at the end of the text.
        const std::string line = words.substr(collapse, words.find('\n', collapse) - collapse);
        if (inv.Kind != TInvariantsKind::Collapse || inv.Words.at(0).Text != line)
            return fails("the collapse");
    } else if (inv.Kind == TInvariantsKind::Collapse) {
        // The check runs both ways: a collapse in the picture alone is a failure too.
        return fails("a collapse the words do not see");
    }
    return ::testing::AssertionSuccess();
}

using MatrixInvariantsTest = TransformsTest;

// The presses or cells of one matrix.
struct Case {
    const char* Name;
    // Called inside the loop, under the case's trace, and not while the table is built. Cases made
    // with Pressed work on the shared CurrentMatrix and set it back to the identity first.
    std::function<TMatrix()> Matrix;
    TInvariantsKind Kind;
    std::string Words;  // PointWords and Words, one line each
};

TMatrix Pressed(const std::vector<std::function<TCommandPlan()>>& presses)
{
    CurrentMatrix = IdentityMatrix;
    UpdateAll();
    for (const auto& press : presses) {
        // The plan is made here, after the previous press has been carried out and UpdateAll has
        // run, so that it can depend on the state they leave.
        ExecutePlan(press());
        UpdateAll();
    }
    return CurrentMatrix;
}

// The default point. The direction of OP is then (1, 2)/√5 = (0.447214, 0.894427), the vector in
// the expected words.
const TPoint P{1, 2};

// Captures by value, as do the helpers below, because the plan is made after the helper's
// arguments are gone. Mode 0 turns about the origin and mode 1 about p.
std::function<TCommandPlan()> Turn(int mode, double degrees, TPoint p = P)
{
    return [=] { return RotationPlan(mode, degrees, Inputs(p)); };
}
// Mode 0 moves along X, 1 along Y and 2 along OP. A left press along OP gives −0.2 × (0.447214,
// 0.894427) = (−0.0894427, −0.178885).
std::function<TCommandPlan()> Move(int mode, TButtonSide side, TPoint p = P)
{
    return [=] { return TranslationPlan(mode, TranslationStep(side), Inputs(p)); };
}
std::function<TCommandPlan()> Scale(int mode, TButtonSide side, TPoint p = P)
{
    return [=] { return ScalingPlan(mode, ScaleFactor(side), Inputs(p)); };
}
std::function<TCommandPlan()> Shear(int mode, TButtonSide side, TPoint p = P)
{
    return [=] { return ShearPlan(mode, ShearStep(side), Inputs(p)); };
}
// Mode 0 reflects in the Y axis, 1 in a point, 2 in OP and 3 in the chosen edge. The edge is a
// parameter because the glide reflection needs edge 2.
std::function<TCommandPlan()> Mirror(int mode, TPoint p = P, std::int32_t vertex = 1, std::int32_t edge = 1)
{
    return [=] { return ReflectionPlan(mode, Inputs(p, vertex, edge)); };
}

const auto R = TButtonSide::Right;
const auto L = TButtonSide::Left;

TEST_F(MatrixInvariantsTest, TableOfMatrices)
{
    // Vertex 1 at (1, 2); edge 1 along y = x + 1, edge 2 along y = 1.
    SetFigure({{1, 2}, {0, 1}, {1, 1}}, {{2, 1}, {2, 3}});
    const auto every = TInvariantsKind::EveryPointFixed;
    const auto one = TInvariantsKind::OneFixedPoint;
    const auto fixedLine = TInvariantsKind::LineOfFixedPoints;
    const std::string complex =
        "Инвариантных прямых нет: собственные значения линейной части не вещественные";
    const std::string allThrough = "Каждая прямая через неё переходит в себя";
    const Case cases[] = {
        {"identity", [] { return IdentityMatrix; }, every,
         "Тождественное преобразование: каждая точка неподвижна"},
        {"translation along X", [] { return Pressed({Move(0, R)}); }, TInvariantsKind::Translation,
         "Перенос на (0.2, 0): неподвижных точек нет\nКаждая прямая вдоль X переходит в себя; показана "
         "прямая "
         "через образ начала координат (0.2, 0): y = 0"},
        {"translation along OP", [] { return Pressed({Move(2, L)}); }, TInvariantsKind::Translation,
         "Перенос на (−0.0894427, −0.178885): неподвижных точек нет\nКаждая прямая вдоль (0.447214, "
         "0.894427) "
         "переходит в себя; показана прямая через образ начала координат (−0.0894427, −0.178885): y = 2·x"},
        {"rotation about the origin", [] { return Pressed({Turn(0, 30)}); }, one,
         "Неподвижная точка (0, 0)\n" + complex},
        {"rotation about P", [] { return Pressed({Turn(1, 30)}); }, one,
         "Неподвижная точка (1, 2)\n" + complex},
        {"half turn about P", [] { return Pressed({Turn(1, 180)}); }, one,
         "Неподвижная точка (1, 2)\n" + allThrough},
        {"uniform scale",
         [] {
             return Pressed({Scale(0, R), Scale(1, R)});
         },
         one, "Неподвижная точка (0, 0)\n" + allThrough},
        {"scale along X", [] { return Pressed({Scale(0, R)}); }, fixedLine,
         "Прямая неподвижных точек: x = 0\nКаждая прямая вдоль X переходит в себя"},
        {"scales along X and Y",
         [] {
             return Pressed({Scale(0, R), Scale(1, L)});
         },
         one, "Неподвижная точка (0, 0)\nИнвариантные прямые через неё: y = 0 и x = 0"},
        {"scale along OP", [] { return Pressed({Scale(2, R)}); }, fixedLine,
         "Прямая неподвижных точек: y = −0.5·x\nКаждая прямая вдоль (0.447214, 0.894427) переходит в себя"},
        {"shear along X", [] { return Pressed({Shear(0, R)}); }, fixedLine,
         "Прямая неподвижных точек: y = 0\nКаждая прямая вдоль X переходит в себя"},
        {"shear along Y", [] { return Pressed({Shear(1, L)}); }, fixedLine,
         "Прямая неподвижных точек: x = 0\nКаждая прямая вдоль Y переходит в себя"},
        {"shear along OP", [] { return Pressed({Shear(2, R)}); }, fixedLine,
         "Прямая неподвижных точек: y = 2·x\nКаждая прямая вдоль (0.447214, 0.894427) переходит в себя"},
        {"shear along the edge y = x + 1", [] { return Pressed({Shear(3, R)}); }, fixedLine,
         "Прямая неподвижных точек: y = x + 1\nКаждая прямая вдоль (0.707107, 0.707107) переходит в себя"},
        {"reflection in the Y axis", [] { return Pressed({Mirror(0)}); }, fixedLine,
         "Прямая неподвижных точек: x = 0\nКаждая прямая вдоль X переходит в себя"},
        {"reflection in a point", [] { return Pressed({Mirror(1)}); }, one,
         "Неподвижная точка (1, 2)\n" + allThrough},
        {"reflection in OP", [] { return Pressed({Mirror(2)}); }, fixedLine,
         "Прямая неподвижных точек: y = 2·x\nКаждая прямая вдоль (0.894427, −0.447214) переходит в себя"},
        {"reflection in a line off the origin", [] { return Pressed({Mirror(3)}); }, fixedLine,
         "Прямая неподвижных точек: y = x + 1\nКаждая прямая вдоль (0.707107, −0.707107) переходит в себя"},
        {"glide reflection",
         [] {
             // Edge 2 lies on y = 1. Mirroring in it and then moving along it leaves the line in
             // place but no point on it, and the other points change sides.
             return Pressed({Mirror(3, P, 1, 2), Move(0, R)});
         },
         TInvariantsKind::NoFixedPoint, "Неподвижных точек нет; инвариантная прямая: y = 1"},
        {"shear and a move across",
         [] {
             // Each line along X goes to another one 0.2 higher, and X is the only direction the
             // shear keeps, so no line is left to show.
             return Pressed({Shear(0, R), Move(1, R)});
         },
         TInvariantsKind::NoFixedPoint, "Неподвижных точек и инвариантных прямых нет"},
        {"rotation about P, then a scale along X",
         [] {
             return Pressed({Turn(1, 30), Scale(0, R)});
         },
         one, "Неподвижная точка (1.11111, 2.41467)\n" + complex},
        {"scale along X, then a shear along Y",
         [] {
             // With a factor of 1.25 and a step of 0.1, which the expected words fit, the linear
             // rows are (1.25, 0.125) and (0, 1). The direction (1, m) is kept when 0.125 + m =
             // 1.25·m, so m = 0.5 and the vector is (2, 1)/√5.
             return Pressed({Scale(0, R), Shear(1, R)});
         },
         fixedLine,
         "Прямая неподвижных точек: x = 0\nКаждая прямая вдоль (0.894427, 0.447214) переходит в себя"},
        {"scales along X and Y, then a shear along Y",
         [] {
             // The same reckoning with 0.8 as the last linear cell: 0.125 + 0.8·m = 1.25·m gives m
             // = 0.277778.
             return Pressed({Scale(0, R), Scale(1, L), Shear(1, R)});
         },
         one, "Неподвижная точка (0, 0)\nИнвариантные прямые через неё: y = 0.277778·x и x = 0"},
        {"scale about P along X and Y, then a half turn",
         [] {
             // The presses take x to 2 − 0.8·x and y to 4 − y, so the point is x = 2/1.8 =
             // 1.11111, y = 2. The eigenvalues −0.8 and −1 differ, which leaves two lines through
             // it and not all.
             return Pressed({Scale(0, L), Turn(1, 180)});
         },
         one, "Неподвижная точка (1.11111, 2)\nИнвариантные прямые через неё: x = 1.11111 и y = 2"},
        {"singular: onto a line", [] { return Rows(0.1, 0.2, 0, 0.3, 0.6, 0, 0, 0, 1); },
         TInvariantsKind::Collapse, "Определитель 0: плоскость сжимается в прямую y = 2·x"},
        {"singular: onto a point", [] { return Rows(0, 0, 0, 0, 0, 0, 1, 2, 1); }, TInvariantsKind::Collapse,
         "Определитель 0: плоскость сжимается в точку (1, 2)"},
        {"projective", [] { return Rows(1, 0, 0.5, 0, 1, 0, 0, 0, 1); }, TInvariantsKind::Projective,
         "Проективное преобразование: неподвижные точки не показаны"},
        // Near-kinds, judged as the words judge them.
        {"a turn of 1E−12 rad", [] { return RotationMatrix(1e-12); }, every,
         "Тождественное преобразование (с точностью до округления): каждая точка неподвижна"},
        {"a turn of 1E−12 rad about (1E6, 0)",
         [] {
             return Pressed({[] {
                 // The linear part is the identity but for rounding, yet the far centre turns the
                 // angle into a move of 1E6 × 1E-12 = 1E-6, so the kind is a translation.
                 return RotationPlan(1, 1e-12 * 180 / 3.141592653589793, Inputs({1e6, 0}));
             }});
         },
         TInvariantsKind::Translation,
         "Перенос на (0, −1E−6): неподвижных точек нет\nКаждая прямая вдоль Y переходит в себя; показана "
         "прямая "
         "через образ начала координат (0, −1E−6): x = 0"},
        {"a turn of 1E−8 rad", [] { return RotationMatrix(1e-8); }, one,
         "Неподвижная точка (0, 0)\n" + complex},
        {"diag(1 + 1E−8, 1)", [] { return Rows(1 + 1e-8, 0, 0, 0, 1, 0, 0, 0, 1); }, fixedLine,
         "Прямая неподвижных точек: x = 0\nКаждая прямая вдоль X переходит в себя"},
        {"a shear of 40000 typed into M21", [] { return Rows(1, 0, 0, 40000, 1, 0, 0, 0, 1); }, fixedLine,
         "Прямая неподвижных точек: y = 0\nКаждая прямая вдоль X переходит в себя"},
        {"diag(1E300, 1E−300)", [] { return Rows(1e300, 0, 0, 0, 1e-300, 0, 0, 0, 1); }, one,
         "Неподвижная точка (0, 0)\nИнвариантные прямые через неё: y = 0 и x = 0"},
        {"(1 + 1E−7)·I with a translation", [] { return Rows(1 + 1e-7, 0, 0, 0, 1 + 1e-7, 0, -10, 0, 1); },
         one, "Неподвижная точка (1E8, 0)\n" + allThrough},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TMatrix M = c.Matrix();
        const TMatrixInvariants inv = MatrixInvariants(M);
        EXPECT_EQ(inv.Kind, c.Kind);
        EXPECT_EQ(Joined(inv), c.Words);
        EXPECT_TRUE(Keeps(M, inv));
        EXPECT_TRUE(AgreesWithWords(M, inv));
        EXPECT_TRUE(AreaIsDeterminant(M, UnitSquareImage(M)));
        // Complex eigenvalues give no line, and the legend says so.
        EXPECT_EQ(inv.ComplexEigenvalues, c.Words.find(complex) != std::string::npos);
        if (inv.ComplexEigenvalues) {
            EXPECT_TRUE(inv.Lines.empty());
        }
    }
}

// Random products of the five commands' presses, some of them repeated many
// times so that scales grow large and tiny: every claim holds and agrees with
// the words.
TEST_F(MatrixInvariantsTest, RandomProductsOfPresses)
{
    SetFigure({{1, 2}, {-0.5, 1}, {2, -1}}, {{2, 1}, {3, 2}});
    // A fixed seed gives the same engine output on each run, though the distributions may draw
    // differently from one standard library to another.
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> command(0, 4);
    std::uniform_int_distribution<int> mode(0, 3);
    std::uniform_int_distribution<int> count(1, 6);
    std::uniform_int_distribution<int> repeat(1, 40);
    std::uniform_int_distribution<int> degrees(-12, 12);
    std::uniform_real_distribution<double> coordinate(-3, 3);
    std::bernoulli_distribution right(0.5);
    // One press in five, on average, is repeated 1 to 40 times; 40 scales by 1.25 multiply to
    // about 7500.
    std::bernoulli_distribution long_run(0.2);
    // Indexed by the value of TInvariantsKind, so the size has to cover the largest one; a new
    // kind means a longer array.
    int kinds[7] = {};
    for (int trial = 0; trial < 3000; ++trial) {
        CurrentMatrix = IdentityMatrix;
        UpdateAll();
        const int presses = count(random);
        for (int i = 0; i < presses; ++i) {
            // All that is random about a press is drawn before the repeats, so the repeats are the
            // same press.
            const TPoint p{coordinate(random), coordinate(random)};
            const TButtonSide side = right(random) ? TButtonSide::Right : TButtonSide::Left;
            const int m = mode(random);
            const int times = long_run(random) ? repeat(random) : 1;
            const int kind = command(random);
            const int turn = degrees(random) * 15;
            for (int k = 0; k < times; ++k) {
                TCommandPlan plan;
                switch (kind) {
                case 0:
                    plan = TranslationPlan(m, TranslationStep(side), Inputs(p, 1, 1));
                    break;
                case 1:
                    plan = ScalingPlan(m, ScaleFactor(side), Inputs(p, 1, 1));
                    break;
                case 2:
                    plan = ShearPlan(m, ShearStep(side), Inputs(p, 1, 1));
                    break;
                case 3:
                    plan = ReflectionPlan(m, Inputs(p, 2, 2));
                    break;
                default:
                    // Folds mode 3 into 0, as turns are asked for in modes 0 to 2 only; mode 0
                    // thus comes up twice as often.
                    plan = RotationPlan(m % 3, turn, Inputs(p, 3, 1));
                    break;
                }
                ExecutePlan(plan);
                UpdateAll();
            }
        }
        const TMatrix M = CurrentMatrix;
        SCOPED_TRACE(::testing::PrintToString(M));
        const TMatrixInvariants inv = MatrixInvariants(M);
        ++kinds[static_cast<int>(inv.Kind)];
        // ASSERT ends the test at the first bad matrix, which the trace prints, instead of failing
        // through the rest of the 3000 trials.
        ASSERT_TRUE(Keeps(M, inv));
        ASSERT_TRUE(AgreesWithWords(M, inv));
        ASSERT_TRUE(AreaIsDeterminant(M, UnitSquareImage(M)));
    }
    // The products reach every kind an affine product of presses can have.
    for (const TInvariantsKind k :
         {TInvariantsKind::EveryPointFixed, TInvariantsKind::Translation, TInvariantsKind::OneFixedPoint,
          TInvariantsKind::LineOfFixedPoints, TInvariantsKind::NoFixedPoint})
        EXPECT_GT(kinds[static_cast<int>(k)], 0) << static_cast<int>(k);
}

TEST_F(MatrixInvariantsTest, UnitSquareImage)
{
    struct Row {
        const char* Name;
        TMatrix Matrix;
        TAreaSign Sign;
        std::string AreaText;
        std::string Words;
    };
    const std::string square = "Образ единичного квадрата: ";
    // e₁ and e₂ go to the first two rows of the linear part, without the translation: the mirror
    // case moves by (1, 1) and still has e₁ → (−2, 0). Its area is −2 × 1.5 = −3.
    const Row rows[] = {
        {"identity", IdentityMatrix, TAreaSign::Positive, "Определитель 1",
         square + "площадь со знаком 1 (определитель), ориентация сохраняется; e₁ → (1, 0), e₂ → (0, 1)"},
        {"a mirror and a scale", Rows(-2, 0, 0, 0, 1.5, 0, 1, 1, 1), TAreaSign::Negative, "Определитель −3",
         square +
             "площадь со знаком −3 (определитель), ориентация меняется на зеркальную; e₁ → (−2, 0), e₂ → "
             "(0, 1.5)"},
        {"singular", Rows(0.1, 0.2, 0, 0.3, 0.6, 0, 0, 0, 1), TAreaSign::Zero, "Определитель 0",
         square + "площадь 0 (определитель 0), квадрат сжат в отрезок; e₁ → (0.1, 0.2), e₂ → (0.3, 0.6)"},
        {"zero", Rows(0, 0, 0, 0, 0, 0, 1, 2, 1), TAreaSign::Zero, "Определитель 0",
         square + "площадь 0 (определитель 0), квадрат сжат в точку; e₁ → (0, 0), e₂ → (0, 0)"},
        // Determinant 1 + 2.4E−15 of cells 35873.2 and 2.78759E−5: no rounding hides it.
        {"diag(1E5, 1E−5)", Rows(1e5, 0, 0, 0, 1e-5, 0, 0, 0, 1), TAreaSign::Positive, "Определитель 1",
         square +
             "площадь со знаком 1 (определитель), ориентация сохраняется; e₁ → (100000, 0), e₂ → (0, 1E−5)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const TUnitSquareImage image = UnitSquareImage(row.Matrix);
        EXPECT_TRUE(image.Drawable);
        EXPECT_TRUE(image.Affine);
        EXPECT_EQ(image.Sign, row.Sign);
        EXPECT_EQ(image.AreaText, row.AreaText);
        EXPECT_EQ(image.Words, row.Words);
        EXPECT_TRUE(AreaIsDeterminant(row.Matrix, image));
    }

    // The third column 0.5, 0, 1 makes W vary over the square, so the linear determinant no longer
    // gives its area.
    const TUnitSquareImage projective = UnitSquareImage(Rows(1, 0, 0.5, 0, 1, 0, 0, 0, 1));
    EXPECT_FALSE(projective.Affine);
    EXPECT_TRUE(projective.AreaText.empty());
    EXPECT_EQ(projective.Words,
              "Образ единичного квадрата при проективном преобразовании: площадь не указана");
    // Each cell fits a double, but the corner (1, 0) goes to x = 1E308 + 1E308, which does not.
    EXPECT_FALSE(UnitSquareImage(Rows(1e308, 0, 0, 0, 1, 0, 1e308, 0, 1)).Drawable);
}

// The square's corners are those of a figure with these vertices: the bits
// ApplyMatrix gives, for affine and projective matrices alike.
TEST_F(MatrixInvariantsTest, SquareCornersAreTheFiguresOwn)
{
    SetFigure({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {});
    // The last matrix has W = x, so the corners (0, 0) and (0, 1) get W = 0. The square has to
    // treat them as ApplyMatrix does.
    for (const TMatrix& M : {Irregular(), Rows(0.3, -1.7, 0.25, 2.1, 0.9, -0.5, 0.7, 1.3, 1.1),
                             Rows(1, 0, 1, 0, 1, 0, -1, 0, 0)}) {
        SCOPED_TRACE(::testing::PrintToString(M));
        std::vector<TVertex> transformed(4);
        ApplyMatrix(SourceVertices, M, transformed);
        const TUnitSquareImage image = UnitSquareImage(M);
        ASSERT_TRUE(image.Drawable);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(static_cast<double>(image.Corners[i].X), transformed[i].X) << i;
            EXPECT_EQ(static_cast<double>(image.Corners[i].Y), transformed[i].Y) << i;
        }
    }
}

TEST(MatrixHorizon, PointsOfTheHorizonGetWZero)
{
    struct Row {
        const char* Name;
        TMatrix Matrix;
        bool HasLine;
        std::string Words;
    };
    // The third column alone decides: its cells 1, −2, 3 mean W = x − 2·y + 3, which is zero on y
    // = 0.5·x + 1.5. With no x or y term there is no line, and the words tell a constant 2 from 0.
    const Row rows[] = {
        {"affine", Irregular(), false, ""},
        {"W' = 0.5·x + 1", Rows(1, 0, 0.5, 0, 1, 0, 0, 0, 1), true,
         "Горизонт (точки, у которых W становится 0): x = −2"},
        {"W' = x − 2·y + 3", Rows(1, 0, 1, 0, 1, -2, 0, 0, 3), true,
         "Горизонт (точки, у которых W становится 0): y = 0.5·x + 1.5"},
        {"W' = 2", Rows(1, 0, 0, 0, 1, 0, 0, 0, 2), false, "Горизонта нет: у всех точек W = 2"},
        {"W' = 0", Rows(1, 0, 0, 0, 1, 0, 0, 0, 0), false,
         "У всех точек W становится 0: вся плоскость уходит на горизонт"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const THorizon horizon = MatrixHorizon(row.Matrix);
        EXPECT_EQ(horizon.Words, row.Words);
        ASSERT_EQ(horizon.Line.has_value(), row.HasLine);
        if (!horizon.Line)
            continue;
        const TPlanePoint foot = Foot(*horizon.Line);
        for (const TPlanePoint p : {foot, Along(*horizon.Line, foot, 5), Along(*horizon.Line, foot, -3)}) {
            const TMatrix& M = row.Matrix;
            const Real w = p.X * M(0, 2) + p.Y * M(1, 2) + M(2, 2);
            // Share is used as it is, because the cells and the points are a few units in size.
            EXPECT_LE(std::fabs(w), Share);
        }
    }
}

TEST(PointPOverlay, LineOPAsTheCommandsTakeIt)
{
    struct Row {
        TPoint P;
        std::string Words;
    };
    // P at the origin gives no direction, and the commands then take the Y axis. For (−1E308,
    // 1E308) the squared length is past the range of a double, yet the slope must come out as −1.
    const Row rows[] = {
        {{1, 2}, "P = (1, 2), прямая ОP: y = 2·x"},
        {{-3, 0}, "P = (−3, 0), прямая ОP: y = 0"},
        {{0, 0.5}, "P = (0, 0.5), прямая ОP: x = 0"},
        {{0, 0}, "P = (0, 0), прямая ОP, как её берут команды: x = 0"},
        {{-1e308, 1e308}, "P = (−1E308, 1E308), прямая ОP: y = −x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Words);
        const TPointP p = PointPOverlay(row.P);
        EXPECT_EQ(p.Words, row.Words);
        EXPECT_EQ(p.Label, "P");
        // Exact, since the line has to pass through the origin itself, which needs an Offset of 0.
        EXPECT_EQ(DistanceFromLine(p.LineOP, {0, 0}), 0.0L);
        EXPECT_LE(DistanceFromLine(p.LineOP, p.Point), Share * Size(p.Point));
    }
}

}  // namespace
