#pragma once

#include <QWidget>

#include <cstddef>
#include <optional>

#include "history/history.h"
#include "history/notation.h"

class QAction;
class QListView;
class QLabel;
class QPushButton;
class QRadioButton;
class TProtocolModel;

// The window "Протокол": the list of the history's states beside the main
// window, which owns it (closing the main window closes it; it never keeps
// the program running on its own). It only shows the history and says what
// the user chose; the main window changes the history and calls Follow.
//
// A row is chosen by a click, or by the arrow keys and Enter; the gap is not
// a state and cannot be chosen. The buttons run the main window's actions:
// "Воспроизвести" and "Стоп", each enabled as its action is, and the exports.
// Escape stops a playback, and closes the window when nothing plays;
// closing the window stops a playback too, as "Стоп" does.
class TProtocolWindow : public QWidget {
    Q_OBJECT
public:
    TProtocolWindow(const THistory& history, QAction* play, QAction* stop, QAction* copyLatex, QAction* save,
                    QWidget* owner);

    QListView* List() const { return list_; }
    TProtocolModel* Model() const { return model_; }
    QPushButton* PlayButton() const { return playButton_; }
    QPushButton* StopButton() const { return stopButton_; }
    QPushButton* CopyLatexButton() const { return copyLatexButton_; }
    QPushButton* SaveButton() const { return saveButton_; }

    // "Запись: p × M (строки)" (chosen at first) and "Запись: M · p
    // (столбцы)": how the rows and the exports write the product; in columns
    // a line under them says how to read it.
    QRadioButton* RowsButton() const { return rowsButton_; }
    QRadioButton* ColumnsButton() const { return columnsButton_; }
    QLabel* ReadingLine() const { return readingLine_; }
    TNotation Notation() const;

    // The state of the row the list's cursor is on (moved by the arrow keys
    // without choosing it); none on the gap.
    std::optional<std::size_t> SelectedState() const;

    // A playback marks the row of the state it shows; none: the list marks
    // the current state again.
    void MarkPlaying(std::optional<std::size_t> state);

    // Shows the window, the first time beside its owner, and brings it to the front.
    void ShowBesideOwner();

    // The history has just changed: the list follows and shows the current state.
    void Follow(const THistoryChange& change);

signals:
    // The index of the state the user chose.
    void StateChosen(std::size_t state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Choose(const QModelIndex& index);
    // Moves the keyboard from a button whose action was just disabled.
    static void HandOverFocus(const QAction* action, QPushButton* from, QPushButton* to);
    void SpeakCurrentRow();
    void MoveCursorTo(const QModelIndex& row);
    void ShowCurrent();
    // The two notations' buttons and the reading line, above the list.
    void CreateNotationChoice();

    TProtocolModel* model_ = nullptr;
    QListView* list_ = nullptr;
    QAction* stop_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QPushButton* copyLatexButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QRadioButton* rowsButton_ = nullptr;
    QRadioButton* columnsButton_ = nullptr;
    QLabel* readingLine_ = nullptr;
    bool placed_ = false;
};
