#include "app/controls/option_group.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

// Space between the frame's left edge and the options.
constexpr int OptionIndent = 2;

}  // namespace

OptionGroup::OptionGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent),
      group_(new QButtonGroup(this))
{
    group_->setExclusive(true);
    for (const QString& item : items) {
        auto* button = new QRadioButton(item, this);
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
