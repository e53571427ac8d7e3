#pragma once

#include <QList>
#include <QString>

class QWidget;

// The save dialog of every file the program writes (the picture, the
// protocol): one filter per format, the first chosen, and the name's
// extension following the chosen filter when the user types none.

struct TSaveFormat {
    QString Filter;  // "Рисунок PNG (*.png)"
    QString Suffix;  // "png"
};

// The name chosen, or an empty text when the dialog was cancelled.
QString AskSaveFileName(QWidget* parent, const QString& title, const QList<TSaveFormat>& formats);
