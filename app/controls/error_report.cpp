#include "app/controls/error_report.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <exception>

namespace {

ErrorReporter& Reporter()
{
    static ErrorReporter reporter;
    return reporter;
}

int openReports = 0;

// Counts a report as open for as long as it lives.
class OpenReport {
public:
    OpenReport() { ++openReports; }
    ~OpenReport() { --openReports; }
    OpenReport(const OpenReport&) = delete;
    OpenReport& operator=(const OpenReport&) = delete;
};

// The release of the left button, outside the control, as the control would
// see it.
void DeliverRelease(QWidget& control)
{
    const QPointF outside(-1, -1);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, control.mapToGlobal(outside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // Straight to the control: an ignored release must not travel on to its
    // parents.
    static_cast<QObject&>(control).event(&release);
}

// Lets go of every button held down, without a click, and stops every
// auto-repeat of the buttons and scroll bars.
void ReleaseHeldControls()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // Stops the auto-repeat too. The release that the box swallows
            // would find the button up, and click nothing.
            button->setDown(false);
        } else if (qobject_cast<QAbstractSlider*>(widget)) {
            // A scroll bar ends its repeat, its drag and its sunken arrow only
            // on a release.
            DeliverRelease(*widget);
        }
    }
}

}  // namespace

QString ApplicationTitle(const QString& executablePath)
{
    QString name = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    // The first character may be a surrogate pair; it is kept as it is.
    const qsizetype first = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(first) + name.mid(first).toLower();
}

QString ReportText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

void SetErrorReporter(ErrorReporter reporter)
{
    Reporter() = std::move(reporter);
}

void ShowErrorBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // The report's button reads "OK" as designed, whatever language Qt's own
    // texts are loaded in.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

bool ErrorReportOpen()
{
    return openReports > 0;
}

void ReportError(const QString& message)
{
    const QString title = ApplicationTitle(QCoreApplication::applicationFilePath());
    const QString text = ReportText(message);
    ReleaseHeldControls();
    const OpenReport open;
    if (Reporter())
        Reporter()(title, text);
    else
        ShowErrorBox(title, text);
}

void ReportErrorLater(const QString& message)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [message] { ReportError(message); });
}

QString CurrentExceptionMessage()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QCoreApplication::translate("Texts", UnknownErrorMessage);
    }
}
