#include "app/protocol_window.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "app/form1_texts.h"
#include "app/protocol_list.h"
#include "app/protocol_model.h"
#include "app/protocol_row_delegate.h"
#include "app/translated_text.h"
#include "history/protocol.h"

namespace {

QPushButton* ActionButton(QAction* action, QWidget* parent)
{
    auto* button = new QPushButton(action->text(), parent);
    button->setAutoDefault(false);
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] {
        button->setText(action->text());
        button->setEnabled(action->isEnabled());
    });
    return button;
}

}  // namespace

TProtocolWindow::TProtocolWindow(const THistory& history, QAction* play, QAction* stop, QAction* copyLatex,
                                 QAction* save, QWidget* owner)
    : QWidget(owner, Qt::Window),
      stop_(stop)
{
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    model_ = new TProtocolModel(history, this);
    list_ = new TProtocolList(this);
    list_->setModel(model_);
    list_->setItemDelegate(new TProtocolRowDelegate(list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    Retranslated(this, [this] {
        setWindowTitle(Tr(Texts::ProtocolTitle));
        list_->setAccessibleName(Tr(Texts::ProtocolListName));
        model_->WordsChanged();
    });
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    list_->addAction(copyLatex);
    list_->addAction(save);

    // The keyboard goes from "Воспроизвести" to "Стоп" as a playback starts
    // and back as it ends, so that Space stops what it started. Connected
    // before the buttons follow their actions, while the one disabled still
    // has the focus.
    connect(play, &QAction::changed, this, [this, play] { HandOverFocus(play, playButton_, stopButton_); });
    connect(stop, &QAction::changed, this, [this] { HandOverFocus(stop_, stopButton_, playButton_); });
    playButton_ = ActionButton(play, this);
    stopButton_ = ActionButton(stop, this);
    copyLatexButton_ = ActionButton(copyLatex, this);
    saveButton_ = ActionButton(save, this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(playButton_);
    buttons->addWidget(stopButton_);
    buttons->addSpacing(16);
    buttons->addWidget(copyLatexButton_);
    buttons->addWidget(saveButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAction::triggered, this, [this] {
        if (stop_->isEnabled())
            stop_->trigger();
        else
            this->close();
    });
    addAction(close);

    CreateNotationChoice();

    list_->installEventFilter(this);
    connect(list_, &QListView::clicked, this, &TProtocolWindow::Choose);
    // Enter (and a double click).
    connect(list_, &QListView::activated, this, &TProtocolWindow::Choose);

    // As wide as a row, and as the buttons need.
    resize(std::max(list_->sizeHintForColumn(0) + 48, layout->sizeHint().width()), 420);
    ShowCurrent();
}

void TProtocolWindow::ShowBesideOwner()
{
    if (!placed_ && parentWidget() != nullptr) {
        placed_ = true;
        // To the right of the main window where the screen has room, else over its right part.
        const QRect owner = parentWidget()->frameGeometry();
        QPoint at(owner.right() + 8, owner.top());
        if (const QScreen* screen = parentWidget()->screen()) {
            const QRect free = screen->availableGeometry();
            // Clamped to the screen: with free from 0 to 1919, a width of 600 and an owner ending
            // at 1500, x goes from 1508 to 1319. The outer max lets the left edge win when the
            // window is wider than the screen.
            at.setX(std::max(free.left(), std::min(at.x(), free.right() - width())));
            at.setY(std::max(free.top(), std::min(at.y(), free.bottom() - height())));
        }
        move(at);
    }
    show();
    raise();
    activateWindow();
    ShowCurrent();
}

void TProtocolWindow::HandOverFocus(const QAction* action, QPushButton* from, QPushButton* to)
{
    if (from != nullptr && to != nullptr && !action->isEnabled() && from->hasFocus() && to->isEnabled())
        to->setFocus(Qt::OtherFocusReason);
}

bool TProtocolWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A screen reader says the list as it gets the keyboard, and a row only
    // when the row is reported focused: the current one, as the window opens.
    if (watched == list_ && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &TProtocolWindow::SpeakCurrentRow, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void TProtocolWindow::SpeakCurrentRow()
{
    const QModelIndex current = list_->currentIndex();
    if (!current.isValid() || !list_->hasFocus())
        return;
    QAccessibleEvent focused(list_, QAccessible::Focus);
    focused.setChild(current.row());
    QAccessible::updateAccessibility(&focused);
}

void TProtocolWindow::hideEvent(QHideEvent* event)
{
    // Escape or closing gives the keyboard back to the main window's control
    // that had it.
    QWidget::hideEvent(event);
    if (QWidget* owner = parentWidget(); owner != nullptr && owner->isVisible() && !event->spontaneous()) {
        owner->activateWindow();
        if (QWidget* control = owner->focusWidget())
            control->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void TProtocolWindow::closeEvent(QCloseEvent* event)
{
    // "Стоп" is out of reach once the window is gone.
    if (stop_->isEnabled())
        stop_->trigger();
    QWidget::closeEvent(event);
}

void TProtocolWindow::Follow(const THistoryChange& change)
{
    // The model goes first: until it has announced a new row, ShowCurrent would get an invalid
    // index for it.
    model_->Follow(change);
    if (change.Kind != THistoryChange::TKind::None)
        ShowCurrent();
}

void TProtocolWindow::Choose(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (const auto state = ProtocolStateOfRow(model_->History(), static_cast<std::size_t>(index.row())))
        emit StateChosen(*state);
}

std::optional<std::size_t> TProtocolWindow::SelectedState() const
{
    const QModelIndex index = list_->currentIndex();
    if (!index.isValid())
        return std::nullopt;
    return ProtocolStateOfRow(model_->History(), static_cast<std::size_t>(index.row()));
}

void TProtocolWindow::MarkPlaying(std::optional<std::size_t> state)
{
    if (!state) {
        ShowCurrent();
        return;
    }
    const QModelIndex row = model_->index(static_cast<int>(ProtocolRowOfState(model_->History(), *state)));
    MoveCursorTo(row);
}

void TProtocolWindow::MoveCursorTo(const QModelIndex& row)
{
    // Qt's list reports its current row focused to screen readers even
    // while the keyboard is elsewhere, which takes Orca away from the
    // control that has it ("Стоп" during a playback, the main window after a
    // step) to read the row. Without the keyboard, the row is marked
    // without that report, and the rows it leaves and comes to repainted.
    if (list_->hasFocus()) {
        list_->setCurrentIndex(row);
    } else {
        QItemSelectionModel* selection = list_->selectionModel();
        const QModelIndexList left = selection->selectedIndexes();
        const QModelIndex before = selection->currentIndex();
        {
            const QSignalBlocker quiet(selection);
            selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
        }
        for (const QModelIndex& index : left)
            list_->update(index);
        list_->update(before);
        list_->update(row);
    }
    list_->scrollTo(row);
}

void TProtocolWindow::ShowCurrent()
{
    const THistory& history = model_->History();
    MoveCursorTo(model_->index(static_cast<int>(ProtocolRowOfState(history, history.Cursor()))));
}
