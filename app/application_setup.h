#pragma once

class QApplication;
class QCoreApplication;
class QPalette;

// What the application object needs before the window is made; the program's
// entry and the window tests both run it: the Fusion style with its light
// palette, Qt's own texts in Russian, and what screen readers read of the
// fields.
void SetUpApplication(QApplication& application);

// Fusion's light palette. The window and Qt's dialogs use it whatever the
// desktop's theme, since the designed caption colours (navy, green, red on
// the face colour) are unreadable on a dark one.
QPalette DesignedPalette();

// Qt's own texts (file dialogs, a field's edit menu) in the language of the
// window's texts, Russian, whatever the system's locale. False when Debian's
// qt6-translations-l10n is not installed: Qt's texts then stay in English.
bool LoadToolkitTranslations(QCoreApplication& application);
// Qt's own texts back in English, for the window in English.
void RemoveToolkitTranslations(QCoreApplication& application);
