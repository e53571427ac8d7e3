// A held spin arrow whose step fails, through the window, its event loop and
// the real message box: one box opens, and once it is closed the arrow steps
// no more, whether the user still holds the mouse button or lets it go.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/controls/error_report.h"
#include "app/controls/spin_field.h"
#include "app/core_hooks.h"
#include "app/unit1.h"
#include "geometry/model.h"

namespace {

// How long the user holds the arrow with the box open.
constexpr int HoldMs = 700;
// Boxes still coming after this are a flood: the test lets the arrow go, so
// that it fails instead of hanging.
constexpr int FloodMs = 3000;

// Watches the application's windows for message boxes, as a user watches the
// screen: notes each box that opens and presses its OK button once it has
// been open for a while.
class BoxCloser : public QObject {
public:
    BoxCloser()
    {
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, &BoxCloser::Poll);
        poll_.start();
    }

    // How long a box stays open before OK is pressed.
    void SetOpenFor(int ms) { openForMs_ = ms; }
    // What to do when boxes keep coming.
    void OnFlood(std::function<void()> action) { onFlood_ = std::move(action); }

    void Forget()
    {
        boxes_.clear();
        texts_.clear();
    }
    const QStringList& Texts() const { return texts_; }
    int OpenNow() const
    {
        int open = 0;
        for (const Box& box : boxes_)
            open += box.widget && box.widget->isVisible() ? 1 : 0;
        return open;
    }

private:
    struct Box {
        QPointer<QMessageBox> widget;
        QElapsedTimer open;
    };

    void Poll()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible())
                continue;
            Box* known = nullptr;
            for (Box& seen : boxes_)
                if (seen.widget == box)
                    known = &seen;
            if (!known) {
                boxes_.append(Box{box, {}});
                boxes_.back().open.start();
                texts_.append(box->text());
                known = &boxes_.back();
            }
            if (onFlood_ && boxes_.front().open.elapsed() > FloodMs)
                std::exchange(onFlood_, nullptr)();
            if (known->open.elapsed() >= openForMs_)
                box->button(QMessageBox::Ok)->click();
        }
    }

    QTimer poll_;
    int openForMs_ = 0;
    std::function<void()> onFlood_;
    QList<Box> boxes_;
    QStringList texts_;
};

}  // namespace

class TestHeldArrow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void heldArrowReportsOnceAndStops_data();
    void heldArrowReportsOnceAndStops();
};

void TestHeldArrow::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    SetErrorReporter({});
}

void TestHeldArrow::heldArrowReportsOnceAndStops_data()
{
    QTest::addColumn<QString>("startFigure");
    QTest::addColumn<QString>("openedFigure");
    QTest::addColumn<int>("startupReports");
    QTest::addColumn<int>("heldFrom");

    const QString oneVertex = QStringLiteral(AFFINELAB_TEST_DATA "/one_vertex.txt");
    // Equal limits: the arrows step without limit, and the first step goes
    // to a row that the table does not have.
    QTest::newRow("one-vertex start-up figure") << oneVertex << QString() << 0 << 1;
    QTest::newRow("one-vertex figure opened later")
        << QStringLiteral(AFFINELAB_SAMPLE_DATA "/House.txt") << oneVertex << 0 << 1;
    // The designed limits 0 and 0, and a table of the header row only.
    QTest::newRow("failed start-up load")
        << QStringLiteral(AFFINELAB_TEST_DATA "/no_such_figure.txt") << QString() << 1 << 0;
}

void TestHeldArrow::heldArrowReportsOnceAndStops()
{
    QFETCH(QString, startFigure);
    QFETCH(QString, openedFigure);
    QFETCH(int, startupReports);
    QFETCH(int, heldFrom);

    BoxCloser closer;
    ResetModelToProgramStart();
    InstallCoreHooks();
    TForm1 form(nullptr, startFigure.toStdString());
    QCOMPARE(closer.Texts().size(), startupReports);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (!openedFigure.isEmpty())
        form.LoadFigureAndFitFields(openedFigure.toStdString());
    QCoreApplication::processEvents();
    QCOMPARE(form.SE1->Value(), heldFrom);
    QCOMPARE(form.SE1->MinValue(), form.SE1->MaxValue());

    closer.Forget();
    closer.SetOpenFor(HoldMs);
    QToolButton* arrow = form.SE1->UpButton();
    closer.OnFlood([arrow] { arrow->setDown(false); });
    QWindow* window = form.windowHandle();
    const QPoint onArrow = arrow->mapTo(&form, arrow->rect().center());

    QTest::mousePress(window, Qt::LeftButton, {}, onArrow);
    QTRY_VERIFY_WITH_TIMEOUT(!closer.Texts().isEmpty() && closer.OpenNow() == 0, 10000);
    QCOMPARE(closer.Texts(), QStringList{QStringLiteral("Grid index out of range.")});
    QCOMPARE(form.SE1->Value(), heldFrom + 1);
    QVERIFY(!arrow->isDown());

    // Still holding the button, the user moves over the arrow, then lets go.
    QTest::mouseMove(window, onArrow + QPoint(1, 0));
    QTest::qWait(HoldMs);
    QTest::mouseRelease(window, Qt::LeftButton, {}, onArrow);
    QTest::qWait(300);
    QCOMPARE(closer.Texts().size(), 1);
    QCOMPARE(form.SE1->Value(), heldFrom + 1);
    QVERIFY(!arrow->isDown());

    // The arrow works as before once the report is over.
    QTest::mouseClick(window, Qt::LeftButton, {}, onArrow);
    QTRY_VERIFY_WITH_TIMEOUT(closer.Texts().size() == 2 && closer.OpenNow() == 0, 10000);
    QCOMPARE(form.SE1->Value(), heldFrom + 2);
}

QTEST_MAIN(TestHeldArrow)
#include "tst_held_arrow.moc"
