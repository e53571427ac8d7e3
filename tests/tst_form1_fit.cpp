// The window on the screen it opens on: within the screen's available area,
// never smaller than its controls need where the screen has room, and with
// scrolling panels where it has not. Run on a 1280 × 1024 screen at scale 1,
// where the window is as designed, and at scale 1.5, where it is wider than
// the screen.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/paint_box.h"
#include "form1_fixture.h"

namespace {

const QSize Designed(861, 613);

// Every control on the two panels, the labels and group boxes included.
QList<QWidget*> PanelControls(TForm1& f)
{
    QList<QWidget*> controls;
    for (QFrame* panel : {f.Panel1, f.V})
        for (QWidget* child : panel->findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
                qobject_cast<QLabel*>(child) || qobject_cast<QGroupBox*>(child) ||
                qobject_cast<QAbstractItemView*>(child))
                controls << child;
    return controls;
}

QScrollArea* ScrollerOf(TForm1& f, QWidget* control)
{
    return f.Panel1->isAncestorOf(control) ? f.Panel1Scroll : f.VScroll;
}

// The control lies whole within what its scroll area shows.
bool Whole(TForm1& f, QWidget* control)
{
    QScrollArea* area = ScrollerOf(f, control);
    const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    return area->viewport()->rect().contains(shown) &&
           f.rect().contains(QRect(area->viewport()->mapTo(&f, QPoint(0, 0)), area->viewport()->size()));
}

// Whether some position of its scroll area's bars shows the control whole.
bool ReachableByScrolling(TForm1& f, QWidget* control)
{
    QScrollArea* area = ScrollerOf(f, control);
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    for (int x = across->minimum(); x <= across->maximum(); ++x)
        for (int y = down->minimum(); y <= down->maximum(); ++y) {
            across->setValue(x);
            down->setValue(y);
            if (Whole(f, control))
                return true;
        }
    return false;
}

// The size in pixels of the offscreen platform's screen, from the file the
// platform was given; invalid when there is none.
QSize ScreenPixels()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const qsizetype at = platform.indexOf(QStringLiteral("configfile="));
    if (at < 0)
        return {};
    QFile file(platform.mid(at + 11).section(u',', 0, 0));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject screen = QJsonDocument::fromJson(file.readAll())["screens"][0].toObject();
    return {screen["width"].toInt(), screen["height"].toInt()};
}

QString NameOf(QWidget* control)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromUtf8(control->metaObject()->className()), control->accessibleName().isEmpty()
                                                                        ? control->property("text").toString()
                                                                        : control->accessibleName());
}

}  // namespace

class TestForm1Fit : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

    QRect Available() const { return window_.Form().screen()->availableGeometry(); }
    bool SmallScreen() const
    {
        return Available().width() < Designed.width() || Available().height() < Designed.height();
    }

private slots:
    void initTestCase()
    {
        window_.Start();
        // The scaled run must really have a screen smaller than the window.
        QCOMPARE(SmallScreen(), qEnvironmentVariableIsSet("AFFINELAB_EXPECT_SMALL_SCREEN"));
        qInfo("available %dx%d, window %dx%d", Available().width(), Available().height(),
              window_.Form().width(), window_.Form().height());
    }

    void theWindowLiesWithinTheScreen()
    {
        TForm1& f = window_.Start();
        QVERIFY2(Available().contains(f.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(f.frameGeometry().x())
                                                                         .arg(f.frameGeometry().y())
                                                                         .arg(f.frameGeometry().width())
                                                                         .arg(f.frameGeometry().height())));
        QVERIFY(f.minimumWidth() <= Available().width() && f.minimumHeight() <= Available().height());

        // In the screen's own pixels too: Qt rounds the screen's size at a
        // fractional scale (1024 pixels at 1.5 are 683, which is 1024.5).
        const QSize pixels = ScreenPixels();
        QVERIFY(pixels.isValid());
        const qreal ratio = f.devicePixelRatioF();
        const QRect frame = f.frameGeometry();
        QVERIFY2(std::ceil((frame.right() + 1) * ratio) <= pixels.width() &&
                     std::ceil((frame.bottom() + 1) * ratio) <= pixels.height(),
                 qPrintable(QStringLiteral("frame ends at %1, %2 screen pixels")
                                .arg((frame.right() + 1) * ratio)
                                .arg((frame.bottom() + 1) * ratio)));
    }

    void theSizeIsTheDesignedOneWhereTheScreenHasRoom()
    {
        if (SmallScreen())
            QSKIP("the screen is smaller than the window");
        TForm1& f = window_.Start();
        QCOMPARE(f.size(), Designed);
        QCOMPARE(f.pos(), QPoint(192, 107));
        QCOMPARE(f.minimumSize(), Designed);
        f.resize(500, 400);
        QCoreApplication::processEvents();
        QCOMPARE(f.size(), Designed);
        QVERIFY(!f.VScroll->horizontalScrollBar()->isVisible());
        QVERIFY(!f.Panel1Scroll->verticalScrollBar()->isVisible());
    }

    void aSmallScreenGivesItsAvailableSize()
    {
        if (!SmallScreen())
            QSKIP("the screen has room for the window");
        TForm1& f = window_.Start();
        // What the screen leaves for the client area, less the window's frame.
        const QSize room = Available().size() - (f.frameGeometry().size() - f.size());
        // As wide as the screen, but for the part of a pixel that Qt's rounding
        // of the screen adds, and never narrower than the minimum.
        QVERIFY2(f.width() < Designed.width() && f.width() >= room.width() - 2,
                 qPrintable(QString::number(f.width())));
        QCOMPARE(f.minimumSize(), Designed.boundedTo(f.size()));
        // The panels keep their designed size and scroll.
        QCOMPARE(f.V->size(), QSize(861, 125));
        QVERIFY(f.Panel1->height() >= 488);
        QCOMPARE(f.VScroll->horizontalScrollBar()->isVisible(), f.width() < Designed.width());
        QVERIFY(f.PaintBox1->width() > 0 && f.PaintBox1->height() > 0);
    }

    void everyControlIsWholeOrReachableByScrolling()
    {
        TForm1& f = window_.Start();
        const QList<QWidget*> controls = PanelControls(f);
        QVERIFY(controls.size() > 50);
        int scrolledTo = 0;
        for (QWidget* control : controls) {
            // A panel never cuts a control of its own.
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                     qPrintable(NameOf(control)));
            if (Whole(f, control))
                continue;
            QVERIFY2(ReachableByScrolling(f, control), qPrintable(NameOf(control)));
            ++scrolledTo;
        }
        qInfo("%d of %lld controls reached by scrolling", scrolledTo,
              static_cast<long long>(controls.size()));
        QCOMPARE(scrolledTo > 0, SmallScreen());
    }

    void theKeyboardFocusScrollsToItsControl()
    {
        TForm1& f = window_.Start();
        // The rightmost control of the bottom panel, then back to the leftmost.
        for (QWidget* control :
             {static_cast<QWidget*>(f.SE3), static_cast<QWidget*>(f.RadioGroup1->Button(0)),
              static_cast<QWidget*>(f.BitBtn3), static_cast<QWidget*>(f.SG)}) {
            control->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            QVERIFY2(Whole(f, control), qPrintable(NameOf(control)));
        }
    }
};

QTEST_MAIN(TestForm1Fit)
#include "tst_form1_fit.moc"
