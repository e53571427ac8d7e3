#pragma once

#include <QDialog>

#include <array>
#include <optional>

#include "tasks/task.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The dialog of "Сохранить как задание…": what a new task asks of the
// learner. The title is required, the tolerance a number in (0, 0.1] (typed
// with a point, as every number of the window), and at least one command is
// allowed; until all three hold, OK is disabled and the line under the
// fields says what is missing. Every control has an accessible name, a
// tooltip and a Shift+F1 text (Qt's "What's This?" of the focused control);
// Tab leaves the statement too, so the whole dialog is used from the
// keyboard.
class TSaveTaskDialog : public QDialog {
    Q_OBJECT
public:
    explicit TSaveTaskDialog(QWidget* parent);

    // The task as chosen, its target left to the caller; none while
    // something is missing.
    std::optional<TTask> Task() const;
    bool KeepSolution() const;

    QLineEdit* TitleField() const { return title_; }
    QPlainTextEdit* StatementField() const { return statement_; }
    QComboBox* CheckChoice() const { return check_; }
    QLineEdit* ToleranceField() const { return tolerance_; }
    QCheckBox* CommandBox(TTaskCommand command) const;
    QCheckBox* SolutionBox() const { return solution_; }
    QPushButton* OkButton() const;
    QLabel* MessageLine() const { return message_; }

private:
    void Retranslate();
    // What is missing, in the window's language; empty when nothing is.
    QString Missing() const;
    void Update();

    QLabel* titleLabel_ = nullptr;
    QLabel* statementLabel_ = nullptr;
    QLabel* checkLabel_ = nullptr;
    QLabel* toleranceLabel_ = nullptr;
    QLineEdit* title_ = nullptr;
    QPlainTextEdit* statement_ = nullptr;
    QComboBox* check_ = nullptr;
    QLineEdit* tolerance_ = nullptr;
    std::array<QCheckBox*, std::size(AllTaskCommands)> commands_{};
    QCheckBox* solution_ = nullptr;
    QLabel* message_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};
