#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <utility>

// The default error report. Every handler is entered through RunHandler, which
// runs it and catches whatever it throws, so that no exception unwinds through
// Qt's code: the handler stops, its error is shown in a modal message box with
// the error icon and one OK button, captioned with the application's title,
// and the program goes on.

// The application's title: the executable's file name without its folder, cut
// at its first ".", every letter after the first in lower case
// ("/usr/bin/AffineLab.bin" gives "Affinelab").
QString ApplicationTitle(const QString& executablePath);

// The message as the report shows it: with a full stop appended when its last
// character sorts after ".".
QString ReportText(const QString& message);

// The message shown for an exception that is not a std::exception.
inline constexpr char UnknownErrorMessage[] = QT_TRANSLATE_NOOP("Texts", "Неизвестная ошибка");

// Shows a report. The default shows the message box; tests may put a function
// of their own in its place (an empty function restores the message box).
using ErrorReporter = std::function<void(const QString& title, const QString& text)>;
void SetErrorReporter(ErrorReporter reporter);

// The message box itself, modal, over the active window.
void ShowErrorBox(const QString& title, const QString& text);

// Reports an error's message now, with the application's title. A modal box
// takes the mouse, so a button held down now would never see its release and
// an auto-repeating one would go on inside the box: before the report is
// shown, every auto-repeat stops and every pressed button is let go, without
// a click.
void ReportError(const QString& message);

// True while a report is being shown. No control starts a step of its own
// meanwhile.
bool ErrorReportOpen();

// Reports an error's message once the event being handled has ended. Used
// for errors raised while painting: no dialog may open inside a paint event.
void ReportErrorLater(const QString& message);

// The message of the exception being handled; only inside a catch block.
QString CurrentExceptionMessage();

// Runs a handler; whatever it throws is reported at once.
template <typename Handler>
void RunHandler(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportError(CurrentExceptionMessage());
    }
}
