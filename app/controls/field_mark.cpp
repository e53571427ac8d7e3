/*
 * Draws a frame over a line edit and swaps its accessible description by hanging a child object on
 * it, which filters the field's paint events and goes when the text changes. The child's object
 * name is what records that a field is marked: the free functions look it up, so no separate list
 * is kept.
 */
#include "app/controls/field_mark.h"

#include <QColor>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPen>

namespace {

const QString MarkName = QStringLiteral("affinelab_field_mark");

// Lives as a child object of the field, not a widget, so that assistive
// technology sees only the field and its new description.
class FieldMark : public QObject {
public:
    FieldMark(QLineEdit& field, const QString& description)
        : QObject(&field),
          field_(field),
          previous_(field.accessibleDescription())
    {
        setObjectName(MarkName);
        field.installEventFilter(this);
        field.setAccessibleDescription(description);
        connect(&field, &QLineEdit::textChanged, this, &FieldMark::Remove);
        field.update();
    }

    void Reword(const QString& description, const QString& previous)
    {
        previous_ = previous;
        field_.setAccessibleDescription(description);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // The field as it paints itself, then the frame over its border.
        static_cast<QObject&>(field_).event(event);
        QPainter painter(&field_);
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        painter.setBrush(Qt::NoBrush);
        // The pen straddles the line it draws: inset by 1, its 2 pixels cover 0 to 2 and are not
        // clipped at the field's edge.
        painter.drawRect(QRectF(field_.rect()).adjusted(1, 1, -1, -1));
        // The field has painted already; passing the event on would paint it again, over the
        // frame.
        return true;
    }

private:
    void Remove()
    {
        field_.removeEventFilter(this);
        field_.setAccessibleDescription(previous_);
        field_.update();
        // deleteLater leaves this object a child of the field until the event loop deletes it;
        // with its name gone, MarkOf misses it and the field can be marked again at once.
        setObjectName(QString());
        disconnect(&field_, nullptr, this, nullptr);
        deleteLater();
    }

    QLineEdit& field_;
    QString previous_;
};

QObject* MarkOf(const QLineEdit& field)
{
    return field.findChild<QObject*>(MarkName, Qt::FindDirectChildrenOnly);
}

}  // namespace

void MarkField(QLineEdit& field, const QString& description)
{
    if (MarkOf(field) == nullptr)
        new FieldMark(field, description);
}

bool IsFieldMarked(const QLineEdit& field)
{
    return MarkOf(field) != nullptr;
}

void RewordFieldMark(QLineEdit& field, const QString& description, const QString& previous)
{
    if (auto* mark = static_cast<FieldMark*>(MarkOf(field)))
        mark->Reword(description, previous);
}
