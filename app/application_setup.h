#pragma once

class QCoreApplication;

// What the application object needs before the window is made; the program's
// entry and the window tests both run it.
void SetUpApplication(QCoreApplication& application);

// Qt's own texts (file dialogs, a field's edit menu) in the language of the
// window's texts, Russian, whatever the system's locale. False when Debian's
// qt6-translations-l10n is not installed: Qt's texts then stay in English.
bool LoadToolkitTranslations(QCoreApplication& application);
