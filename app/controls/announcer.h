#pragma once

#include <QString>
#include <QWidget>

class QAccessibleInterface;
class QObject;

// A line for screen readers to speak once, without moving the focus, such as
// what the matrix does after a step. Qt 6.4 has no call that announces a
// text, and its name- and description-change events carry nothing that Orca
// speaks; what Orca does speak is an object of the notification role that
// becomes shown. The announcer is such an object, never visible: Say gives it
// the text as its accessible name, then tells assistive technology that it
// was shown. A mouse user sees nothing.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& text);
    // The last line said; empty before the first.
    QString LastSaid() const { return accessibleName(); }

signals:
    // After each Say, for whatever else presents the line.
    void Spoken(const QString& text);
};

// A factory for QAccessible::installFactory: the notification role for an
// Announcer, every other class left to the next factory.
QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object);
