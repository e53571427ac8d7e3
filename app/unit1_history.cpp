// Undo, redo and the protocol of steps: the window's part is to ask the step
// routine for each change, to show what it did, and to bind the keys, the
// menu items and the protocol window.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <variant>

#include "app/form1_texts.h"
#include "app/protocol_file.h"
#include "app/protocol_window.h"
#include "app/save_dialog.h"
#include "app/translated_text.h"
#include "app/unit1.h"
#include "geometry/model.h"
#include "history/protocol_export.h"
#include "transforms/command_description.h"
#include "transforms/step_announcement.h"

void TForm1::CreateHistoryActions()
{
    // The window's own, so that the keys work wherever its focus is; the
    // protocol window adds them to itself too.
    const auto action = [this](const char* caption, const QList<QKeySequence>& keys,
                               void (TForm1::*handler)()) { return WindowAction(caption, keys, handler); };
    UndoAction = action(Texts::UndoCaption, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &TForm1::UndoClick);
    RedoAction = action(Texts::RedoCaption,
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                        &TForm1::RedoClick);
    ProtocolAction =
        action(Texts::ProtocolCaption, {QKeySequence(Qt::CTRL | Qt::Key_H)}, &TForm1::ProtocolClick);
    CopyProtocolLatexAction = action(Texts::CopyProtocolLatexCaption, {}, &TForm1::CopyProtocolLatexClick);
    SaveProtocolAction = action(Texts::SaveProtocolCaption, {}, &TForm1::SaveProtocolClick);
    // The same keys while undo or redo can do nothing: a disabled action
    // takes no key, so exactly one of each pair answers.
    const auto refusal = [this](const QAction* twin, const char* words) {
        auto* refusing = new QAction(this);
        Retranslated(this, [refusing, twin] { refusing->setText(twin->text()); });
        refusing->setShortcuts(twin->shortcuts());
        connect(refusing, &QAction::triggered, this, [this, words] { Say(words); });
        addAction(refusing);
        return refusing;
    };
    NothingToUndoAction = refusal(UndoAction, Texts::NothingToUndo);
    NothingToRedoAction = refusal(RedoAction, Texts::NothingToRedo);
    UndoAction->setEnabled(false);
    RedoAction->setEnabled(false);
}

void TForm1::LeaveUndoKeysToFields()
{
    // The spin fields are edit fields too.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->installEventFilter(this);
}

bool TForm1::IsUndoKeyForField(QObject* watched, QEvent* event) const
{
    if (event->type() != QEvent::ShortcutOverride || qobject_cast<QLineEdit*>(watched) == nullptr)
        return false;
    const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : {UndoAction, RedoAction, NothingToUndoAction, NothingToRedoAction})
        if (action->shortcuts().contains(key))
            return true;
    return false;
}

void TForm1::MakeStep(const TStep& step)
{
    RefuseStepByTask(step);
    const TStepResult result = Steps.Make(step);
    if (!result.Made) {
        // Nothing composed, nothing refreshed; only a screen reader hears why.
        if (const auto* press = std::get_if<TCommandStep>(&step))
            Say(UnchangedStepText(PressText(press->Plan)));
        return;
    }
    FollowHistory(result.Change, result.Road);
    // The task's verdict is said with the step, in the same announcement.
    announcementTail_ = FollowTask(result);
    if (result.Change.Kind == THistoryChange::TKind::Moved)
        AnnounceHistoryMove(result.Change);
    else
        AnnounceStep(result.Before);
}

void TForm1::FollowHistory(const THistoryChange& change, const std::optional<TMotion>& road)
{
    // A playback shows the states up to the current one; a new current state
    // ends it.
    EndPlayback();
    UndoAction->setEnabled(History.CanUndo());
    RedoAction->setEnabled(History.CanRedo());
    NothingToUndoAction->setEnabled(!History.CanUndo());
    NothingToRedoAction->setEnabled(!History.CanRedo());
    if (ProtocolWindow != nullptr)
        ProtocolWindow->Follow(change);
    FollowFigureInPointPairs();
    ShowMotion(road);
}

void TForm1::UndoClick()
{
    MakeStep(TUndoStep{});
}

void TForm1::RedoClick()
{
    MakeStep(TRedoStep{});
}

void TForm1::ChooseState(std::size_t state)
{
    MakeStep(TMoveToStep{state});
}

void TForm1::ProtocolClick()
{
    if (ProtocolWindow == nullptr) {
        ProtocolWindow = new TProtocolWindow(History, PlayProtocolAction, StopProtocolAction,
                                             CopyProtocolLatexAction, SaveProtocolAction, this);
        ProtocolWindow->addActions(
            {UndoAction, RedoAction, NothingToUndoAction, NothingToRedoAction, ProtocolAction});
        connect(ProtocolWindow, &TProtocolWindow::StateChosen, this,
                [this](std::size_t state) { Handle([&] { ChooseState(state); }); });
    }
    ProtocolWindow->ShowBesideOwner();
}

void TForm1::CopyProtocolLatexClick()
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(ProtocolLatexText(History, ProtocolNotation(), ProtocolTask())));
    Say(Texts::ProtocolLatexCopied);
}

void TForm1::SaveProtocolClick()
{
    QWidget* parent = this;
    if (ProtocolWindow != nullptr && ProtocolWindow->isVisible())
        parent = ProtocolWindow;
    const QString fileName = AskSaveFileName(
        parent, Tr(Texts::SaveProtocolTitle),
        {{Tr(Texts::LatexFilter), QStringLiteral("tex")}, {Tr(Texts::MarkdownFilter), QStringLiteral("md")}});
    if (!fileName.isEmpty())
        SaveProtocolTo(fileName);
}

void TForm1::SaveProtocolTo(const QString& fileName)
{
    SaveProtocol(fileName, History, ProtocolNotation(), ProtocolTask());
}
