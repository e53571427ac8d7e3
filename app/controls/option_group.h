#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned frame with a column of mutually exclusive options, spread evenly
// over the frame's height. One item is always selected (item 0 at first); the
// commands read its index. The arrow keys move the selection within the group.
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

private:
    void ArrangeButtons();

    QButtonGroup* group_ = nullptr;
    QList<QRadioButton*> buttons_;
};
