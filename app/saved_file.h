#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The one way a file leaves the program (a picture, the protocol): a name
// taken by anything but a plain file (a folder, a device, a named pipe, a
// socket) is refused and left as it is, before makeBytes is asked for the
// bytes; a symbolic link to a plain file is written through. The bytes, made
// in full, replace the file only once all of them are written (QSaveFile), so
// a failure leaves what was there. Any failure throws std::runtime_error with
// failedText, whose %1 is the file's name and %2 the reason.
void SaveFile(const QString& fileName, const std::function<QByteArray()>& makeBytes, const char* failedText);

// Refuses, as SaveFile does, a name already taken by anything but a plain
// file, as seen through symbolic links: throws the failure to save it with
// the reason. A name free or taken by a plain file passes. For a writer that
// streams its bytes into a QSaveFile of its own (an animation).
void RefuseAllButPlainFiles(const QString& fileName, const char* failedText);

// Throws the failure to save the file as SaveFile does: std::runtime_error
// with failedText, %1 the file's name and %2 the reason.
[[noreturn]] void FailToSave(const QString& fileName, const QString& reason, const char* failedText);
