#pragma once

// A point or a direction in the plane. A direction has length 1, or is the
// default (0, 1).
struct TPoint {
    double X = 0.0;
    double Y = 0.0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};
