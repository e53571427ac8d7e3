#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned frame with a column of mutually exclusive options, spread evenly
// over the frame's height, each as wide as the frame. One item is always
// selected (item 0 at first); the commands read its index. A click anywhere on
// an item's row selects it. All four arrow keys move the selection and the
// focus within the group, Up and Left to the item before, Down and Right to the
// item after, wrapping round at the ends. Selecting raises nothing that the
// window handles.
class OptionGroup : public QGroupBox {
    Q_OBJECT
public:
    OptionGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // The selected item, counted from 0.
    int ItemIndex() const;
    // Selects an item; an index beyond the items selects the nearest one.
    void SetItemIndex(int index);

    int Count() const { return static_cast<int>(buttons_.size()); }
    QString Item(int index) const;
    QRadioButton* Button(int index) const { return buttons_.at(index); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ArrangeButtons();
    // Selects and focuses the item `step` places on from the selected one.
    void MoveSelection(int step);

    QButtonGroup* group_ = nullptr;
    QList<QRadioButton*> buttons_;
};
