/*
 * Checks how an error becomes a report: the wording of its title and text, the handler that stops
 * at a throw, the paint error that waits until the paint is over, and the controls that let go of
 * the mouse while a report is open. Most of the tests that raise errors put a CapturedReports in
 * place of the message box; its lifetime bounds the replacement. One test leaves the real box in
 * place and presses its button from a timer, since the call that opens it doesn't return before it
 * is closed. The flag painting links the failing surface to the captured reports and tells whether
 * a report came inside a paint.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <stdexcept>

#include "app/controls/error_report.h"

namespace {

// One report as the reporter received it; duringPaint is the value of painting at that moment.
struct Report {
    QString title;
    QString text;
    bool duringPaint = false;
};

// Raised by FailingSurface for the length of its paint handler and copied into each captured
// report.
bool painting = false;

// Collects the reports instead of showing them, for as long as it lives;
// whileOpen runs inside each report, where a message box would be open.
class CapturedReports {
public:
    explicit CapturedReports(const std::function<void()>& whileOpen = {})
    {
        // The lambda keeps its own copy of whileOpen, because the argument may be a temporary that
        // is gone once the constructor returns. The report is stored before whileOpen runs, so it
        // is already in the list by then.
        SetErrorReporter([this, whileOpen](const QString& title, const QString& text) {
            reports.append({title, text, painting});
            if (whileOpen)
                whileOpen();
        });
    }
    // Takes the lambda out before the object it points to is gone. With the empty function set,
    // errors go to the message box again, which messageBoxShowsTheReport relies on.
    ~CapturedReports() { SetErrorReporter({}); }
    // The installed lambda holds this, so a copy would receive no reports, and its destructor
    // would remove the reporter while the first object still needs it.
    CapturedReports(const CapturedReports&) = delete;
    CapturedReports& operator=(const CapturedReports&) = delete;

    QList<Report> reports;
};

// A surface whose paint handler fails, as a figure that overflows would.
class FailingSurface : public QWidget {
protected:
    // The exception is caught here because it must not travel through Qt's event dispatch. The
    // report is put off, since a message box opened at this point would run its own event loop
    // with the painter still active.
    void paintEvent(QPaintEvent*) override
    {
        painting = true;
        QPainter painter(this);
        try {
            throw std::runtime_error("Floating point overflow");
        } catch (...) {
            ReportErrorLater(CurrentExceptionMessage());
        }
        // Lowered after ReportErrorLater has returned, so a report made directly from that call
        // would be marked as duringPaint.
        painting = false;
    }
};

enum class Held { RepeatingButton, PushButton, ScrollBarArrow };

// A scroll bar whose parts can be found.
class ScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    // The centre of a part in the scroll bar's own coordinates, as a simulated press needs it. The
    // subclass exists because initStyleOption is protected.
    QPoint Centre(QStyle::SubControl part) const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this).center();
    }
};

}  // namespace

class TestErrorReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void applicationTitle_data();
    void applicationTitle();
    void reportText_data();
    void reportText();
    void handlerStopsAndIsReported_data();
    void handlerStopsAndIsReported();
    void handlerWithoutErrorReportsNothing();
    void paintErrorIsReportedAfterThePaint();
    void messageBoxShowsTheReport();
    void reportLetsGoOfHeldControls_data();
    void reportLetsGoOfHeldControls();
};

void TestErrorReport::initTestCase()
{
    // One style for all platforms: native styles may place the scroll bar's arrows elsewhere or
    // have none, and the test of held controls presses one.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

// The rows fix this order: drop the folders, cut at the first dot, keep the first letter and put
// the rest in lower case. "/opt/lab/Lab.Work.4.exe" becomes "Lab.Work.4.exe", then "Lab".
void TestErrorReport::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("folder and extension") << "/usr/bin/AffineLab.bin"
                                          << "Affinelab";
    QTest::newRow("first letter kept in lower case") << "/opt/lab/affinelab"
                                                     << "affinelab";
    QTest::newRow("all capitals") << "/opt/lab/AFFINELAB"
                                  << "Affinelab";
    QTest::newRow("cut at the first dot") << "/opt/lab/Lab.Work.4.exe"
                                          << "Lab";
    // The folder has to go before the cut at the dot; the other way round, the title would be
    // taken from "/opt/v1".
    QTest::newRow("dot only in a folder") << "/opt/v1.2/LabWork"
                                          << "Labwork";
    QTest::newRow("Cyrillic") << QString::fromUtf8("/home/u/ЛАБОР.exe") << QString::fromUtf8("Лабор");
    QTest::newRow("space kept") << "/usr/bin/My Lab.x86_64"
                                << "My lab";
    QTest::newRow("digits kept") << "/usr/bin/Lab4"
                                 << "Lab4";
    QTest::newRow("no folder") << "Affine"
                               << "Affine";
    // Nothing stands before the first dot, so the title is empty.
    QTest::newRow("leading dot") << "/opt/lab/.Hidden"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestErrorReport::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
}

// The last character decides whether a full stop is added. Letters, digits, the slash and the
// colon get one; the other endings below, and an empty message, stay as they are.
void TestErrorReport::reportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "Grid index out of range"
                            << "Grid index out of range.";
    QTest::newRow("capital letter") << "Error E"
                                    << "Error E.";
    QTest::newRow("digit") << "line 5"
                           << "line 5.";
    QTest::newRow("slash") << "in /tmp/"
                           << "in /tmp/.";
    QTest::newRow("colon") << "reason:"
                           << "reason:.";
    QTest::newRow("Cyrillic") << QString::fromUtf8("Ошибка") << QString::fromUtf8("Ошибка.");
    QTest::newRow("full stop already") << "Done."
                                       << "Done.";
    QTest::newRow("exclamation mark") << "Stop!"
                                      << "Stop!";
    QTest::newRow("comma") << "a,"
                           << "a,";
    QTest::newRow("hyphen") << "a-"
                            << "a-";
    QTest::newRow("closing quote") << "cannot open 'House.txt'"
                                   << "cannot open 'House.txt'";
    // The quotes inside don't matter: the message ends in a letter and gets its full stop.
    QTest::newRow("quoted text inside") << "'1,5' is not a valid floating point value"
                                        << "'1,5' is not a valid floating point value.";
    QTest::newRow("closing parenthesis") << "(x)"
                                         << "(x)";
    // The space isn't trimmed, and it counts as the last character, so no full stop follows the
    // "x".
    QTest::newRow("trailing space") << "x "
                                    << "x ";
    QTest::newRow("empty") << ""
                           << "";
}

void TestErrorReport::reportText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(ReportText(message), text);
}

void TestErrorReport::handlerStopsAndIsReported_data()
{
    // Chooses what the handler throws: 0 and 1 a std::runtime_error, 2 an int.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("runtime error") << 0 << "Grid index out of range.";
    QTest::newRow("message in UTF-8") << 1 << QString::fromUtf8("Файл не найден.");
    // An int has no what() to read, so a fixed text stands in for the message.
    QTest::newRow("not a std::exception") << 2 << QStringLiteral("Неизвестная ошибка.");
}

void TestErrorReport::handlerStopsAndIsReported()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    CapturedReports captured;
    bool finished = false;
    RunHandler([&] {
        if (kind == 0)
            throw std::runtime_error("Grid index out of range");
        if (kind == 1)
            throw std::runtime_error("Файл не найден");
        throw 42;
        finished = true;
    });
    QVERIFY(!finished);
    QCOMPARE(captured.reports.size(), 1);
    // The title is made from the test's own executable path by the same function that
    // applicationTitle checks.
    QCOMPARE(captured.reports.front().title, ApplicationTitle(QCoreApplication::applicationFilePath()));
    QCOMPARE(captured.reports.front().text, text);

    // The program goes on: the next handler runs as usual.
    RunHandler([&] { finished = true; });
    QVERIFY(finished);
    QCOMPARE(captured.reports.size(), 1);
}

void TestErrorReport::handlerWithoutErrorReportsNothing()
{
    CapturedReports captured;
    int runs = 0;
    RunHandler([&] { ++runs; });
    // Gives a report that was put off the chance to arrive, so the list below is empty for late
    // reports too.
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
    QVERIFY(captured.reports.isEmpty());
}

void TestErrorReport::paintErrorIsReportedAfterThePaint()
{
    CapturedReports captured;
    FailingSurface surface;
    surface.resize(100, 100);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    // Showing the surface has already painted it and queued reports. They are delivered here and
    // then cleared; one left in the queue would arrive later and spoil the count of 1.
    QCoreApplication::processEvents();
    captured.reports.clear();

    // repaint calls the paint handler directly and returns after it, unlike update. An empty list
    // on the next line therefore means that nothing was reported inside the paint, and the wait
    // after it runs the event loop that delivers the report.
    surface.repaint();
    QVERIFY2(captured.reports.isEmpty(), "reported inside the paint event");
    QTRY_COMPARE(captured.reports.size(), 1);
    QVERIFY(!captured.reports.front().duringPaint);
    QCOMPARE(captured.reports.front().text, QStringLiteral("Floating point overflow."));
}

void TestErrorReport::messageBoxShowsTheReport()
{
    struct Seen {
        bool found = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        Qt::TextFormat format = Qt::AutoText;
        bool modal = false;
    } seen;

    // Waits for the box to come up, reads it and presses its button.
    QTimer closer;
    closer.setInterval(10);
    // Runs inside the box's own event loop, which is why the timer must be started before
    // RunHandler. A tick that comes before the box is visible does nothing and leaves the next one
    // to try again.
    connect(&closer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        closer.stop();
        // Everything is read before the click, because the box closes on it and may not outlive
        // it.
        seen = {true,          box->windowTitle(),     box->text(),
                box->icon(),   box->standardButtons(), box->textFormat(),
                box->isModal()};
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    closer.start();
    // A way out if the box never matches: after 10 seconds the modal widget is closed and the test
    // can fail instead of hanging. With closer as the context, the call is dropped if the test
    // ends earlier.
    QTimer::singleShot(10000, &closer, [&closer] {
        closer.stop();
        if (QWidget* stuck = QApplication::activeModalWidget())
            stuck->close();
    });

    bool finished = false;
    RunHandler([&] {
        // The tags show that the text is displayed as plain text: they must come through as typed,
        // with just the full stop added.
        throw std::runtime_error("<b>1,5</b> is not a number");
        finished = true;
    });
    QVERIFY(seen.found);
    QVERIFY(!finished);
    // Written out here, so the executable has to keep this name; it is all lower case and passes
    // through the title rules unchanged.
    QCOMPARE(seen.title, QStringLiteral("tst_error_report"));
    QCOMPARE(seen.text, QStringLiteral("<b>1,5</b> is not a number."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.format, Qt::PlainText);
    QVERIFY(seen.modal);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestErrorReport::reportLetsGoOfHeldControls_data()
{
    // The enum travels as an int, which needs no metatype declaration, and is cast back in the
    // test.
    QTest::addColumn<int>("control");
    QTest::newRow("auto-repeating button") << int(Held::RepeatingButton);
    QTest::newRow("push button") << int(Held::PushButton);
    QTest::newRow("scroll bar arrow") << int(Held::ScrollBarArrow);
}

void TestErrorReport::reportLetsGoOfHeldControls()
{
    QFETCH(int, control);
    const auto held = Held(control);
    QWidget window;
    auto* repeating = new QToolButton(&window);
    repeating->setAutoRepeat(true);
    repeating->setGeometry(0, 0, 30, 30);
    auto* push = new QPushButton(QStringLiteral("OK"), &window);
    push->setGeometry(40, 0, 60, 30);
    auto* bar = new ScrollBar(Qt::Vertical, &window);
    bar->setGeometry(110, 0, 16, 200);
    // Wide enough that a held arrow doesn't reach the end, where the value would stop rising as if
    // the arrow had been let go.
    bar->setRange(0, 1000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // What the held control has done: presses of a button, the scroll bar's
    // position.
    QSignalSpy repeats(repeating, &QToolButton::pressed);
    QSignalSpy clicks(push, &QPushButton::clicked);
    QSignalSpy pushes(push, &QPushButton::pressed);
    // One number for all three controls: just one of them is pressed, and the others add 0. An
    // auto-repeating button emits pressed again at each repeat, and a held arrow keeps raising the
    // value.
    const auto done = [&] { return int(repeats.count() + pushes.count()) + bar->value(); };
    QWidget* target = held == Held::RepeatingButton ? static_cast<QWidget*>(repeating)
                      : held == Held::PushButton    ? static_cast<QWidget*>(push)
                                                    : static_cast<QWidget*>(bar);
    // For the buttons the point is null, which Qt Test takes as the middle of the widget.
    const QPoint at = held == Held::ScrollBarArrow ? bar->Centre(QStyle::SC_ScrollBarAddLine) : QPoint();
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    // A push button is pressed once and doesn't repeat. The other two must reach 3, which shows
    // that their repeating is under way before the error comes.
    QTRY_VERIFY_WITH_TIMEOUT(done() >= (held == Held::PushButton ? 1 : 3), 5000);

    // The report stays open for a while, as a message box does.
    struct {
        bool open = false;
        bool down = true;
        int done = -1;
    } during;
    CapturedReports captured([&] {
        during.open = ErrorReportOpen();
        during.down = repeating->isDown() || push->isDown();
        const int before = done();
        // The wait runs the event loop, so a control still held would go on repeating and raise
        // the count. The scroll bar isn't covered by down; it shows here alone.
        QTest::qWait(500);
        during.done = done() - before;
    });
    QVERIFY(!ErrorReportOpen());
    RunHandler([] { throw std::runtime_error("Grid index out of range"); });
    QCOMPARE(captured.reports.size(), 1);
    QVERIFY(during.open);
    QVERIFY(!ErrorReportOpen());
    QVERIFY2(!during.down, "the button was still held inside the report");
    QCOMPARE(during.done, 0);

    // The user's release, coming late, clicks nothing and repeats nothing.
    const int before = done();
    // The button comes up where it went down, which would normally complete a click. The wait
    // after it leaves time for a repeat timer still running to show itself.
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    QTest::qWait(300);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(done(), before);
}

QTEST_MAIN(TestErrorReport)
#include "tst_error_report.moc"
