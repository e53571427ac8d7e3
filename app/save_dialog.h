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

// The name chosen, or an empty text when the dialog was cancelled. The
// dialog starts in SaveStartFolder(). It asks whether to replace a plain
// file only: a name taken by anything else (a device, a named pipe) is
// given back at once, for the writer to refuse.
QString AskSaveFileName(QWidget* parent, const QString& title, const QList<TSaveFormat>& formats);

// The name chosen and the format whose filter was chosen with it (its index
// in formats); an empty name when the dialog was cancelled.
struct TSaveChoice {
    QString FileName;
    qsizetype Format = 0;
};
TSaveChoice AskSaveFile(QWidget* parent, const QString& title, const QList<TSaveFormat>& formats);

// Where files go: the folder last saved to in this run, else the user's
// Pictures folder, else the home folder, else the temporary one; the first of
// them that is a folder the user can write, never the current folder (from the
// desktop menu, the read-only folder of the bundled figures).
QString SaveStartFolder();

// The file has been saved: its folder is the one saved to last. Called by the
// one writer of every file the program saves.
void RememberSavedFile(const QString& fileName);
