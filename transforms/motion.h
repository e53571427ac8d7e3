#pragma once

#include <variant>

#include "geometry/matrix.h"
#include "geometry/point.h"
#include "transforms/factors.h"

// How the picture gets from one state of CurrentMatrix to the next, so that a
// learner sees what a step does and not only where it ends.
//
// The rule. A step is a road from the matrix A before it to the matrix B after
// it; at time t from 0 to 1 the state is:
//
// - A press (a core factor placed in a frame): A × the frame factors before the
//   core × the core grown to t of its amount × the frame factors after it. The
//   frame stays whole, so the figure moves about the press's own pivot, axis
//   or line:
//     translation by v          the translation by t·v, a slide
//     scaling by k              the factor k^t, from 1 to k geometrically
//     shear by s                the shear t·s
//     rotation by d degrees     the turn by t·d degrees about its centre
//     reflection in a line      a fold: every distance to the mirror goes from d
//                               to −d through 0 as d·cos(πt), the plane turned
//                               over about the mirror, as seen from above
//     reflection in a point     the turn by 180·t degrees counter-clockwise
// - Any other change (a typed matrix, "Начальная", several steps at once) goes
//   by the change D with A × D = B. When D is affine and invertible, its linear
//   part is split as S × R, S a symmetric stretch and R a rotation (or, when D
//   mirrors, a mirror); the state is A × D(t), where D(t) stretches by S^t and
//   turns by t times R's angle (or folds over R's mirror), about D's fixed
//   point when it has one, and moves by t times whatever of D's translation no
//   fixed point accounts for (all of it for a translation). When A or D is
//   singular as far as rounding can tell, or D is projective, there is no road:
//   the picture changes at once.
// - t = 0 gives A and t = 1 gives B, bit for bit. An undone step plays its
//   road backwards (Backwards), a redone one forwards.
class TMotion {
public:
    // No road: From until the motion starts, then To at once.
    TMotion(const TMatrix& from, const TMatrix& to) : from_(from), to_(to) {}

    const TMatrix& From() const { return backwards_ ? to_ : from_; }
    const TMatrix& To() const { return backwards_ ? from_ : to_; }

    // Whether there is anything to see between From and To; false when the
    // picture changes at once.
    bool Moves() const { return !std::holds_alternative<std::monostate>(path_); }

    // The state at time t: exactly From for t ≤ 0 and exactly To for t ≥ 1;
    // To for every t > 0 when the motion does not move. Never raises an error:
    // a cell the arithmetic cannot hold comes out as an infinity or a NaN.
    TMatrix At(double t) const;

    // The same road the other way, from To to From.
    TMotion Backwards() const;

private:
    // A press's core in its frame: BeforeCore × core at t × AfterCore.
    struct TCorePath {
        TMatrix BeforeCore;
        TFactorKind Core;
        TMatrix AfterCore;
    };
    // A change A × D(t) with D(t) = stretch^t × turn (or fold) at t about
    // Centre, then t × Rest.
    struct TChangePath {
        TMatrix Start;                   // A
        double Stretch[2] = {1.0, 1.0};  // its factors along and across StretchAxis, > 0
        TPoint StretchAxis{1.0, 0.0};    // the direction the first one stretches
        bool Mirrors = false;            // a fold instead of a turn
        double Turn = 0.0;               // the rotation's angle in radians
        TPoint MirrorNormal{1.0, 0.0};   // the fold's mirror is the line across it
        TPoint Centre;                   // the fixed point, or the origin
        TPoint Rest;                     // the translation moved linearly
    };

    friend TMotion StepMotion(const TMatrix&, const TFactorList&, const TMatrix&);
    friend TMotion ChangeMotion(const TMatrix&, const TMatrix&);

    TMatrix from_;
    TMatrix to_;
    std::variant<std::monostate, TCorePath, TChangePath> path_;
    bool backwards_ = false;
};

// The road of a step from before to after: the press's own when the step is a
// core placed in a frame that composes before into after bit for bit, and
// ChangeMotion otherwise (a replacement, an empty list, or a list that does
// not lead from before to after).
TMotion StepMotion(const TMatrix& before, const TFactorList& step, const TMatrix& after);

// The road from one matrix to another by the change between them.
TMotion ChangeMotion(const TMatrix& before, const TMatrix& after);
