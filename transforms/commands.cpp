#include "transforms/commands.h"

#include "geometry/fp_checks.h"

namespace {

TPress Pressed(TCommandKind command, int mode, double amount)
{
    TPress press;
    press.Command = command;
    press.Mode = mode;
    press.Amount = amount;
    return press;
}

TCommandPlan Planned(const TPress& press, const TFactorKind& core, const TFrame& frame)
{
    return TCommandPlan{press, PlacedFactors(core, frame), true};
}

// A mode outside the group composes nothing and still refreshes.
TCommandPlan Nothing(const TPress& press)
{
    return TCommandPlan{press, TFactorList{}, true};
}

TFrame EdgeFrame(const TEdgeFrame& edge)
{
    return AlongEdgeFrame(edge.A, edge.U);
}

// Translation, scaling and shear share their modes: the X case and the Y case
// along the axes; along OP and along an edge the direction is turned onto the
// Y axis and the Y case applied there.
TCommandPlan AxisCommandPlan(TPress press, const TFactorKind& xCase, const TFactorKind& yCase,
                             const TCommandInputs& inputs)
{
    switch (press.Mode) {
    case 0:
        return Planned(press, xCase, StandardFrame());
    case 1:
        return Planned(press, yCase, StandardFrame());
    case 2:
        press.ReadP = true;
        press.P = inputs.PointP();
        return Planned(press, yCase, AlongDirectionFrame(OPDirection(press.P)));
    case 3:
        press.Number = inputs.CurrentEdgeNumber();
        return Planned(press, yCase, EdgeFrame(EdgeDirection(press.Number)));
    default:
        return Nothing(press);
    }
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

double RotationDegrees(std::int32_t degrees, TButtonSide side)
{
    const auto d = static_cast<double>(degrees);
    return side == TButtonSide::Right ? -d : d;
}

double RotationAngle(std::int32_t degrees, TButtonSide side)
{
    // The angle of the rotation factor the press makes: negating the degrees
    // first gives exactly the negated angle.
    return RotationRadians(TRotationFactor{RotationDegrees(degrees, side)});
}

TCommandPlan TranslationPlan(int mode, double step, const TCommandInputs& inputs)
{
    return AxisCommandPlan(Pressed(TCommandKind::Translation, mode, step), TTranslationFactor{{step, 0.0}},
                           TTranslationFactor{{0.0, step}}, inputs);
}

TCommandPlan ScalingPlan(int mode, double factor, const TCommandInputs& inputs)
{
    return AxisCommandPlan(Pressed(TCommandKind::Scaling, mode, factor), TScalingFactor{TAxis::X, factor},
                           TScalingFactor{TAxis::Y, factor}, inputs);
}

TCommandPlan ShearPlan(int mode, double step, const TCommandInputs& inputs)
{
    return AxisCommandPlan(Pressed(TCommandKind::Shear, mode, step), TShearFactor{TAxis::X, step},
                           TShearFactor{TAxis::Y, step}, inputs);
}

TCommandPlan ReflectionPlan(int mode, const TCommandInputs& inputs)
{
    TPress press = Pressed(TCommandKind::Reflection, mode, 0.0);
    const TReflectionFactor inYAxis{TMirror::YAxis};
    switch (mode) {
    case 0:
        return Planned(press, inYAxis, StandardFrame());
    case 1:
        press.Number = inputs.CurrentVertexNumber();
        return Planned(press, TReflectionFactor{TMirror::Origin}, AboutPointFrame(VertexPoint(press.Number)));
    case 2: {
        // A mirror line needs a direction: with P at the origin there is none,
        // and the press does nothing at all, not even a refresh.
        press.ReadP = true;
        press.P = inputs.PointP();
        if (CheckedLength(press.P.X, press.P.Y) == 0.0) {
            TCommandPlan silent = Nothing(press);
            silent.EndsWithUpdateAll = false;
            return silent;
        }
        return Planned(press, inYAxis, AlongDirectionFrame(OPDirection(press.P)));
    }
    case 3:
        press.Number = inputs.CurrentEdgeNumber();
        return Planned(press, inYAxis, EdgeFrame(EdgeDirection(press.Number)));
    default:
        return Nothing(press);
    }
}

TCommandPlan RotationPlan(int mode, double degrees, const TCommandInputs& inputs)
{
    TPress press = Pressed(TCommandKind::Rotation, mode, degrees);
    const TRotationFactor turn{degrees};
    switch (mode) {
    case 0:
        return Planned(press, turn, StandardFrame());
    case 1:
        press.ReadP = true;
        press.P = inputs.PointP();
        return Planned(press, turn, AboutPointFrame(press.P));
    case 2:
        press.Number = inputs.CurrentVertexNumber();
        return Planned(press, turn, AboutPointFrame(VertexPoint(press.Number)));
    default:
        return Nothing(press);
    }
}

bool ExecutePlan(const TCommandPlan& plan)
{
    ApplyFactors(plan.Factors);
    return plan.EndsWithUpdateAll;
}
