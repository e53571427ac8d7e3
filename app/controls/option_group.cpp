#include "app/controls/option_group.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

// Space between the frame's left edge and the options.
constexpr int OptionIndent = 2;

// The step of an arrow key: −1 to the item before, +1 to the item after, 0 for
// any other key.
int ArrowStep(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}

// An option whose whole row answers the mouse, not only its indicator and text.
class Option : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

OptionGroup::OptionGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent),
      group_(new QButtonGroup(this))
{
    group_->setExclusive(true);
    for (const QString& item : items) {
        auto* button = new Option(item, this);
        button->installEventFilter(this);
        group_->addButton(button, static_cast<int>(buttons_.size()));
        buttons_.append(button);
    }
    // Tab enters the group at the selected item only; the arrow keys move
    // from there.
    connect(group_, &QButtonGroup::buttonToggled, this, [](QAbstractButton* button, bool checked) {
        button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
    for (QRadioButton* button : buttons_)
        button->setFocusPolicy(Qt::ClickFocus);
    if (!buttons_.isEmpty())
        buttons_.front()->setChecked(true);
    ArrangeButtons();
}

int OptionGroup::ItemIndex() const
{
    return group_->checkedId();
}

void OptionGroup::SetItemIndex(int index)
{
    if (buttons_.isEmpty())
        return;
    buttons_.at(std::clamp(index, 0, Count() - 1))->setChecked(true);
}

QString OptionGroup::Item(int index) const
{
    return buttons_.at(index)->text();
}

void OptionGroup::MoveSelection(int step)
{
    const int count = Count();
    QRadioButton* next = buttons_.at(((ItemIndex() + step) % count + count) % count);
    next->setChecked(true);
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

bool OptionGroup::eventFilter(QObject* watched, QEvent* event)
{
    // The buttons' own arrow keys move by their places on the screen and stop
    // at the ends of the column.
    auto* button = qobject_cast<QRadioButton*>(watched);
    if (event->type() == QEvent::KeyPress && button && buttons_.contains(button)) {
        if (const int step = ArrowStep(*static_cast<QKeyEvent*>(event))) {
            MoveSelection(step);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void OptionGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void OptionGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ArrangeButtons();
}

void OptionGroup::ArrangeButtons()
{
    // Each option gets an equal slice of the space under the caption; what
    // does not divide evenly is shared above and below the column.
    if (buttons_.isEmpty())
        return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect contents =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int count = Count();
    const int slice = contents.height() / count;
    const int top = contents.top() + (contents.height() % count) / 2;
    const int left = contents.left() + OptionIndent;
    const int width = std::max(0, contents.right() + 1 - left);
    for (int i = 0; i < count; ++i)
        buttons_.at(i)->setGeometry(left, top + i * slice, width, slice);
}
