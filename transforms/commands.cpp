#include "transforms/commands.h"

#include <cmath>
#include <numbers>

#include "geometry/fp_checks.h"

namespace {

TCommandDescription Described(TCommandKind command, int mode, double amount)
{
    TCommandDescription d;
    d.Command = command;
    d.Mode = mode;
    d.Amount = amount;
    return d;
}

// The plan of a described press: X placed by the description's frame, with
// the sequences of frames.h.
TCommandPlan PlanOf(const TCommandDescription& d, const TMatrix& X)
{
    TCommandPlan plan;
    plan.Description = d;
    switch (d.Frame) {
    case TFrameKind::None:
        break;
    case TFrameKind::Standard:
        plan.Matrices = {X};
        break;
    case TFrameKind::AboutPoint:
        plan.Matrices = AboutPointSequence(d.Point, X);
        break;
    case TFrameKind::AlongDirection:
        plan.Matrices = AlongDirectionSequence(d.U, X);
        break;
    case TFrameKind::AlongEdge:
        plan.Matrices = AlongEdgeSequence(d.Point, d.U, X);
        break;
    }
    return plan;
}

// Translation, scaling and shear share their modes: the X case and the Y case
// along the axes; along OP and along an edge the direction is turned onto the
// Y axis and the Y case applied there.
TCommandPlan AxisCommandPlan(TCommandDescription d, const TFactor& xCase, const TFactor& yCase,
                             const TCommandInputs& inputs)
{
    switch (d.Mode) {
    case 0:
        d.Frame = TFrameKind::Standard;
        d.X = xCase;
        break;
    case 1:
        d.Frame = TFrameKind::Standard;
        d.X = yCase;
        break;
    case 2:
        d.ReadP = true;
        d.P = inputs.PointP();
        d.U = OPDirection(d.P);
        d.Frame = TFrameKind::AlongDirection;
        d.X = yCase;
        break;
    case 3: {
        d.Number = inputs.CurrentEdgeNumber();
        const TEdgeFrame edge = EdgeDirection(d.Number);
        d.Point = edge.A;
        d.U = edge.U;
        d.Frame = TFrameKind::AlongEdge;
        d.X = yCase;
        break;
    }
    default:
        return PlanOf(d, IdentityMatrix);
    }
    return PlanOf(d, FactorMatrix(d.X));
}

}  // namespace

double TranslationStep(TButtonSide side)
{
    return side == TButtonSide::Left ? -0.2 : 0.2;
}

double ScaleFactor(TButtonSide side)
{
    return side == TButtonSide::Left ? 0.8 : 1.25;
}

double ShearStep(TButtonSide side)
{
    return side == TButtonSide::Left ? -0.1 : 0.1;
}

double RotationAngle(std::int32_t degrees, TButtonSide side)
{
    const double angle = (static_cast<double>(degrees) / 180.0) * std::numbers::pi;
    return side == TButtonSide::Right ? -angle : angle;
}

TMatrix ScaleXMatrix(double k)
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = k;
    return m;
}

TMatrix ScaleYMatrix(double k)
{
    TMatrix m = IdentityMatrix;
    m(1, 1) = k;
    return m;
}

TMatrix ShearXMatrix(double S)
{
    TMatrix m = IdentityMatrix;
    m(1, 0) = S;
    return m;
}

TMatrix ShearYMatrix(double S)
{
    TMatrix m = IdentityMatrix;
    m(0, 1) = S;
    return m;
}

TMatrix NegateXMatrix()
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = -1.0;
    return m;
}

TMatrix NegateXYMatrix()
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = -1.0;
    m(1, 1) = -1.0;
    return m;
}

TMatrix RotationMatrix(double c, double s)
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = c;
    m(0, 1) = s;
    m(1, 0) = -s;
    m(1, 1) = c;
    return m;
}

TMatrix RotationMatrix(double angle)
{
    return RotationMatrix(std::cos(angle), std::sin(angle));
}

TCommandPlan TranslationPlan(int mode, double step, const TCommandInputs& inputs)
{
    return AxisCommandPlan(Described(TCommandKind::Translation, mode, step),
                           {TFactorKind::Translation, step, 0.0}, {TFactorKind::Translation, 0.0, step},
                           inputs);
}

TCommandPlan ScalingPlan(int mode, double factor, const TCommandInputs& inputs)
{
    return AxisCommandPlan(Described(TCommandKind::Scaling, mode, factor), {TFactorKind::ScaleX, factor},
                           {TFactorKind::ScaleY, factor}, inputs);
}

TCommandPlan ShearPlan(int mode, double step, const TCommandInputs& inputs)
{
    return AxisCommandPlan(Described(TCommandKind::Shear, mode, step), {TFactorKind::ShearX, step},
                           {TFactorKind::ShearY, step}, inputs);
}

TCommandPlan ReflectionPlan(int mode, const TCommandInputs& inputs)
{
    TCommandDescription d = Described(TCommandKind::Reflection, mode, 0.0);
    switch (mode) {
    case 0:
        d.Frame = TFrameKind::Standard;
        d.X = {TFactorKind::NegateX};
        break;
    case 1:
        d.Number = inputs.CurrentVertexNumber();
        d.Point = VertexPoint(d.Number);
        d.Frame = TFrameKind::AboutPoint;
        d.X = {TFactorKind::NegateXY};
        break;
    case 2: {
        // A mirror line needs a direction: with P at the origin there is none,
        // and the press does nothing at all, not even a refresh.
        d.ReadP = true;
        d.P = inputs.PointP();
        const double length = CheckedLength(d.P.X, d.P.Y);
        if (length == 0.0) {
            TCommandPlan silent = PlanOf(d, IdentityMatrix);
            silent.EndsWithUpdateAll = false;
            return silent;
        }
        d.U = OPDirection(d.P);
        d.Frame = TFrameKind::AlongDirection;
        d.X = {TFactorKind::NegateX};
        break;
    }
    case 3: {
        d.Number = inputs.CurrentEdgeNumber();
        const TEdgeFrame edge = EdgeDirection(d.Number);
        d.Point = edge.A;
        d.U = edge.U;
        d.Frame = TFrameKind::AlongEdge;
        d.X = {TFactorKind::NegateX};
        break;
    }
    default:
        break;
    }
    return PlanOf(d, FactorMatrix(d.X));
}

TCommandPlan RotationPlan(int mode, double angle, const TCommandInputs& inputs)
{
    // The cosine and sine of the press, once, before the mode is looked at.
    const TMatrix R = RotationMatrix(angle);
    TCommandDescription d = Described(TCommandKind::Rotation, mode, angle);
    d.X = {TFactorKind::Rotation, angle};
    switch (mode) {
    case 0:
        d.Frame = TFrameKind::Standard;
        break;
    case 1:
        d.ReadP = true;
        d.P = inputs.PointP();
        d.Point = d.P;
        d.Frame = TFrameKind::AboutPoint;
        break;
    case 2:
        d.Number = inputs.CurrentVertexNumber();
        d.Point = VertexPoint(d.Number);
        d.Frame = TFrameKind::AboutPoint;
        break;
    default:
        break;
    }
    return PlanOf(d, R);
}

bool ExecutePlan(const TCommandPlan& plan)
{
    ComposeSequence(plan.Matrices);
    return plan.EndsWithUpdateAll;
}
