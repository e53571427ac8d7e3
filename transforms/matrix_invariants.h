#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "geometry/matrix.h"
#include "geometry/point.h"

// What a matrix leaves in place and where it takes the unit square, for what
// the picture draws on request: the fixed point and the invariant lines, the
// unit square and the basis with their images, the horizon, the point P and
// the line OP. Points are row vectors, p' = p × M (geometry/matrix.h), so an
// invariant direction v satisfies v × L = λ·v for the linear part L.
//
// Each matrix is judged by the rounding rules of the matrix in words
// (matrix_description.h, both read it through matrix_reading.h): a matrix
// that the words call the identity, or the identity within rounding, keeps
// every point; one whose linear part they call the identity is a
// translation; one whose determinant is within its own rounding presses the
// plane onto a line or a point; an eigenvalue is 1 within the rounding of
// what it is computed from, as a kept scale of the words is. Coordinates are
// long double: a fixed point may lie beyond the doubles.

// The line Normal·p = Offset, Normal of length 1, and its school form
// ("y = 2·x", "x = 1"). Its direction is Normal turned by +90°.
struct TPlaneLine {
    TPlanePoint Normal{0.0L, 1.0L};
    long double Offset = 0.0L;
    std::string Text;
};

TPlanePoint LineDirection(const TPlaneLine& line);

enum class TLineRole {
    Invariant,    // mapped onto itself, its points moving along it: dashed
    FixedPoints,  // every point of it stays in place: solid
    Image,        // what a singular matrix presses the whole plane onto
};

struct TInvariantLine {
    TPlaneLine Line;
    TLineRole Role = TLineRole::Invariant;
};

enum class TInvariantsKind {
    EveryPointFixed,    // the identity, or the identity within rounding: nothing drawn
    Translation,        // no fixed point; the lines along it are invariant, Lines holds the one
                        // through the image of the origin
    OneFixedPoint,      // Point; Lines are the invariant lines through it (none for complex
                        // eigenvalues, none drawn when every line through it is invariant)
    LineOfFixedPoints,  // Lines holds it; the lines of one other direction are invariant too
    NoFixedPoint,       // not a translation: Lines holds the one invariant line, if any
    Collapse,           // singular: Lines holds the image line, or Point is the image point
    Projective,         // not drawn here; the horizon is
};

// What a line of the legend's words names on the picture: nothing drawn,
// the point, or the lines (all of one role).
enum class TWordsMark { None, Point, Lines };

struct TWords {
    std::string Text;
    TWordsMark Mark = TWordsMark::None;

    friend bool operator==(const TWords&, const TWords&) = default;
};

struct TMatrixInvariants {
    TInvariantsKind Kind = TInvariantsKind::EveryPointFixed;
    std::optional<TPlanePoint> Point;
    std::vector<TInvariantLine> Lines;
    bool EveryLineThroughPoint = false;  // a uniform scale, a point reflection
    bool ComplexEigenvalues = false;     // a turn that is not 0° or 180°: no invariant direction
    // "Неподвижная точка (1, 2)" for a fixed point (the picture adds where it
    // lies); empty for the other kinds.
    std::string PointWords;
    // The rest of what the legend says, one line each, in the words of the
    // matrix's tooltip.
    std::vector<TWords> Words;
};

TMatrixInvariants MatrixInvariants(const TMatrix& M);

// The unit square (0, 0), (1, 0), (1, 1), (0, 1) and the basis e₁, e₂ from the
// origin, and their images: the corners transformed as a figure's vertices
// are (ApplyMatrix's arithmetic, in double), so the image lies where a figure
// with these vertices is drawn. The basis images are the arrows from the image
// of (0, 0) to those of (1, 0) and (0, 1).
enum class TAreaSign { Positive, Negative, Zero };

struct TUnitSquareImage {
    std::array<TPlanePoint, 4> Corners{};  // images of (0, 0), (1, 0), (1, 1), (0, 1)
    bool Drawable = false;                 // every corner transformed to finite coordinates
    bool Affine = true;                    // false: projective, and no area is claimed
    long double Determinant = 0.0L;        // of the linear part: the image's signed area
    TAreaSign Sign = TAreaSign::Zero;      // Zero when the determinant is within its rounding
    std::string AreaText;                  // written beside the image: "Определитель 2"
    std::string Words;                     // the legend's line
};

TUnitSquareImage UnitSquareImage(const TMatrix& M);

// The horizon of a projective matrix: the points whose W becomes 0.
struct THorizon {
    std::optional<TPlaneLine> Line;
    std::string Words;  // the legend's line; empty for an affine matrix
};

THorizon MatrixHorizon(const TMatrix& M);

// The point P as the commands read it, and the line OP through the origin
// along OPDirection(P) (the Y axis when P is the origin, as the commands take
// it).
struct TPointP {
    TPlanePoint Point;
    TPlaneLine LineOP;
    std::string Label;  // beside the point: "P"
    std::string Words;  // the legend's line
};

TPointP PointPOverlay(TPoint P);
