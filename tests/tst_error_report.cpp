#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "app/controls/error_report.h"

namespace {

struct Report {
    QString title;
    QString text;
    bool duringPaint = false;
};

bool painting = false;

// Collects the reports instead of showing them, for as long as it lives.
class CapturedReports {
public:
    CapturedReports()
    {
        SetErrorReporter([this](const QString& title, const QString& text) {
            reports.append({title, text, painting});
        });
    }
    ~CapturedReports() { SetErrorReporter({}); }
    CapturedReports(const CapturedReports&) = delete;
    CapturedReports& operator=(const CapturedReports&) = delete;

    QList<Report> reports;
};

// A surface whose paint handler fails, as a figure that overflows would.
class FailingSurface : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        painting = true;
        QPainter painter(this);
        try {
            throw std::runtime_error("Floating point overflow");
        } catch (...) {
            ReportErrorLater(CurrentExceptionMessage());
        }
        painting = false;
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
};

void TestErrorReport::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
}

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
    QTest::newRow("dot only in a folder") << "/opt/v1.2/LabWork"
                                          << "Labwork";
    QTest::newRow("Cyrillic") << QString::fromUtf8("/home/u/ЛАБОР.exe") << QString::fromUtf8("Лабор");
    QTest::newRow("space kept") << "/usr/bin/My Lab.x86_64"
                                << "My lab";
    QTest::newRow("digits kept") << "/usr/bin/Lab4"
                                 << "Lab4";
    QTest::newRow("no folder") << "Affine"
                               << "Affine";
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
    QTest::newRow("quoted text inside") << "'1,5' is not a valid floating point value"
                                        << "'1,5' is not a valid floating point value.";
    QTest::newRow("closing parenthesis") << "(x)"
                                         << "(x)";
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
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("runtime error") << 0 << "Grid index out of range.";
    QTest::newRow("message in UTF-8") << 1 << QString::fromUtf8("Файл не найден.");
    QTest::newRow("not a std::exception") << 2 << QStringLiteral("Unknown error.");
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
    QCoreApplication::processEvents();
    captured.reports.clear();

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
    connect(&closer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        closer.stop();
        seen = {true,          box->windowTitle(),     box->text(),
                box->icon(),   box->standardButtons(), box->textFormat(),
                box->isModal()};
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    closer.start();
    QTimer::singleShot(10000, &closer, [&closer] {
        closer.stop();
        if (QWidget* stuck = QApplication::activeModalWidget())
            stuck->close();
    });

    bool finished = false;
    RunHandler([&] {
        throw std::runtime_error("<b>1,5</b> is not a number");
        finished = true;
    });
    QVERIFY(seen.found);
    QVERIFY(!finished);
    QCOMPARE(seen.title, QStringLiteral("tst_error_report"));
    QCOMPARE(seen.text, QStringLiteral("<b>1,5</b> is not a number."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.format, Qt::PlainText);
    QVERIFY(seen.modal);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestErrorReport)
#include "tst_error_report.moc"
