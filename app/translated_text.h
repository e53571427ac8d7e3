#pragma once

#include <QString>

#include <functional>

class QWidget;

// The context of the window's own texts in the translation files.
inline constexpr char TextsContext[] = "Texts";

// A text of the window in the language chosen now: its Russian source text,
// marked with QT_TRANSLATE_NOOP("Texts", …), translated.
QString Tr(const char* source);
// A text that says a count, with %n for it, in the plural form the count takes.
QString Tr(const char* source, int count);

// Runs set now, and again after every change of the language for as long as
// owner exists, so that a text set there never stays in the language before.
// The owner is a widget (a window and its controls pass the language change
// on to what they own); a text of an action goes with the window that has it.
void Retranslated(QWidget* owner, std::function<void()> set);
