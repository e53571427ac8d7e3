#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/failure_memory.h"
#include "geometry/matrix.h"
#include "geometry/model.h"
#include "history/history.h"
#include "history/matrix_tooltip.h"
#include "history/notation.h"
#include "history/protocol_export.h"
#include "history/step_routine.h"
#include "lesson/lesson_task.h"
#include "render/figure_painter.h"
#include "render/overlay_description.h"
#include "transforms/commands.h"
#include "transforms/frames.h"
#include "transforms/motion.h"

class QAction;
class QKeySequence;
class QDragEnterEvent;
class QDropEvent;
class QFrame;
class QImage;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMargins;
class QMenu;
class QPainter;
class QScrollArea;
class Announcer;
class GlyphButton;
class OptionGroup;
class OpenDialog;
class SpinField;
class StringGrid;
class TextWindow;
class TPaintBox;
class TPictureMotion;
struct TFrameLook;
class TProtocolWindow;
class TPointPairsWindow;
class TTaskWindow;
struct TTaskProgress;
struct TTaskRoad;
struct TOpenedLesson;

// One shortcut or menu item as "Справка" lists it: the action gives its
// caption and shortcut, Place says where it is found.
struct THelpItem {
    const QAction* Action = nullptr;
    const char* Place = nullptr;
};

// The main window: the controls, their wiring, start-up, and the handlers that
// read the controls, call the core and refresh.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // startFigure is the figure file read at start-up, relative to the
    // current folder unless it is a full path.
    explicit TForm1(QWidget* parent = nullptr, std::string startFigure = DefaultFigureFile);

    static constexpr char DefaultFigureFile[] = "House.txt";
    ~TForm1() override;

    // The window that shows the model: the one created last, while it
    // exists. UpdateAll's display steps reach it (app/core_hooks.h).
    static TForm1* ModelWindow();

    // Controls, named as the window's design names them.
    QFrame* Panel1 = nullptr;
    QFrame* V = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    // The two panels sit in scroll areas of their own size, which scroll only
    // where the screen leaves the window smaller than its designed size.
    QScrollArea* Panel1Scroll = nullptr;
    QScrollArea* VScroll = nullptr;

    QLabel* Label1 = nullptr;
    StringGrid* SG = nullptr;
    GlyphButton* BitBtn1 = nullptr;
    GlyphButton* BitBtn2 = nullptr;
    GlyphButton* BitBtn3 = nullptr;
    std::array<QLineEdit*, 9> MatrixEdits{};

    OptionGroup* RadioGroup1 = nullptr;
    GlyphButton* BitBtn4 = nullptr;
    GlyphButton* BitBtn5 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label3 = nullptr;
    SpinField* SE1 = nullptr;
    SpinField* SE2 = nullptr;
    QLabel* Label5 = nullptr;
    OptionGroup* RadioGroup2 = nullptr;
    GlyphButton* BitBtn6 = nullptr;
    GlyphButton* BitBtn7 = nullptr;
    OptionGroup* RadioGroup3 = nullptr;
    GlyphButton* BitBtn8 = nullptr;
    GlyphButton* BitBtn9 = nullptr;
    OptionGroup* RadioGroup4 = nullptr;
    GlyphButton* BitBtn10 = nullptr;
    GlyphButton* BitBtn11 = nullptr;
    SpinField* SE3 = nullptr;
    QLabel* Label6 = nullptr;
    OptionGroup* RadioGroup5 = nullptr;
    GlyphButton* BitBtn12 = nullptr;
    GlyphButton* BitBtn13 = nullptr;
    OpenDialog* OpenDialog1 = nullptr;

    // Actions beyond the design: the context menus' items, with shortcuts, and
    // Ctrl+O for "Открыть".
    QAction* SavePictureAction = nullptr;
    QAction* CopyPictureAction = nullptr;
    QAction* CopyMatrixAction = nullptr;
    QAction* CopyMatrixLatexAction = nullptr;
    QAction* OpenAction = nullptr;
    // "Справка" (F1) and "О программе", and the windows they open, which
    // belong to the window and close with it.
    QAction* HelpAction = nullptr;
    QAction* AboutAction = nullptr;
    TextWindow* HelpWindow = nullptr;
    TextWindow* AboutWindow = nullptr;
    // "Язык", just before "Справка" in the picture's menu: each language
    // named in itself, the one chosen checked.
    QAction* LanguageAction = nullptr;
    QMenu* LanguageMenu = nullptr;
    // Undo and redo, the protocol window and its exports. Undo and redo are
    // enabled only when there is a state to go to.
    QAction* UndoAction = nullptr;
    QAction* RedoAction = nullptr;
    // Ctrl+Z and Ctrl+Y while undo or redo is disabled: they only say that
    // there is nothing to take back or to do again.
    QAction* NothingToUndoAction = nullptr;
    QAction* NothingToRedoAction = nullptr;
    QAction* ProtocolAction = nullptr;
    QAction* CopyProtocolLatexAction = nullptr;
    QAction* SaveProtocolAction = nullptr;
    // "Сохранить урок…": the session as a lesson file.
    QAction* SaveLessonAction = nullptr;
    // "Сохранить как задание…": the figure and the matrix shown as the
    // target of a new task, asked for in TSaveTaskDialog.
    QAction* SaveTaskAction = nullptr;
    // "Показывать движение" (Ctrl+M), off at start: each step then shows the
    // red figure moving from the state before to the state after. The
    // protocol window's "Воспроизвести" plays the steps up to the current
    // state, and "Стоп" (or Escape there) stops it; each is enabled only
    // where it has something to do.
    QAction* MotionAction = nullptr;
    QAction* PlayProtocolAction = nullptr;
    QAction* StopProtocolAction = nullptr;
    // "Сохранить анимацию…" (Ctrl+Shift+M): the last step, or the whole
    // protocol up to the current state, as an animation for slides.
    QAction* SaveAnimationAction = nullptr;
    // "Матрица по точкам…" (Ctrl+Shift+P) and its window, made when first
    // opened; while it is shown, a click on the picture picks a point.
    QAction* PointPairsAction = nullptr;
    TPointPairsWindow* PointPairsWindow = nullptr;
    // "Задание…" (Ctrl+T) and its window, made when first opened or when a
    // lesson with a task is.
    QAction* TaskAction = nullptr;
    TTaskWindow* TaskWindow = nullptr;

    // Shift+F1 shows the focused control's tooltip in a window of its own,
    // "Пояснение", whose text a screen reader reads; Shift+F10 opens the
    // focused control's context menu, as the Menu key does.
    QAction* ExplainAction = nullptr;
    QAction* ContextMenuAction = nullptr;
    TextWindow* ExplanationWindow = nullptr;

    // What the picture draws on request beneath the axes and the figures,
    // each checkable and off at start.
    QAction* InvariantsAction = nullptr;
    QAction* UnitSquareAction = nullptr;
    QAction* HorizonAction = nullptr;
    QAction* LabelsAction = nullptr;
    // Says what each action did, for screen readers only: a step in the
    // protocol's words and the kind of the matrix it left, a refusal, a toggle.
    Announcer* MatrixAnnouncer = nullptr;

    // Handlers.
    void FormCreate();
    // The paint event of PaintBox1, with its decision: a full refresh runs
    // UpdateAll first; then the picture is painted.
    void PaintBox1Paint(QPainter& painter, bool fullRefresh);
    void BitBtn1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void BitBtn3Click(QObject* Sender);
    void BitBtn4Click(QObject* Sender);
    void BitBtn6Click(QObject* Sender);
    void BitBtn8Click(QObject* Sender);
    void BitBtn10Click(QObject* Sender);
    void BitBtn12Click(QObject* Sender);
    void SE1Change(QObject* Sender);

    // The two display steps of UpdateAll. DrawFigure asks the drawing surface
    // for the picture, which its next paint event paints.
    void DrawFigure();
    void ShowMatrixAndTable();

    // Every change of CurrentMatrix that a user asks for is made by Steps,
    // which keeps the history and the last action; the window reads them
    // through the two names below and shows what a step returns.
    TStepRoutine Steps;
    // What last changed CurrentMatrix, for the matrix fields' tooltips.
    const TLastAction& LastAction = Steps.LastAction();
    // Every state of CurrentMatrix and LastAction since the figure was loaded.
    THistory& History = Steps.History();
    // The window "Протокол", made when it is first opened.
    TProtocolWindow* ProtocolWindow = nullptr;
    // The picture moving along the road of a step or of a played protocol.
    TPictureMotion* PictureMotion = nullptr;

    // Point P from the texts of Edit1 and then Edit2.
    TPoint PointP() const;

    // The overlay items checked now, and P as the commands would read it
    // while "Подписи" is on (a P that does not convert is left out, and no
    // message is shown).
    TOverlayItems OverlayItems() const;
    std::optional<TPoint> OverlayPoint() const;
    // The model's picture on a surface of this size, as the window shows it:
    // DescribePicture with the current vertex and edge, and the overlays of
    // the items checked, and the open task's target. Its fit's errors
    // propagate.
    TPictureDescription Describe(QSize size) const;
    // The open task's target matrix, which the picture draws; none while no
    // task is open.
    std::optional<TMatrix> PictureTarget() const;
    // The overlays asked for, of the given matrix (CurrentMatrix, or a frame
    // of a motion's), added to a picture of its red figure.
    TPictureDescription WithOverlays(TPictureDescription picture, const TMatrix& matrix) const;

    // The command inputs, read from the controls only when a mode needs them.
    TCommandInputs CommandInputs() const;

    // Loads a figure and fits the vertex and edge fields to it.
    void LoadFigureAndFitFields(const std::string& fileName);
    // A lesson by its extension (IsLessonFile), any other file as a figure
    // file: "Открыть", a dropped file and the command line's file.
    void OpenFile(const std::string& fileName);
    // The lesson's figure and whole history at once, its current state shown;
    // a lesson refused changes nothing.
    void OpenLessonFile(const std::string& fileName);
    void SaveLessonClick();
    void SaveLessonTo(const QString& fileName);
    // Asks for the task in its dialog and then for the file, and calls
    // SaveTaskTo; cancelling either saves nothing.
    void SaveTaskClick();
    // The session as a new task (NewTaskLesson) in a lesson file, by the
    // rules of every saved file; a refusal throws with the file's name.
    void SaveTaskTo(const QString& fileName, const TTask& task, bool keepSolution);
    // The open task as the protocol's exports write it: title, statement and
    // result in the window's language; none while no task is open.
    std::optional<TProtocolTask> ProtocolTask() const;

    // "Задание": the window, with the task open or the built-in list alone.
    void TaskClick();
    // A task opened on the state shown now, its start; builtIn: its row in
    // the built-in list, −1 for a task from a file. The window opens on it.
    void OpenTaskOf(TLessonTask task, int builtIn);
    // The task closed, its limits lifted; the history stays.
    void CloseTask();
    // "Открыть задание…": a lesson file with a task, any other refused.
    void OpenTaskFile(const QString& fileName);
    // A built-in task by its row in the list.
    void OpenBuiltInTask(int row);
    // The built-in tasks' files, in the order of their names.
    static QStringList BuiltInTaskFiles();
    // The steps from the task's start to the state now.
    std::uint64_t TaskSteps() const;
    void TaskCheckClick();
    void TaskHintClick();
    void TaskRestartClick();
    void TaskNextClick();
    void TaskOpenClick();

    // The actions' handlers. SavePictureClick asks for the file in a save
    // dialog, then calls SavePictureTo.
    void SavePictureClick();
    void CopyPictureClick();
    void CopyMatrixClick();
    void CopyMatrixLatexClick();
    void OpenClick();
    void HelpClick();
    void AboutClick();

    // Every shortcut and menu item of the window, in the order "Справка"
    // lists them; an item added to the window is one more line there.
    std::vector<THelpItem> HelpItems() const;
    // The picture's context menu, group by group, separated in the menu; an
    // item added to the menu is one more entry there, and a null entry or an
    // empty group is left out.
    QList<QList<QAction*>> PictureMenuGroups() const;
    QString HelpText() const;
    QString AboutText() const;
    void UndoClick();
    void RedoClick();
    void ProtocolClick();
    void CopyProtocolLatexClick();
    // Asks for the file in a save dialog, then calls SaveProtocolTo.
    void SaveProtocolClick();
    void SaveProtocolTo(const QString& fileName);
    // The protocol window's notation, rows until it is opened; the exports follow it.
    TNotation ProtocolNotation() const;
    // Moves to a state of the history, as that many undos or redos would.
    void ChooseState(std::size_t state);
    // Plays the steps from the state chosen in the protocol window (the
    // first state, when the one chosen is not before the current one) to the
    // current state, moving only the picture; stops it.
    void PlayProtocolClick();
    void StopProtocolClick();
    bool PlayingProtocol() const { return playback_.has_value(); }
    // "Матрица по точкам": opens the window; fills the points from the
    // figure's first vertices; solves the pairs and makes the solution the
    // matrix, one step as "Применить матрицу" is; a click at a pixel of the
    // picture picks a vertex within 6 pixels, else the world point there.
    void PointPairsClick();
    void PairVerticesClick();
    void ApplyPointPairsClick();
    void PickPicturePoint(QPointF pixel);
    // A matrix field's tooltip: MatrixFieldTooltipText, then the matrix in
    // column notation in one line.
    QString MatrixFieldTooltip(int r, int c) const;

    // Shift+F1 and Shift+F10 on the control with the focus.
    void ExplainClick();
    void ContextMenuClick();
    // A control's tooltip, made as it is when the mouse asks for it: a matrix
    // field's, the current cell's for the table, what the picture shows, or
    // the control's own; empty for a control without one.
    QString ExplanationOf(const QWidget* control) const;
    // For a control whose tooltip is its name or that has none: what it is
    // for, and for a command button and its group what a press will do now;
    // empty for any other control.
    QString ControlExplanation(const QWidget* control) const;
    // The plan a command button would press now, as its handler makes it;
    // none for any other control. Reading the inputs may throw.
    std::optional<TCommandPlan> PressPlanOf(const QWidget* button) const;
    // The plan's words and factors, or why the press would not run.
    QString PressExplanation(const QWidget* button) const;
    // What the picture shows, in words: its tooltip and accessible
    // description. Made of parts, each a line or more, in the order written
    // in PictureDescription; a part of the picture added later is one more
    // there.
    QString PictureDescription() const;

    // Asks for the file and what to save in the save dialog, then calls
    // SaveAnimationTo. The last step is the state before the current one, the
    // step's motion and the current state (the current state alone before
    // any step); the whole protocol plays from the first state.
    enum class TAnimationSpan { LastStep, WholeProtocol };
    void SaveAnimationClick();
    void SaveAnimationTo(const QString& fileName, TAnimationSpan span);

    // The picture exactly as the surface shows it, and saved as PNG or SVG.
    QImage Picture();
    void SavePictureTo(const QString& fileName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The matrix fields' tooltips, built only when one is asked for.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The task open in the window "Задание", none while no task is.
    const TLessonTask* OpenTask() const { return Task_ ? &*Task_ : nullptr; }

private:
    void CreateControls();
    // The designed size and place, within the screen's available area less
    // the window's frame.
    void FitToScreen(const QMargins& frame);
    // Scrolls a panel so that the control with the focus is whole.
    void ShowFocusedControl(QWidget* control);
    void WireEvents();
    void SetTabOrder();
    void CreateDesktopActions();
    // An action of the window's own, so that its keys work wherever the focus
    // is and its menus show them; triggered, it runs handler through Handle.
    QAction* WindowAction(const char* caption, const QList<QKeySequence>& keys, void (TForm1::*handler)());
    void CreateHelpActions();
    void CreateLanguageActions();
    void CreateHistoryActions();
    void CreateLessonActions();
    void CreateSaveTaskAction();
    void FitNumberFields();
    void CreateOverlayActions();
    void CreateExplanations();
    // The matrix panel's accessible description: the matrix in words, made
    // again only when the matrix has changed.
    void DescribeMatrixPanel();
    // After a press, an apply, a reset or a load, for screen readers
    // (MatrixAnnouncer): the step and the matrix now, or that the matrix
    // stayed as it was before.
    void AnnounceStep(const TMatrix& before);
    // After an undo, a redo or a row chosen in the protocol.
    void AnnounceHistoryMove(const THistoryChange& change);
    void Say(const std::string& text);
    // One of the window's own texts, in the language chosen.
    void Say(const char* source);
    // A state a playback shows, as it is reached.
    void AnnounceStateReached(std::size_t state);
    // The toggles and copies say what they did.
    void SayWhatActionsDo();
    // Every edit field and spin field of the window keeps its own undo of
    // typed text: the window's undo and redo keys go to it.
    void LeaveUndoKeysToFields();
    bool IsUndoKeyForField(QObject* watched, QEvent* event) const;
    // Makes a step (Steps.Make) and shows what it did: the actions, the
    // protocol's list and the motion follow the history, and the step is said.
    void MakeStep(const TStep& step);
    // After a change of the history, made or not: the undo actions enabled
    // as it allows, the protocol's list told, the motion along the road.
    void FollowHistory(const THistoryChange& change, const std::optional<TMotion>& road);
    void CreateMotionActions();
    void CreateAnimationActions();
    // What the animation's frames show besides the history, as the picture shows it now.
    TFrameLook AnimationLook() const;
    // With the motion on, the picture moves along the road of a change.
    void ShowMotion(const std::optional<TMotion>& road);
    void PlayNextState();
    void EndPlayback();
    // While the picture moves: input ends the motion (and stops a playback
    // when it is the main window's) and lets the input through.
    void WatchInput();
    bool EndsMotion(QObject* watched, const QEvent& event) const;
    // The frame of a motion: the loaded figure and the red figure of the
    // frame's matrix, fitted together; false when the frame cannot be
    // computed, and the state's own picture is painted.
    bool PaintMotionFrame(QPainter& painter);
    void AddMatrixFieldMenus();
    QString CoordinateCell(int column, int row) const;
    QString CoordinateHint(int column, int row) const;
    QString CoordinateDescription(int column, int row) const;
    QString CoordinateName(int column, int row) const;
    void ShowMatrixCell(int r, int c);
    // A matrix field's accessible description: the exact value of its cell.
    QString ExactValueDescription(int r, int c) const;
    void CreatePointPairsAction();
    void CreateTaskActions();
    void MakeTaskWindow();
    QStringList BuiltInTaskRows();
    // A lesson read whole shown: its figure, history and task.
    void ShowLesson(TOpenedLesson lesson, int builtInTask);
    // The task's limits on the commands, set on the controls or lifted.
    void ApplyTaskLimits();
    // Throws the refusal of a step the task does not allow, or one past its steps.
    void RefuseStepByTask(const TStep& step) const;
    TTaskRoad TaskRoad() const;
    void JudgeTask();
    QString TaskStateText() const;
    void ShowTaskProgress();
    void RefreshTaskPicture();
    void ShowTaskWindowWhenShown();
    // The task as "Сохранить урок…" writes it with the state now.
    std::optional<TLessonTask> TaskToSave() const;
    // After a step: the task judged again; the line to announce when it was
    // just reached.
    QString FollowTask(const TStepResult& result);
    // After a change of the history (a load among them): "Вершины 1–n" as the figure allows.
    void FollowFigureInPointPairs();
    // The value a coordinate cell shows; false for a cell that shows none.
    bool CoordinateOf(int column, int row, double& value) const;

    // Runs a handler; whatever it throws is shown by the default error report
    // and remembered, so that a paint meeting it again does not repeat it.
    void Handle(const std::function<void()>& handler) noexcept;
    TModelState ModelState() const;

    // The state a playback shows and the last one it plays.
    struct TPlayback {
        std::size_t State = 0;
        std::size_t End = 0;
    };
    std::optional<TPlayback> playback_;
    QObject* inputWatch_ = nullptr;
    // The red figure of the frame being painted, kept so that frames allocate
    // nothing once the figure is loaded.
    std::vector<TVertex> frameVertices_;

    std::string startFigure_;
    TFigurePainter painter_;
    TFailureMemory failures_;
    std::uint64_t figureLoads_ = 0;
    bool frameFitted_ = false;  // tells one loaded figure from the next
    // The control whose explanation "Пояснение" shows.
    const QWidget* explained_ = nullptr;
    // The matrix the panel's description says, once it says one.
    std::optional<TMatrix> describedMatrix_;

    // The task open, from a lesson file or the built-in list.
    std::optional<TLessonTask> Task_;
    // How the open task stands: its judge, start, hints and lines.
    std::shared_ptr<TTaskProgress> taskProgress_;
    // The built-in tasks' titles, read once.
    std::vector<TTaskText> builtInTitles_;
    // Said after the step's own announcement, in the same line.
    QString announcementTail_;
};
