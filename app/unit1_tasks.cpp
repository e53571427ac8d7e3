// "Задание": a task opened from a lesson file or the built-in list, judged
// after every step and on "Проверить", its hints, "Сначала", and the commands
// it does not allow disabled while it is open.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>

#include "app/controls/glyph_button.h"
#include "app/controls/open_dialog.h"
#include "app/language.h"
#include "app/task_progress.h"
#include "app/task_texts.h"
#include "app/task_window.h"
#include "app/translated_text.h"
#include "app/unit1.h"
#include "geometry/model.h"
#include "history/last_action.h"
#include "lesson/lesson_file.h"
#include "tasks/task_feedback.h"
#include "transforms/command_description.h"
#include "transforms/commands.h"

namespace {

QRect GlobalRect(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

std::string WindowLanguageCode()
{
    const TLanguage language = CurrentLanguage(*QCoreApplication::instance());
    for (const TLanguageName& name : LanguageNames)
        if (name.Language == language)
            return std::string(name.Code);
    // Reached only when LanguageNames has no entry for the current language.
    return "ru";
}

QString TextOf(const TTaskText& text)
{
    return QString::fromStdString(TextFor(text, WindowLanguageCode()));
}

// The task command a step uses; none for a step that is no command of a
// task's (an undo, a redo, a row chosen, a load).
std::optional<TTaskCommand> CommandOfStep(const TStep& step)
{
    if (const auto* press = std::get_if<TCommandStep>(&step)) {
        switch (press->Plan.Press.Command) {
        case TCommandKind::Translation:
            return TTaskCommand::Translation;
        case TCommandKind::Scaling:
            return TTaskCommand::Scaling;
        case TCommandKind::Shear:
            return TTaskCommand::Shear;
        case TCommandKind::Reflection:
            return TTaskCommand::Reflection;
        case TCommandKind::Rotation:
            return TTaskCommand::Rotation;
        }
    }
    // Both kinds of step need the one permission, Matrix; ApplyTaskLimits enables PointPairsAction
    // by the same command.
    if (std::holds_alternative<TTypedMatrixStep>(step) || std::holds_alternative<TPointPairsStep>(step))
        return TTaskCommand::Matrix;
    if (std::holds_alternative<TIdentityStep>(step))
        return TTaskCommand::Reset;
    return std::nullopt;
}

// The plan of a lesson's press, made again from the inputs it read, for its
// words; the frame is read from the figure shown, which the words do not say.
TCommandPlan PlanOfPress(const TPress& press)
{
    // Each callback holds its own copy of the press, so the inputs do not depend on the caller's
    // reference. The second and the third both return press.Number, the one number a press
    // carries, whichever of them the plan asks for.
    const TCommandInputs inputs{[press] { return press.P; }, [press] { return press.Number; },
                                [press] { return press.Number; }};
    switch (press.Command) {
    case TCommandKind::Translation:
        return TranslationPlan(press.Mode, press.Amount, inputs);
    case TCommandKind::Scaling:
        return ScalingPlan(press.Mode, press.Amount, inputs);
    case TCommandKind::Shear:
        return ShearPlan(press.Mode, press.Amount, inputs);
    case TCommandKind::Reflection:
        return ReflectionPlan(press.Mode, inputs);
    case TCommandKind::Rotation:
        // Leaves the switch for the return below, so that the function has a value on every path.
        break;
    }
    return RotationPlan(press.Mode, press.Amount, inputs);
}

// A step of a lesson's states in the protocol's words.
std::string LessonStepWords(const TLessonStep& step)
{
    switch (step.Kind) {
    case TLessonStep::TKind::Command:
        try {
            return PressText(PlanOfPress(step.Press));
        } catch (const std::exception&) {
            // A vertex or an edge the figure shown does not have: the press alone.
            return CommandText(TCommandPlan{step.Press, {}, true});
        }
    case TLessonStep::TKind::TypedMatrix:
        return TLastAction::MatrixTyped(step.Typed).Words();
    case TLessonStep::TKind::Reset:
        return TLastAction::IdentityReset().Words();
    // A load has no words: ShowTaskProgress leaves a step with empty text out of the solution and
    // does not number it.
    case TLessonStep::TKind::Load:
        break;
    }
    return {};
}

}  // namespace

// A position in this list, counted from 0, is the row of a built-in task. BuiltInTaskRows,
// OpenBuiltInTask and the BuiltIn of the progress rely on the same order, so it must not differ
// between calls.
QStringList TForm1::BuiltInTaskFiles()
{
    // Listed in the order of their file names, which number them.
    const QDir folder(QStringLiteral(":/tasks"));
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("*.affinelab")}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

void TForm1::CreateTaskActions()
{
    TaskAction = WindowAction(TaskTexts::Caption, {QKeySequence(Qt::CTRL | Qt::Key_T)}, &TForm1::TaskClick);
    // The refusals' tooltips follow the language, after the controls' own.
    Retranslated(this, [this] {
        if (taskProgress_ != nullptr) {
            // At this point the controls' own texts have been set in the new language, so the
            // tooltip found is the one to give back later, and the refusal goes over it. Run
            // before them, this would save the refusal as the control's own text.
            for (auto& [control, tooltip] : taskProgress_->Tooltips) {
                tooltip = control->toolTip();
                control->setToolTip(Tr(TaskTexts::CommandRefused));
            }
        }
        if (TaskWindow != nullptr)
            ShowTaskProgress();
    });
}

// The window is made at the first need and kept. Later calls return at once, so each signal is
// connected once.
void TForm1::MakeTaskWindow()
{
    if (TaskWindow != nullptr)
        return;
    TaskWindow = new TTaskWindow(this);
    // Shift+F1, Shift+F10, undo and redo work there as here.
    TaskWindow->addActions({ExplainAction, ContextMenuAction, UndoAction, RedoAction, NothingToUndoAction,
                            NothingToRedoAction, TaskAction});
    // Wraps a method for connect, with its errors reported by Handle. The lambda returned copies
    // the method pointer because it outlives this call; the inner one may capture by reference
    // because it runs before Handle returns.
    const auto handled = [this](void (TForm1::*handler)()) {
        return [this, handler] { Handle([&] { (this->*handler)(); }); };
    };
    connect(TaskWindow, &TTaskWindow::CheckWanted, this, handled(&TForm1::TaskCheckClick));
    connect(TaskWindow, &TTaskWindow::HintWanted, this, handled(&TForm1::TaskHintClick));
    connect(TaskWindow, &TTaskWindow::RestartWanted, this, handled(&TForm1::TaskRestartClick));
    connect(TaskWindow, &TTaskWindow::NextWanted, this, handled(&TForm1::TaskNextClick));
    connect(TaskWindow, &TTaskWindow::OpenWanted, this, handled(&TForm1::TaskOpenClick));
    connect(TaskWindow, &TTaskWindow::BuiltInWanted, this,
            [this](int row) { Handle([&] { OpenBuiltInTask(row); }); });
    connect(TaskWindow, &TTaskWindow::Closed, this, [this] { Handle([this] { CloseTask(); }); });
    Retranslated(TaskWindow, [this] { TaskWindow->SetBuiltIns(BuiltInTaskRows()); });
}

QStringList TForm1::BuiltInTaskRows()
{
    // The cache holds each title in all its languages, and the rows are put together anew at every
    // call, so a change of language does not read the files again.
    if (builtInTitles_.empty()) {
        // Each built-in task's title, read once from its file.
        for (const QString& file : BuiltInTaskFiles()) {
            TTaskText title;
            try {
                if (std::optional<TLessonTask> task = OpenLesson(file).Task)
                    title = task->Task.Title;
            } catch (const std::exception&) {
                // A built-in file the program cannot read is listed by its name.
            }
            // A file that cannot be read, or has no title, still gets an entry. This keeps row i
            // on file i: with one left out, the rows after it would open their neighbours in
            // OpenBuiltInTask.
            if (title.ByLanguage.empty())
                title.ByLanguage.push_back({"", QFileInfo(file).completeBaseName().toStdString()});
            builtInTitles_.push_back(std::move(title));
        }
    }
    QStringList rows;
    for (std::size_t i = 0; i < builtInTitles_.size(); ++i)
        rows << Tr(TaskTexts::BuiltInRow).arg(i + 1).arg(TextOf(builtInTitles_[i]));
    return rows;
}

void TForm1::TaskClick()
{
    MakeTaskWindow();
    ShowTaskProgress();
    TaskWindow->ShowAvoiding({GlobalRect(*Panel1Scroll), GlobalRect(*VScroll)});
}

// Starts the task on the figure and matrix the window already has, so the lesson's state must be
// in place before the call. builtIn is the row of a built-in task, or -1 for one from a file. The
// progress and Task_ are both set before ApplyTaskLimits, which reads them, and JudgeTask runs
// before ShowTaskProgress, which shows its result.
void TForm1::OpenTaskOf(TLessonTask task, int builtIn)
{
    // The lesson's current state is the task's start.
    const std::size_t vertices = UsedEntries(VertexCount, SourceVertices);
    const std::size_t edges = UsedEntries(EdgeCount, Edges);
    // The judge reads the target, check and tolerance here, before task is moved into Task_ below.
    TTaskJudge judge({std::span(SourceVertices).first(vertices), std::span(Edges).first(edges)},
                     task.Task.Target, task.Task.Check, task.Task.Tolerance);
    std::map<QWidget*, QString> tooltips;
    // A task opened over another takes over the saved tooltips. Controls the old task disabled
    // show the refusal now: without their entries ApplyTaskLimits would save that refusal as their
    // own text, and would not enable those the new task allows.
    if (taskProgress_ != nullptr)
        tooltips = std::move(taskProgress_->Tooltips);
    // The values are positional and must follow the order of the members. The step number at the
    // cursor is the zero from which TaskSteps counts.
    taskProgress_ = std::make_shared<TTaskProgress>(TTaskProgress{std::move(judge),
                                                                  CurrentMatrix,
                                                                  History.StepNumber(History.Cursor()),
                                                                  builtIn,
                                                                  0,
                                                                  0,
                                                                  false,
                                                                  {},
                                                                  std::move(tooltips)});
    Task_ = std::move(task);
    ApplyTaskLimits();
    MakeTaskWindow();
    TaskWindow->MarkBuiltIn(builtIn);
    JudgeTask();
    ShowTaskProgress();
    ShowTaskWindowWhenShown();
    RefreshTaskPicture();
}

void TForm1::ShowTaskWindowWhenShown()
{
    if (isVisible()) {
        TaskWindow->ShowAvoiding({GlobalRect(*Panel1Scroll), GlobalRect(*VScroll)});
        return;
    }
    // A task from the command line: beside the main window once it is shown.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Asked again when the queued call runs, since the task may have been closed in the
            // meantime.
            if (Task_ && TaskWindow != nullptr && isVisible())
                TaskWindow->ShowAvoiding({GlobalRect(*Panel1Scroll), GlobalRect(*VScroll)});
        },
        Qt::QueuedConnection);
}

// The order matters: with Task_ gone, ApplyTaskLimits takes every command as allowed and restores
// the controls from the tooltips in taskProgress_, so the progress goes after it. Dropped earlier,
// it would leave the controls disabled. A repeated call finds both empty and returns.
void TForm1::CloseTask()
{
    if (!Task_ && taskProgress_ == nullptr)
        return;
    Task_.reset();
    ApplyTaskLimits();
    taskProgress_.reset();
    if (TaskWindow != nullptr) {
        TaskWindow->ShowNoTask();
        TaskWindow->hide();
    }
    RefreshTaskPicture();
}

std::optional<TLessonTask> TForm1::TaskToSave() const
{
    // The lesson's current state is the task's start when it is opened again;
    // the solution goes with it only from the start it solves.
    std::optional<TLessonTask> task = Task_;
    if (task && taskProgress_ != nullptr && !SameBits(CurrentMatrix, taskProgress_->Start))
        task->Solution.clear();
    return task;
}

void TForm1::RefreshTaskPicture()
{
    // The target is drawn in the picture while a task is open.
    DrawFigure();
}

void TForm1::ApplyTaskLimits()
{
    const struct {
        QWidget* control;
        TTaskCommand command;
    } controls[] = {
        {BitBtn4, TTaskCommand::Translation}, {BitBtn5, TTaskCommand::Translation},
        {BitBtn6, TTaskCommand::Scaling},     {BitBtn7, TTaskCommand::Scaling},
        {BitBtn8, TTaskCommand::Shear},       {BitBtn9, TTaskCommand::Shear},
        {BitBtn10, TTaskCommand::Reflection}, {BitBtn11, TTaskCommand::Reflection},
        {BitBtn12, TTaskCommand::Rotation},   {BitBtn13, TTaskCommand::Rotation},
        {BitBtn3, TTaskCommand::Matrix},      {BitBtn2, TTaskCommand::Reset},
    };
    // Without a task nothing was disabled.
    if (taskProgress_ == nullptr)
        return;
    std::map<QWidget*, QString>& tooltips = taskProgress_->Tooltips;
    for (const auto& [control, command] : controls) {
        const bool allowed = !Task_ || Task_->Task.Allows(command);
        // An entry in the map means that the control was disabled here and what its own tooltip
        // was. The text is saved at the first refusal only, so repeated calls do not overwrite it
        // with the refusal, and only controls with an entry are enabled again.
        const auto saved = tooltips.find(control);
        if (!allowed) {
            if (saved == tooltips.end())
                tooltips.emplace(control, control->toolTip());
            control->setEnabled(false);
            control->setToolTip(Tr(TaskTexts::CommandRefused));
        } else if (saved != tooltips.end()) {
            control->setToolTip(saved->second);
            control->setEnabled(true);
            tooltips.erase(saved);
        }
    }
    PointPairsAction->setEnabled(!Task_ || Task_->Task.Allows(TTaskCommand::Matrix));
}

// Throws the text for the user when the open task forbids the step; a plain return lets it go
// ahead. A step without a task command, such as an undo or a load, is neither refused nor held to
// the limit.
void TForm1::RefuseStepByTask(const TStep& step) const
{
    if (!Task_ || taskProgress_ == nullptr)
        return;
    const std::optional<TTaskCommand> command = CommandOfStep(step);
    if (!command)
        return;
    // Restarting lets TaskRestartClick put the start matrix back as a typed matrix even where the
    // task does not allow one.
    if (!taskProgress_->Restarting && !Task_->Task.Allows(*command))
        throw std::runtime_error(Tr(TaskTexts::CommandRefused).toStdString());
    // The step asked for is counted in. With a limit of 3, the third step passes as 2 + 1 and the
    // fourth is refused as 3 + 1.
    if (Task_->Task.Steps && TaskSteps() + 1 > *Task_->Task.Steps)
        throw std::runtime_error(Tr(TaskTexts::StepsLimitReached).arg(*Task_->Task.Steps).toStdString());
}

std::uint64_t TForm1::TaskSteps() const
{
    if (taskProgress_ == nullptr)
        return 0;
    // The count follows the cursor, so an undo lowers it: from a start at step 5, step 8 gives 3,
    // and one undo makes it 2.
    const std::uint64_t now = History.StepNumber(History.Cursor());
    // The numbers are unsigned. With the cursor undone to 3 before a start at 5, the difference
    // would wrap to a huge count, so it is 0 instead.
    return now > taskProgress_->StartStep ? now - taskProgress_->StartStep : 0;
}

// Gathers what DiagnoseMiss needs: a starting matrix, one matrix for each command after it, and
// the matrix now. taskProgress_ must not be null; TaskCheckClick tests it before the call.
TTaskRoad TForm1::TaskRoad() const
{
    // From the task's start, or from the last replacement since, to the state now.
    const std::uint64_t startStep = taskProgress_->StartStep;
    std::size_t first = 0;
    TTaskRoad road{taskProgress_->Start, {}, CurrentMatrix};
    // Turns a step number into a position among the states still kept. With the start at step 5
    // and 2 steps dropped, the start is state 3 and the loop begins at state 4.
    if (startStep > History.DroppedSteps())
        first = static_cast<std::size_t>(startStep - History.DroppedSteps());
    else if (startStep != 0)
        road.Start = History.State(0).Matrix;
    // States after the cursor are undone steps and are not part of the road.
    for (std::size_t i = first + 1; i <= History.Cursor() && i < History.Size(); ++i) {
        const TLastAction& action = History.State(i).Action;
        // A command's factors are multiplied in their order into one matrix, so the road has one
        // entry per command, however many factors it has.
        if (action.Kind() == TLastAction::TKind::Command) {
            TMatrix product = IdentityMatrix;
            for (const TFactor& factor : action.Factors())
                MultMatrix(product, FactorMatrix(factor), product);
            road.Steps.push_back(product);
        } else {
            // A step that is no command begins the road again from its result. Two commands, a
            // typed matrix and one more command leave the typed matrix as the start and a single
            // step.
            road.Start = History.State(i).Matrix;
            road.Steps.clear();
        }
    }
    return road;
}

// Works from CurrentMatrix and CurrentVertices, so both must already be those of the new state,
// and taskProgress_ must exist.
void TForm1::JudgeTask()
{
    const std::size_t vertices = UsedEntries(VertexCount, SourceVertices, CurrentVertices);
    taskProgress_->Reached =
        taskProgress_->Judge.Reaches(CurrentMatrix, std::span(CurrentVertices).first(vertices));
}

QString TForm1::TaskStateText() const
{
    return taskProgress_->Reached ? QString::fromStdString(ReachedText(TaskSteps()))
                                  : Tr(TaskTexts::NotReached);
}

// Fills the window anew from Task_ and taskProgress_, so callers change these first and call this
// last.
void TForm1::ShowTaskProgress()
{
    if (TaskWindow == nullptr)
        return;
    if (!Task_ || taskProgress_ == nullptr) {
        TaskWindow->ShowNoTask();
        return;
    }
    TaskWindow->ShowTask(TextOf(Task_->Task.Title), TextOf(Task_->Task.Statement));
    TaskWindow->MarkBuiltIn(taskProgress_->BuiltIn);
    TaskWindow->SetState(TaskStateText());
    const QString steps = Task_->Task.Steps
                              ? Tr(TaskTexts::StepsUsedOfLimit).arg(TaskSteps()).arg(*Task_->Task.Steps)
                              : Tr(TaskTexts::StepsUsed).arg(TaskSteps());
    TaskWindow->SetCounts(steps + u'\n' + Tr(TaskTexts::HintsUsed).arg(taskProgress_->HintsUsed));
    TaskWindow->SetLines(taskProgress_->Lines);
    QStringList solution;
    // The solution is shown only while the goal is reached; after a step or an undo that leaves
    // the target, the next call takes it away.
    if (taskProgress_->Reached && !Task_->Solution.empty()) {
        solution << Tr(TaskTexts::Solution);
        int number = 0;
        for (const TLessonState& state : Task_->Solution) {
            const std::string words = LessonStepWords(state.Step);
            // Only the steps shown are numbered: a load followed by two commands gives 1 and 2.
            if (!words.empty())
                solution << Tr(TaskTexts::SolutionStep).arg(++number).arg(QString::fromStdString(words));
        }
    }
    TaskWindow->SetSolution(solution);
}

// Returns the text to announce when this change turned a missed goal into a reached one, and an
// empty string otherwise, so a step that stays on the target is not announced again.
QString TForm1::FollowTask(const TStepResult& result)
{
    if (!Task_ || taskProgress_ == nullptr || !result.HistoryChanged())
        return {};
    // A step takes the lines of the last hint or check away, and the next
    // hint starts again from its first press.
    const bool before = taskProgress_->Reached;
    taskProgress_->Lines.clear();
    // HintsUsed is left alone, since it counts the hints of the whole attempt.
    taskProgress_->HintPresses = 0;
    JudgeTask();
    ShowTaskProgress();
    return taskProgress_->Reached && !before ? TaskStateText() : QString();
}

void TForm1::TaskCheckClick()
{
    if (!Task_ || taskProgress_ == nullptr)
        return;
    JudgeTask();
    QStringList lines;
    if (taskProgress_->Reached) {
        lines << TaskStateText();
    } else {
        for (const std::string& line : MissLines(DiagnoseMiss(taskProgress_->Judge, TaskRoad())))
            lines << QString::fromStdString(line);
    }
    // Kept in the progress, so that a later ShowTaskProgress shows the same lines until a step
    // clears them.
    taskProgress_->Lines = lines;
    ShowTaskProgress();
    Say(lines.join(u'\n').toStdString());
}

void TForm1::TaskHintClick()
{
    if (!Task_ || taskProgress_ == nullptr)
        return;
    // The level stops at 2 while HintsUsed goes on: three presses in a row give levels 1, 2 and 2,
    // and three hints used.
    taskProgress_->HintPresses = std::min(taskProgress_->HintPresses + 1, 2);
    ++taskProgress_->HintsUsed;
    const QString hint =
        QString::fromStdString(HintText(CurrentMatrix, Task_->Task.Target, taskProgress_->HintPresses));
    taskProgress_->Lines = QStringList{hint};
    ShowTaskProgress();
    Say(hint.toStdString());
}

void TForm1::TaskRestartClick()
{
    if (!Task_ || taskProgress_ == nullptr)
        return;
    // A replacement by the start's matrix, whatever commands the task allows.
    taskProgress_->Restarting = true;
    try {
        MakeStep(TTypedMatrixStep{taskProgress_->Start});
    } catch (...) {
        // Cleared on a failure too, or later steps would pass the test of allowed commands in
        // RefuseStepByTask.
        taskProgress_->Restarting = false;
        throw;
    }
    // Tested again because MakeStep has run since the first test and the lines below use the
    // pointer.
    if (taskProgress_ == nullptr)
        return;
    taskProgress_->Restarting = false;
    // FollowTask does not reset this count, and does nothing at all when the history did not
    // change, so the restart clears the hints and lines itself.
    taskProgress_->HintsUsed = 0;
    taskProgress_->HintPresses = 0;
    taskProgress_->Lines.clear();
    ShowTaskProgress();
}

void TForm1::TaskNextClick()
{
    // A task from a file has BuiltIn -1 and so no next one. After the last built-in task, the
    // range test in OpenBuiltInTask makes the press do nothing.
    if (taskProgress_ == nullptr || taskProgress_->BuiltIn < 0)
        return;
    OpenBuiltInTask(taskProgress_->BuiltIn + 1);
}

void TForm1::OpenBuiltInTask(int row)
{
    const QStringList files = BuiltInTaskFiles();
    if (row < 0 || row >= files.size())
        return;
    ShowLesson(OpenLesson(files[row]), row);
}

void TForm1::TaskOpenClick()
{
    // The dialog belongs to the task window when that is visible, and to the main window
    // otherwise.
    QWidget* parent = this;
    if (TaskWindow != nullptr && TaskWindow->isVisible())
        parent = TaskWindow;
    OpenDialog dialog(Tr(TaskTexts::OpenFilter), parent);
    if (dialog.Execute())
        OpenTaskFile(dialog.FileName());
}

void TForm1::OpenTaskFile(const QString& fileName)
{
    // A lesson without a task is refused before anything of the window changes.
    TOpenedLesson lesson = OpenLesson(fileName);
    if (!lesson.Task)
        throw std::runtime_error(Tr(TaskTexts::NoTaskInLesson).arg(fileName).toStdString());
    // -1 marks a task that is in no row of the built-in list.
    ShowLesson(std::move(lesson), -1);
}
