#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// The name filters of a file dialog for a filter written as pairs
// "name|patterns|name|patterns…", patterns separated by ";". "*.*" becomes
// "*": names on this system need not contain a dot. An unpaired name at the
// end is ignored.
// "Text|*.txt|All|*.*" gives {"Text (*.txt)", "All (*)"}.
QStringList DialogNameFilters(const QString& filter);

// The file-open dialog of the "Открыть" button: a modal dialog with the given
// filter (its first choice selected), no title, initial folder or default
// extension of its own, that accepts a typed name whether or not the file
// exists. The chosen name is offered again the next time.
class OpenDialog : public QObject {
    Q_OBJECT
public:
    explicit OpenDialog(const QString& filter = {}, QWidget* parent = nullptr);

    // The filter of the next time the dialog is shown.
    void SetFilter(const QString& filter) { filter_ = filter; }

    // Shows the dialog; true when the user confirmed a file name.
    bool Execute();

    // The full path of the file the user confirmed.
    QString FileName() const { return fileName_; }

private:
    QString filter_;
    QString fileName_;
};
