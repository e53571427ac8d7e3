#pragma once

#include <cmath>

// The plane's points and directions. Two types, for two kinds of number:
//
// - TPoint holds doubles: what the window reads (P), what a factor of a step
//   holds and what the motion's road stores. Its coordinates are cells of
//   matrices that the history replays bit for bit, so they are the model's
//   own doubles, never widened.
// - TPlanePoint holds long doubles: what the texts and the overlays work out
//   from a matrix (a fixed point, an invariant direction, a corner's image).
//   Such a point may lie beyond the doubles, and its products must not
//   overflow on the way.
//
// A direction has length 1, or is the default of its type.

// A point or a direction of the model; the default direction is (0, 1).
struct TPoint {
    double X = 0.0;
    double Y = 0.0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A point or a direction worked out from a matrix.
struct TPlanePoint {
    long double X = 0.0L;
    long double Y = 0.0L;
};

inline long double Dot(TPlanePoint u, TPlanePoint v)
{
    return u.X * v.X + u.Y * v.Y;
}

// v scaled to length 1; v is not (0, 0).
inline TPlanePoint Unit(TPlanePoint v)
{
    const long double length = std::hypot(v.X, v.Y);
    return {v.X / length, v.Y / length};
}
