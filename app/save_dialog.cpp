#include "app/save_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Anything there but a plain file or a folder, as seen through symbolic
// links: nothing the program can save to.
bool TakenByOtherThanAFile(const QString& fileName)
{
    struct stat info {};
    return ::stat(QFile::encodeName(fileName).constData(), &info) == 0 && !S_ISREG(info.st_mode) &&
           !S_ISDIR(info.st_mode);
}

// Qt's dialog asks "replace it?" of every name that exists; a name that will
// be refused is not worth the question.
class TSaveFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        // Accepted as QDialog::accept accepts, without the question.
        if (!files.isEmpty() && TakenByOtherThanAFile(files.front()))
            done(QDialog::Accepted);
        else
            QFileDialog::accept();
    }
};

// The folder of the last file saved in this run; empty before the first.
QString& LastSaveFolder()
{
    static QString folder;
    return folder;
}

bool IsWritableFolder(const QString& folder)
{
    // Empty before the first save, and also when the system has no Pictures location to offer.
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

}  // namespace

QString SaveStartFolder()
{
    // The candidates are tested anew at each call, so a folder removed since the last save is
    // passed over.
    const QString candidates[] = {
        LastSaveFolder(),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QDir::homePath(),
        QDir::tempPath(),
    };
    for (const QString& folder : candidates)
        if (IsWritableFolder(folder))
            return QDir(folder).absolutePath();
    return QDir::tempPath();
}

void RememberSavedFile(const QString& fileName)
{
    LastSaveFolder() = QFileInfo(fileName).absolutePath();
}

QString AskSaveFileName(QWidget* parent, const QString& title, const QList<TSaveFormat>& formats)
{
    return AskSaveFile(parent, title, formats).FileName;
}

TSaveChoice AskSaveFile(QWidget* parent, const QString& title, const QList<TSaveFormat>& formats)
{
    TSaveFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(SaveStartFolder());
    QStringList filters;
    for (const TSaveFormat& format : formats)
        filters << format.Filter;
    dialog.setNameFilters(filters);
    if (!formats.isEmpty())
        dialog.setDefaultSuffix(formats.front().Suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, formats](const QString& filter) {
                         for (const TSaveFormat& format : formats)
                             if (format.Filter == filter)
                                 dialog.setDefaultSuffix(format.Suffix);
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().front(),
            std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()))};
}
