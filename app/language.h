#pragma once

#include "app/language_codes.h"

class QCoreApplication;

// Makes a language the window's: for English the program's translation and
// none of Qt's (Qt's own texts are English), for Russian Qt's Russian texts
// and none of the program's. Every window is told before it returns
// (QEvent::LanguageChange), so that nothing shown stays in the language
// before. The choice lasts for the run.
void SetLanguage(QCoreApplication& application, TLanguage language);

// The language chosen last; Russian until one is chosen.
TLanguage CurrentLanguage(const QCoreApplication& application);
