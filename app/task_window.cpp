#include "app/task_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "app/task_texts.h"
#include "app/translated_text.h"

namespace {

QLabel* TextLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // Reached by Tab, so that the keyboard and a screen reader read each line.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

// A line's text, which is also its name for screen readers.
void SetLine(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleName(text);
}

QPushButton* Button(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TTaskWindow::TTaskWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    title_ = TextLabel(this);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    statement_ = TextLabel(this);
    state_ = TextLabel(this);
    counts_ = TextLabel(this);
    lines_ = TextLabel(this);
    solution_ = TextLabel(this);
    solution_->hide();
    list_ = new QListWidget(this);
    check_ = Button(this);
    hint_ = Button(this);
    restart_ = Button(this);
    next_ = Button(this);
    open_ = Button(this);

    Retranslated(this, [this] {
        setWindowTitle(Tr(TaskTexts::Title));
        check_->setText(Tr(TaskTexts::Check));
        hint_->setText(Tr(TaskTexts::Hint));
        restart_->setText(Tr(TaskTexts::Restart));
        next_->setText(Tr(TaskTexts::Next));
        open_->setText(Tr(TaskTexts::Open));
        // A line's name is its text, which a screen reader reads; what the
        // line is for is its description.
        const struct {
            QLabel* label;
            const char* role;
            const char* help;
        } lines[] = {
            {title_, TaskTexts::TitleName, TaskTexts::TitleHelp},
            {statement_, TaskTexts::StatementName, TaskTexts::StatementHelp},
            {state_, TaskTexts::StateName, TaskTexts::StateHelp},
            {counts_, TaskTexts::CountsName, TaskTexts::CountsHelp},
            {lines_, TaskTexts::LinesName, TaskTexts::LinesHelp},
            {solution_, TaskTexts::SolutionName, TaskTexts::SolutionHelp},
        };
        for (const auto& line : lines) {
            line.label->setAccessibleDescription(Tr(line.role));
            line.label->setToolTip(Tr(line.help));
        }
        const struct {
            QWidget* control;
            const char* name;
            const char* help;
        } named[] = {
            {list_, TaskTexts::ListName, TaskTexts::ListHelp},
            {check_, TaskTexts::Check, TaskTexts::CheckHelp},
            {hint_, TaskTexts::Hint, TaskTexts::HintHelp},
            {restart_, TaskTexts::Restart, TaskTexts::RestartHelp},
            {next_, TaskTexts::Next, TaskTexts::NextHelp},
            {open_, TaskTexts::Open, TaskTexts::OpenHelp},
        };
        for (const auto& control : named) {
            control.control->setAccessibleName(Tr(control.name));
            control.control->setToolTip(Tr(control.help));
        }
    });

    // The keyboard's order: the lines, the task's buttons, then the list.
    const QList<QWidget*> order{title_, statement_, state_,   counts_, lines_, solution_,
                                check_, hint_,      restart_, list_,   next_,  open_};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(check_, &QPushButton::clicked, this, &TTaskWindow::CheckWanted);
    connect(hint_, &QPushButton::clicked, this, &TTaskWindow::HintWanted);
    connect(restart_, &QPushButton::clicked, this, &TTaskWindow::RestartWanted);
    connect(next_, &QPushButton::clicked, this, &TTaskWindow::NextWanted);
    connect(open_, &QPushButton::clicked, this, &TTaskWindow::OpenWanted);
    // Enter and a double click.
    connect(list_, &QListWidget::activated, this, [this](const QModelIndex& row) {
        if (row.isValid())
            emit BuiltInWanted(row.row());
    });

    auto* taskButtons = new QHBoxLayout;
    taskButtons->addWidget(check_);
    taskButtons->addWidget(hint_);
    taskButtons->addWidget(restart_);
    taskButtons->addStretch();
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(next_);
    listButtons->addWidget(open_);
    listButtons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(statement_);
    layout->addWidget(state_);
    layout->addWidget(counts_);
    layout->addWidget(lines_);
    layout->addWidget(solution_);
    layout->addLayout(taskButtons);
    layout->addWidget(list_);
    layout->addLayout(listButtons);

    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    ShowNoTask();
    resize(420, sizeHint().height());
}

void TTaskWindow::SetBuiltIns(const QStringList& rows)
{
    // Rows of a new language are the same rows, told their new texts.
    if (list_->count() == rows.size()) {
        for (int i = 0; i < rows.size(); ++i)
            list_->item(i)->setText(rows[i]);
    } else {
        list_->clear();
        list_->addItems(rows);
    }
    FitListToRows();
    MarkBuiltIn(builtIn_);
}

void TTaskWindow::FitListToRows()
{
    // Every row in view at the first size, with the frame around them.
    int rows = 0;
    for (int i = 0; i < list_->count(); ++i)
        rows += list_->sizeHintForRow(i);
    list_->setMinimumHeight(rows + 2 * list_->frameWidth() + 4);
}

void TTaskWindow::MarkBuiltIn(int row)
{
    builtIn_ = row;
    if (row >= 0 && row < list_->count())
        list_->setCurrentRow(row);
    next_->setEnabled(taskOpen_ && row >= 0 && row + 1 < list_->count());
}

void TTaskWindow::EnableTaskButtons(bool enabled)
{
    taskOpen_ = enabled;
    check_->setEnabled(enabled);
    hint_->setEnabled(enabled);
    restart_->setEnabled(enabled);
    MarkBuiltIn(builtIn_);
}

void TTaskWindow::ShowTask(const QString& title, const QString& statement)
{
    SetLine(title_, title);
    SetLine(statement_, statement);
    statement_->setVisible(!statement.isEmpty());
    counts_->show();
    state_->show();
    EnableTaskButtons(true);
}

void TTaskWindow::ShowNoTask()
{
    SetLine(title_, Tr(TaskTexts::NoTask));
    SetLine(statement_, {});
    statement_->hide();
    SetLine(state_, {});
    state_->hide();
    SetLine(counts_, {});
    counts_->hide();
    SetLines({});
    SetSolution({});
    builtIn_ = -1;
    EnableTaskButtons(false);
}

void TTaskWindow::SetState(const QString& state)
{
    SetLine(state_, state);
}

void TTaskWindow::SetCounts(const QString& counts)
{
    SetLine(counts_, counts);
}

void TTaskWindow::SetLines(const QStringList& lines)
{
    SetLine(lines_, lines.join(u'\n'));
    lines_->setVisible(!lines.isEmpty());
}

void TTaskWindow::SetSolution(const QStringList& steps)
{
    SetLine(solution_, steps.join(u'\n'));
    solution_->setVisible(!steps.isEmpty());
}

void TTaskWindow::ShowAvoiding(const std::vector<QRect>& covered)
{
    if (!placed_ && parentWidget() != nullptr) {
        placed_ = true;
        const QRect owner = parentWidget()->frameGeometry();
        const QRect inner = parentWidget()->geometry();
        // This window's frame is taken to be as wide as its owner's.
        const QMargins frame(inner.left() - owner.left(), inner.top() - owner.top(),
                             owner.right() - inner.right(), owner.bottom() - inner.bottom());
        const QSize outer = size().grownBy(frame);
        const QRect screen = parentWidget()->screen() != nullptr
                                 ? parentWidget()->screen()->availableGeometry()
                                 : QRect(owner.topRight(), outer);
        // To the right where the screen has room, else below, else to the
        // left; where none fits, over the picture's top left corner, which
        // no panel covers.
        const QPoint client = parentWidget()->mapToGlobal(QPoint(0, 0));
        const std::vector<QPoint> places = {
            {owner.right() + 8, owner.top()},
            {owner.left(), owner.bottom() + 8},
            {owner.left() - 8 - outer.width(), owner.top()},
            {client.x() + 8, client.y() + 8},
        };
        const auto free = [&covered](const QRect& rect) {
            return std::none_of(covered.begin(), covered.end(),
                                [&rect](const QRect& c) { return c.intersects(rect); });
        };
        QPoint at = places.back();
        for (const QPoint& place : places) {
            const QRect rect(place, outer);
            if (free(rect) && screen.contains(rect)) {
                at = place;
                break;
            }
        }
        move(at);
    }
    show();
    raise();
    activateWindow();
    // The keyboard starts on the task's title, or on the list without a task.
    (taskOpen_ ? static_cast<QWidget*>(title_) : static_cast<QWidget*>(list_))
        ->setFocus(Qt::ActiveWindowFocusReason);
}

bool TTaskWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The wrapped texts take their height by the window's width, which a
    // window's minimum size does not follow: the window grows instead, so
    // that no text lies over the buttons and the list keeps every row.
    if (event->type() == QEvent::LayoutRequest && layout() != nullptr) {
        const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                         : layout()->totalMinimumSize().height();
        if (needed > height())
            resize(width(), needed);
    }
    return handled;
}

void TTaskWindow::hideEvent(QHideEvent* event)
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

void TTaskWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit Closed();
}
