// Shift+F1 on a control without a tooltip of its own, or whose tooltip is
// only its name: what the control is for and, for the command buttons and
// their groups, what a press will do now, with the mode, the amount and the
// inputs as the press would read them.
#include <QLineEdit>
#include <QRadioButton>

#include <optional>
#include <utility>

#include "app/controls/error_report.h"
#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/form1_texts.h"
#include "app/translated_text.h"
#include "app/unit1.h"
#include "geometry/model.h"
#include "geometry/number_text.h"
#include "transforms/command_description.h"
#include "transforms/commands.h"
#include "transforms/press_preview.h"
#include "transforms/prose_number.h"

// Works out, without changing anything, what to tell the user about one control as the window
// stands now. ControlExplanation matches the control by its pointer; for a command button or an
// option group it asks PressExplanation, which gets a plan from PressPlanOf and turns it into
// text. PressPlanOf builds the plan from the same amounts, modes and input readers as the click
// handlers, but the plan is never passed to MakeStep. The explanation is true only while the two
// agree, so a change to a click handler's plan or button side belongs here too.
std::optional<TCommandPlan> TForm1::PressPlanOf(const QWidget* button) const
{
    const TCommandInputs inputs = CommandInputs();
    const auto side = [button](const QWidget* left) {
        return button == left ? TButtonSide::Left : TButtonSide::Right;
    };
    if (button == BitBtn4 || button == BitBtn5)
        return TranslationPlan(RadioGroup1->ItemIndex(), TranslationStep(side(BitBtn4)), inputs);
    if (button == BitBtn6 || button == BitBtn7)
        return ScalingPlan(RadioGroup2->ItemIndex(), ScaleFactor(side(BitBtn6)), inputs);
    if (button == BitBtn8 || button == BitBtn9)
        return ShearPlan(RadioGroup3->ItemIndex(), ShearStep(side(BitBtn8)), inputs);
    if (button == BitBtn10 || button == BitBtn11)
        return ReflectionPlan(RadioGroup4->ItemIndex(), inputs);
    if (button == BitBtn12 || button == BitBtn13)
        return RotationPlan(RadioGroup5->ItemIndex(), RotationDegrees(SE3->Value(), side(BitBtn12)), inputs);
    // Not a command button: PressExplanation turns this into an empty text.
    return std::nullopt;
}

QString TForm1::PressExplanation(const QWidget* button) const
{
    // Reading the inputs may fail (a field of P that is not a number); the
    // explanation then says why the press would not run, and shows no
    // message of its own.
    try {
        const std::optional<TCommandPlan> plan = PressPlanOf(button);
        if (!plan)
            return {};
        QString text = QString::fromStdString(PressPreviewText(*plan));
        // The chain of factors is a second line, left out when it is empty, so the text never ends
        // in a bare line break.
        const std::string factors = FactorChainText(plan->Factors);
        if (!factors.empty())
            text += u'\n' + Tr(Texts::ButtonFactorsExplained).arg(QString::fromStdString(factors));
        return text;
    } catch (...) {
        // CurrentExceptionMessage is given no exception, so it has to be called inside the
        // handler, while the exception is still the current one.
        return Tr(Texts::ButtonPlanUnread).arg(CurrentExceptionMessage());
    }
}

// The control must not be null, because its parent is asked for below. An empty result means there
// is nothing to say about it.
QString TForm1::ControlExplanation(const QWidget* control) const
{
    // Within each pair the left button comes first: the group texts below name the two by that
    // position.
    const std::pair<const OptionGroup*, std::pair<const QWidget*, const QWidget*>> groups[] = {
        {RadioGroup1, {BitBtn4, BitBtn5}},   {RadioGroup2, {BitBtn6, BitBtn7}},
        {RadioGroup3, {BitBtn8, BitBtn9}},   {RadioGroup4, {BitBtn10, BitBtn11}},
        {RadioGroup5, {BitBtn12, BitBtn13}},
    };
    for (const auto& [group, buttons] : groups) {
        const auto [left, right] = buttons;
        if (control == left || control == right) {
            return PressExplanation(control) + u'\n' + control->toolTip();
        }
        // An option has its group as parent and so gets the group's text. The arrow buttons lie
        // beside the groups on the panel, which is why they are compared by pointer above.
        if (control != group && control->parentWidget() != group)
            continue;
        // ItemIndex counts from 0 and the text from 1: the first of four options is given as 1 and
        // 4.
        const int chosen = group->ItemIndex();
        QString text = Tr(Texts::GroupExplained)
                           .arg(group->title(), group->Item(chosen).trimmed())
                           .arg(chosen + 1)
                           .arg(group->Count());
        // Reflection does the same from either button, so the left one's preview stands for both.
        if (group == RadioGroup4)
            return text + u'\n' + Tr(Texts::GroupBothButtons).arg(PressExplanation(left));
        return text + u'\n' + Tr(Texts::GroupLeftButton).arg(PressExplanation(left)) + u'\n' +
               Tr(Texts::GroupRightButton).arg(PressExplanation(right));
    }
    if (control == SE1 || control == SE2) {
        const int number = static_cast<const SpinField*>(control)->Value();
        // The fields stand at 0 until a figure gives them a range. Leaving here also keeps the
        // unsigned subtraction below from wrapping round to a huge index.
        if (number < 1)
            return Tr(Texts::NoFigureField).arg(control->accessibleName());
        // The field counts from 1 and the lists from 0, so vertex 3 is at index 2.
        const auto i = static_cast<std::size_t>(number) - 1;
        if (control == SE1) {
            const TVertex& v = CurrentVertices.at(i);
            return Tr(Texts::VertexFieldExplained)
                .arg(number)
                .arg(SE1->MaxValue())
                .arg(QString::fromStdString(ProsePoint(v.X, v.Y)));
        }
        // A and B go into the text as stored, without the shift that the index needed.
        return Tr(Texts::EdgeFieldExplained)
            .arg(number)
            .arg(SE2->MaxValue())
            .arg(Edges.at(i).A)
            .arg(Edges.at(i).B);
    }
    if (control == SE3)
        return Tr(Texts::AngleFieldExplained)
            .arg(SE3->Value())
            .arg(SE3->MinValue())
            .arg(SE3->MaxValue())
            .arg(SE3->Increment());
    if (control == Edit1 || control == Edit2) {
        const auto* field = static_cast<const QLineEdit*>(control);
        double value = 0.0;
        // The field asked about is tested first, so when both are unreadable the message names
        // this one. It also means that a failure of PointP below comes from the other field. The
        // converted value itself is not used.
        if (!TryTextToFloat(field->text().toStdString(), value))
            return Tr(Texts::PointFieldUnread).arg(field->accessibleName(), field->text());
        try {
            const TPoint P = PointP();
            return Tr(Texts::PointFieldExplained)
                .arg(field->accessibleName(), field->text(), QString::fromStdString(ProsePoint(P.X, P.Y)));
        } catch (...) {
            // The other field of P is not a number: it says so itself.
            const QLineEdit* other = field == Edit1 ? Edit2 : Edit1;
            // Both strings go into a single arg call, which replaces the markers in one pass, so a
            // "%1" typed into the field is shown as typed and not taken for a marker.
            return Tr(Texts::PointFieldUnread).arg(other->accessibleName(), other->text());
        }
    }
    if (control == BitBtn1)
        return Tr(Texts::BitBtn1Explained);
    if (control == BitBtn2)
        return Tr(Texts::BitBtn2Explained);
    if (control == BitBtn3)
        return Tr(Texts::BitBtn3Explained);
    return {};
}
