/*
 * Presents line edits and spin fields to assistive technology through interface objects that keep
 * no copy of the text or value: each query reads the widget, and each edit is written back to it.
 * Qt calls the factory with a class name and an object, and the factory picks the spin button
 * interface, the plain text one or none. A client then asks interface_cast for the text, editing
 * or value side of the same object. Edits of the text meet in Replace, while a spin field's value
 * goes through SetValue.
 */
#include "app/controls/accessible_fields.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <utility>

#include "app/controls/spin_field.h"

namespace {

class AccessibleField : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    AccessibleField(QLineEdit* field, QAccessible::Role role) : QAccessibleWidget(field, role)
    {
        // Qt looks up the receivers connected to these signals to report which objects the field
        // controls. The signatures are plain strings, so the compiler does not check them.
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // The unchecked cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Field()->text();
        QString text = QAccessibleWidget::text(t);
        // The placeholder stands in only when Qt's own description is empty, so a description set
        // on the widget wins.
        if (text.isEmpty() && t == QAccessible::Description)
            text = Field()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            Replace(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = Field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Each interface base lies at its own address inside the object, and the caller casts the
        // void pointer straight back to the type it asked for. Returning a plain "this" would give
        // it the wrong base.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTextInterface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so an index other than 0 leaves both offsets at
        // 0. The end is exclusive: three characters selected from 2 give 2 and 5.
        if (selectionIndex != 0 || !Field()->hasSelectedText())
            return;
        *startOffset = Field()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(Field()->selectedText().size());
    }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    // With room for a single selection, adding one replaces the current one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit takes a start and a length, so offsets 2 and 5 become 2 and 3.
        if (selectionIndex == 0)
            Field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        // Needed because mid() reads a length of -1 as "to the end": offsets 3 and 2 would return
        // the tail. In order, offsets 1 and 3 of "0.97" give ".9".
        if (startOffset > endOffset)
            return {};
        return Field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Field()->text().size()); }

    QRect characterRect(int offset) const override
    {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        // From the text cursor, which the field places: the same scroll of
        // the text holds for every offset.
        const QFontMetrics metrics(Field()->font());
        const QRect cursor = Field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QString shown = Field()->text();
        // Shifts the cursor's x by the difference between two text widths. With 8-pixel
        // characters, the cursor at position 4 and x 40, offset 1 lies at 40 + 8 - 32 = 16.
        const int x = cursor.x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(Field()->cursorPosition()));
        const QRect rect(x, cursor.y(), metrics.horizontalAdvance(character), cursor.height());
        return {Field()->mapToGlobal(rect.topLeft()), rect.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The end comes first so that the last move, to the start, decides what is visible if the
        // substring is wider than the field. The text cursor stays at the start, and any selection
        // is dropped.
        Field()->setCursorPosition(endIndex);
        Field()->setCursorPosition(startIndex);
    }

    // One run without attributes over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Qt's default finds the boundaries from text() and characterCount(); only the special offset
    // has to be resolved before it is called. The next two methods do the same.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(AtCursor(offset), boundaryType, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(AtCursor(offset), boundaryType, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(AtCursor(offset), boundaryType, startOffset, endOffset);
    }

    // QAccessibleEditableTextInterface: edits as if typed, so that the
    // field's own rules (a spin field's change event) apply.
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (Field()->isReadOnly())
            return;
        // Builds the whole new text and sets it in one go: offsets 1 and 3 of "0.97" with "x" give
        // "0x7". Equal offsets insert, and an empty text deletes.
        Replace(Field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // -2 stands for the text cursor's place.
    int AtCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    // Text edits from assistive technology all end here, so a read-only field stays unchanged.
    // setText also moves the cursor to the end and clears the undo history.
    void Replace(const QString& text)
    {
        if (!Field()->isReadOnly())
            Field()->setText(text);
    }
};

class AccessibleSpinField : public AccessibleField, public QAccessibleValueInterface {
public:
    explicit AccessibleSpinField(SpinField* field) : AccessibleField(field, QAccessible::SpinBox) {}

    SpinField* Spin() const { return static_cast<SpinField*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return AccessibleField::interface_cast(t);
    }

    QVariant currentValue() const override { return Spin()->Value(); }
    void setCurrentValue(const QVariant& value) override
    {
        // toInt() yields 0 for a variant that cannot be converted, and no range check is made
        // here.
        if (!Spin()->isReadOnly())
            Spin()->SetValue(value.toInt());
    }
    // Equal limits mean no limit at all.
    QVariant maximumValue() const override
    {
        return Unlimited() ? std::numeric_limits<int>::max() : Spin()->MaxValue();
    }
    QVariant minimumValue() const override
    {
        return Unlimited() ? std::numeric_limits<int>::min() : Spin()->MinValue();
    }
    QVariant minimumStepSize() const override { return Spin()->Increment(); }

private:
    // Limits of 0 and 0 are therefore reported as the full int range, while 1 and 20 are reported
    // as they stand.
    bool Unlimited() const { return Spin()->MinValue() == Spin()->MaxValue(); }
};

}  // namespace

QAccessibleInterface* AccessibleFieldFactory(const QString& className, QObject* object)
{
    // A SpinField is also a QLineEdit, but Qt asks for the most derived class first, so it gets
    // the spin button before "QLineEdit" comes up.
    if (className == QLatin1String("SpinField"))
        if (auto* spin = qobject_cast<SpinField*>(object))
            return new AccessibleSpinField(spin);
    if (className == QLatin1String("QLineEdit"))
        if (auto* field = qobject_cast<QLineEdit*>(object);
            field != nullptr && field->echoMode() == QLineEdit::Normal)
            return new AccessibleField(field, QAccessible::EditableText);
    return nullptr;
}

void InstallAccessibleFields()
{
    // The static's initializer runs on the first call only, so repeated calls add no second
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleFieldFactory);
        return true;
    }();
    (void)installed;
}
