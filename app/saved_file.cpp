// The one writer of every file the program saves.
#include "app/saved_file.h"

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

#include <sys/stat.h>

#include "app/form1_texts.h"
#include "app/save_dialog.h"
#include "app/translated_text.h"

void FailToSave(const QString& fileName, const QString& reason, const char* failedText)
{
    throw std::runtime_error(Tr(failedText).arg(fileName, reason).toStdString());
}

// QSaveFile would rename its new file over a name taken by anything but a
// plain file, and a device or a pipe would be replaced by the saved file.
void RefuseAllButPlainFiles(const QString& fileName, const char* failedText)
{
    struct stat info {};
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return;  // nothing there yet, or what cannot be looked at: QSaveFile says why
    const char* reason = Texts::TargetIsSpecial;
    if (S_ISDIR(info.st_mode))
        reason = Texts::TargetIsFolder;
    else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        reason = Texts::TargetIsDevice;
    else if (S_ISFIFO(info.st_mode))
        reason = Texts::TargetIsPipe;
    else if (S_ISSOCK(info.st_mode))
        reason = Texts::TargetIsSocket;
    FailToSave(fileName, Tr(reason), failedText);
}

void SaveFile(const QString& fileName, const std::function<QByteArray()>& makeBytes, const char* failedText)
{
    // Refused before the bytes are made, which may take a while (a large SVG).
    RefuseAllButPlainFiles(fileName, failedText);
    // Made in full first, so a failure to make them writes nothing; QSaveFile
    // then replaces the file only once all of them are written.
    const QByteArray bytes = makeBytes();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        FailToSave(fileName, file.errorString(), failedText);
    if (file.write(bytes) != bytes.size() || !file.commit())
        FailToSave(fileName, file.errorString(), failedText);
    RememberSavedFile(fileName);
}
