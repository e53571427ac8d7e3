#include "view/line_clip.h"

namespace {

// Narrows [t0, t1] to where p·t ≤ q holds, noting side as the boundary that
// set an end; false when nothing is left.
bool CutAt(long double p, long double q, long double& t0, long double& t1, int side, int& side0, int& side1)
{
    if (p == 0.0L)
        return q >= 0.0L;
    const long double t = q / p;
    if (p < 0.0L) {
        if (t > t1)
            return false;
        if (t > t0) {
            t0 = t;
            side0 = side;
        }
    } else {
        if (t < t0)
            return false;
        if (t < t1) {
            t1 = t;
            side1 = side;
        }
    }
    return true;
}

}  // namespace

bool ClipToBox(long double ax, long double ay, long double dx, long double dy, long double left,
               long double top, long double right, long double bottom, long double& t0, long double& t1,
               int& side0, int& side1)
{
    return CutAt(-dx, ax - left, t0, t1, 1, side0, side1) && CutAt(dx, right - ax, t0, t1, 2, side0, side1) &&
           CutAt(-dy, ay - top, t0, t1, 3, side0, side1) && CutAt(dy, bottom - ay, t0, t1, 4, side0, side1);
}
