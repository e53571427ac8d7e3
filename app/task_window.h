#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

// The window "Задание" beside the main window, which owns it (closing the
// main window closes it; it never keeps the program running on its own): the
// task's title and statement, whether its target is reached, the steps and
// hints used, the lines of the last hint or check, and the built-in tasks.
// It only shows what the main window gives it and says what the user asked
// for; the main window judges the task and makes every step.
//
// Closing it (or Escape) closes the task; the keyboard goes back to the main
// window's control that had it.
class TTaskWindow : public QWidget {
    Q_OBJECT
public:
    explicit TTaskWindow(QWidget* owner);

    QLabel* TitleLabel() const { return title_; }
    QLabel* StatementLabel() const { return statement_; }
    QLabel* StateLabel() const { return state_; }
    QLabel* CountsLabel() const { return counts_; }
    QLabel* LinesLabel() const { return lines_; }
    QLabel* SolutionLabel() const { return solution_; }
    QListWidget* List() const { return list_; }
    QPushButton* CheckButton() const { return check_; }
    QPushButton* HintButton() const { return hint_; }
    QPushButton* RestartButton() const { return restart_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* OpenButton() const { return open_; }

    // The rows of the built-in list, "1. …" each; the window's first size
    // shows them all.
    void SetBuiltIns(const QStringList& rows);
    // The row of the task open, none (−1) for a task from a file; "Следующее
    // задание" is enabled only for a built-in task before the last.
    void MarkBuiltIn(int row);

    // A task open: its texts; none: the window says how to open one, and the
    // buttons of a task are disabled.
    void ShowTask(const QString& title, const QString& statement);
    void ShowNoTask();
    void SetState(const QString& state);
    void SetCounts(const QString& counts);
    // The hint's or the check's lines, until the next step; empty clears them.
    void SetLines(const QStringList& lines);
    // The solution's lines, shown once the target is reached; empty hides it.
    void SetSolution(const QStringList& steps);

    // Shows the window, the first time where it covers none of the given
    // rectangles (to the right of the owner where the screen has room, else
    // below it), and brings it to the front.
    void ShowAvoiding(const std::vector<QRect>& covered);

signals:
    void CheckWanted();
    void HintWanted();
    void RestartWanted();
    void NextWanted();
    void OpenWanted();
    void BuiltInWanted(int row);
    // The user closed the window: the task is closed with it.
    void Closed();

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FitListToRows();
    void EnableTaskButtons(bool enabled);

    QLabel* title_ = nullptr;
    QLabel* statement_ = nullptr;
    QLabel* state_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* lines_ = nullptr;
    QLabel* solution_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* restart_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* open_ = nullptr;
    int builtIn_ = -1;
    bool taskOpen_ = false;
    bool placed_ = false;
};
