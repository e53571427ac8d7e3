// What the mouse finds in tooltips and context menus, by the keyboard and for
// screen readers: Shift+F1 shows the focused control's tooltip in a window
// of its own, Shift+F10 opens its context menu; the matrix panel and the
// picture describe what they show; every step is announced in one line.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "app/controls/announcer.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/controls/text_window.h"
#include "app/form1_texts.h"
#include "app/paint_box.h"
#include "app/save_task_texts.h"
#include "app/translated_text.h"
#include "app/unit1.h"
#include "geometry/model.h"
#include "history/matrix_tooltip.h"
#include "transforms/matrix_description.h"
#include "transforms/picture_words.h"
#include "transforms/step_announcement.h"

namespace {

// The explanation's window: as large as its text needs and near the control,
// as a tooltip would be, within the screen.
void PlaceNear(TextWindow& window, const QWidget& control, const QString& text)
{
    const QFontMetrics metrics(window.View()->font());
    constexpr int Width = 460;
    // The text wrapped as the view wraps it, with room for the view's frame,
    // its margins and the window's.
    constexpr int Margins = 60;
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, Width - Margins, 10000), Qt::TextWordWrap, text);
    const int height = std::clamp(wrapped.height() + Margins, 120, 480);
    window.resize(Width, height);
    // Under the control, else above it, else over its top left corner; the
    // window's frame is taken to be as wide as its owner's.
    const QWindow* owner = control.window()->windowHandle();
    const QSize outer = QSize(Width, height).grownBy(owner != nullptr ? owner->frameMargins() : QMargins());
    const QRect area = control.screen()->availableGeometry();
    const QPoint top = control.mapToGlobal(QPoint(0, 0));
    QPoint at(top.x(), top.y() + control.height());
    if (at.y() + outer.height() > area.bottom() + 1)
        at.setY(top.y() - outer.height() >= area.top() ? top.y() - outer.height() : top.y());
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    window.move(at);
}

}  // namespace

void TForm1::CreateExplanations()
{
    ExplainAction =
        WindowAction(Texts::ExplainCaption, {QKeySequence(Qt::SHIFT | Qt::Key_F1)}, &TForm1::ExplainClick);
    ContextMenuAction = WindowAction(Texts::ContextMenuCaption, {QKeySequence(Qt::SHIFT | Qt::Key_F10)},
                                     &TForm1::ContextMenuClick);

    MatrixAnnouncer = new Announcer(this);
    PaintBox1->SetDescriber([this] { return PictureDescription(); });
}

QString TForm1::ExplanationOf(const QWidget* control) const
{
    if (control == nullptr)
        return {};
    for (int i = 0; i < 9; ++i)
        if (control == MatrixEdits[i])
            return MatrixFieldTooltip(i / 3, i % 3);
    if (control == SG) {
        // The cell's tooltip is its exact value alone; here the cell is named.
        const QString exact = CoordinateHint(SG->Col(), SG->Row());
        QString table = Tr(Texts::TableExplained);
        if (exact.isEmpty())
            return table;
        const int column = SG->Col();
        const int row = SG->Row();
        const QString cell =
            Tr(Texts::CellExplained).arg(row).arg(SG->Cell(column, 0).trimmed(), CoordinateCell(column, row));
        return cell + u'\n' + Tr(Texts::ExactValue).arg(exact) + u'\n' + table;
    }
    if (control == PaintBox1)
        return PictureDescription();
    const QString explained = ControlExplanation(control);
    return explained.isEmpty() ? control->toolTip() : explained;
}

void TForm1::ExplainClick()
{
    QWidget* control = QApplication::focusWidget();
    const QString text = ExplanationOf(control);
    if (text.isEmpty())
        return;
    if (ExplanationWindow == nullptr) {
        ExplanationWindow = new TextWindow(QString(), this);
        Retranslated(ExplanationWindow, [this] {
            ExplanationWindow->SetTitle(Tr(Texts::ExplainCaption));
            // The explanation shown, in the language chosen.
            const QString words = ExplanationOf(explained_);
            if (!words.isEmpty()) {
                ExplanationWindow->SetText(words);
                ExplanationWindow->View()->setAccessibleDescription(words);
            }
        });
    }
    explained_ = control;
    ExplanationWindow->SetText(text);
    // A screen reader reads a text view's line at the caret, here the first;
    // as the view's description the whole text is read when it opens.
    ExplanationWindow->View()->setAccessibleDescription(text);
    PlaceNear(*ExplanationWindow, *control, text);
    ExplanationWindow->ShowAndFocus();
}

void TForm1::ContextMenuClick()
{
    // As the Menu key reaches a control: a context-menu event from the
    // keyboard, at the control's text cursor or its middle.
    QWidget* control = QApplication::focusWidget();
    if (control == nullptr || !control->isEnabled())
        return;
    const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &event);
}

QString TForm1::PictureDescription() const
{
    // The figures and the matrix first; what the picture's other layers
    // show (the drawing items' legend) follows, one part each. An empty part
    // is left out.
    QStringList parts;
    parts << QString::fromStdString(PictureWordsText(PictureFactsOf(SE1->Value(), SE2->Value())));
    // An open task's target, drawn beneath the figures.
    if (OpenTask() != nullptr)
        parts << Tr(SaveTaskTexts::TargetDescription);
    // The legend of what the picture draws on request, as its last paint
    // left it on the surface.
    parts << PaintBox1->accessibleDescription();
    parts.removeAll(QString());
    return parts.join(u'\n');
}

void TForm1::DescribeMatrixPanel()
{
    // The words are made once a matrix: the panel's description and the
    // announcement of a step both read them.
    if (describedMatrix_ && SameBits(*describedMatrix_, CurrentMatrix))
        return;
    Panel1->setAccessibleDescription(QString::fromStdString(MatrixDescriptionText(CurrentMatrix)));
    describedMatrix_ = CurrentMatrix;
}

void TForm1::AnnounceStep(const TMatrix& before)
{
    const std::string words = LastAction.Words();
    Say(SameBits(before, CurrentMatrix) ? UnchangedStepText(words)
                                        : StepAnnouncementText(TStepSense::Done, words, CurrentMatrix));
}

void TForm1::AnnounceHistoryMove(const THistoryChange& change)
{
    // One step back says the step taken back; one forward, the step done
    // again; a row farther away, the state reached.
    const std::size_t to = change.To;
    const std::size_t from = change.From;
    if (to + 1 == from)
        Say(StepAnnouncementText(TStepSense::Undone, History.State(from).Action.Words(), CurrentMatrix));
    else if (to == from + 1)
        Say(StepAnnouncementText(TStepSense::Redone, History.State(to).Action.Words(), CurrentMatrix));
    else
        Say(StateReachedText(History.StepNumber(to), History.State(to).Action.Words(), CurrentMatrix));
}

void TForm1::AnnounceStateReached(std::size_t state)
{
    const THistoryState& reached = History.State(state);
    Say(StateReachedText(History.StepNumber(state), reached.Action.Words(), reached.Matrix));
}

void TForm1::SayWhatActionsDo()
{
    const struct {
        QAction* action;
        const char* on;
        const char* off;
    } toggles[] = {
        {MotionAction, Texts::MotionOn, Texts::MotionOff},
        {InvariantsAction, Texts::InvariantsOn, Texts::InvariantsOff},
        {UnitSquareAction, Texts::UnitSquareOn, Texts::UnitSquareOff},
        {HorizonAction, Texts::HorizonOn, Texts::HorizonOff},
        {LabelsAction, Texts::LabelsOn, Texts::LabelsOff},
    };
    for (const auto& t : toggles)
        connect(t.action, &QAction::toggled, this,
                [this, on = t.on, off = t.off](bool checked) { Say(checked ? on : off); });
}

void TForm1::Say(const std::string& text)
{
    QString said = QString::fromStdString(text);
    if (!announcementTail_.isEmpty())
        said += u'\n' + std::exchange(announcementTail_, QString());
    MatrixAnnouncer->Say(said);
}

void TForm1::Say(const char* source)
{
    MatrixAnnouncer->Say(Tr(source));
}
