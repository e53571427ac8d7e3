#pragma once

// The part of the line a + t·d, t in [t0, t1], that lies in the box
// [left, right] × [top, bottom] (Liang–Barsky), in long double; false when
// nothing of it does. side0 and side1 say which boundary last narrowed t0 and
// t1 (0 none, 1 left, 2 right, 3 top, 4 bottom), so that a cut end can be put
// on that boundary exactly.
bool ClipToBox(long double ax, long double ay, long double dx, long double dy, long double left,
               long double top, long double right, long double bottom, long double& t0, long double& t1,
               int& side0, int& side1);

// The same, where the boundaries that cut do not matter.
inline bool ClipToBox(long double ax, long double ay, long double dx, long double dy, long double left,
                      long double top, long double right, long double bottom, long double& t0,
                      long double& t1)
{
    int side0 = 0;
    int side1 = 0;
    return ClipToBox(ax, ay, dx, dy, left, top, right, bottom, t0, t1, side0, side1);
}
