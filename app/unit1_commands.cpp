// The five transformation commands: each reads its mode and amount from the
// window, and makes the mode's plan a step (TStepRoutine).
#include <QLineEdit>

#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/unit1.h"
#include "geometry/model.h"
#include "geometry/number_text.h"
#include "transforms/commands.h"

namespace {

TButtonSide SideOf(QObject* sender, QObject* leftButton)
{
    return sender == leftButton ? TButtonSide::Left : TButtonSide::Right;
}

}  // namespace

TPoint TForm1::PointP() const
{
    // Edit1 is converted first; Edit2 is read only once Edit1 has converted.
    const double x = TextToFloat(Edit1->text().toStdString());
    const double y = TextToFloat(Edit2->text().toStdString());
    return {x, y};
}

TCommandInputs TForm1::CommandInputs() const
{
    return {
        [this] { return PointP(); },
        [this] { return static_cast<std::int32_t>(SE1->Value()); },
        [this] { return static_cast<std::int32_t>(SE2->Value()); },
    };
}

void TForm1::BitBtn4Click(QObject* Sender)
{
    const double step = TranslationStep(SideOf(Sender, BitBtn4));
    MakeStep(TCommandStep{TranslationPlan(RadioGroup1->ItemIndex(), step, CommandInputs())});
}

void TForm1::BitBtn6Click(QObject* Sender)
{
    const double factor = ScaleFactor(SideOf(Sender, BitBtn6));
    MakeStep(TCommandStep{ScalingPlan(RadioGroup2->ItemIndex(), factor, CommandInputs())});
}

void TForm1::BitBtn8Click(QObject* Sender)
{
    const double step = ShearStep(SideOf(Sender, BitBtn8));
    MakeStep(TCommandStep{ShearPlan(RadioGroup3->ItemIndex(), step, CommandInputs())});
}

void TForm1::BitBtn10Click(QObject*)
{
    // Both reflection buttons do the same thing.
    MakeStep(TCommandStep{ReflectionPlan(RadioGroup4->ItemIndex(), CommandInputs())});
}

void TForm1::BitBtn12Click(QObject* Sender)
{
    // BitBtn13 turns the other way.
    const double degrees =
        RotationDegrees(SE3->Value(), Sender == BitBtn13 ? TButtonSide::Right : TButtonSide::Left);
    MakeStep(TCommandStep{RotationPlan(RadioGroup5->ItemIndex(), degrees, CommandInputs())});
}
