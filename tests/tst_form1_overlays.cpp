// What the picture draws on request, in the window: four items of the
// picture's menu, off at start, each with its key; drawn beneath the axes and
// the figures, so that every pixel those paint stays as it is and the fit
// never moves; told to screen readers; in the exported pictures; and P
// followed as it is typed while the labels are on.
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <cmath>
#include <vector>

#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/paint_box.h"
#include "app/picture_export.h"
#include "form1_fixture.h"
#include "render/overlay_look.h"
#include "render/picture_description.h"

namespace {

QImage Grab(TForm1& f)
{
    return f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::vector<QAction*> Items(TForm1& f)
{
    return {f.InvariantsAction, f.UnitSquareAction, f.HorizonAction, f.LabelsAction};
}

void SetAll(TForm1& f, bool on)
{
    for (QAction* item : Items(f))
        item->setChecked(on);
    QCoreApplication::processEvents();
}

// Types a matrix into the nine fields and applies it.
void Apply(TForm1& f, const QStringList& cells)
{
    for (int i = 0; i < 9; ++i)
        f.MatrixEdits[i]->setText(cells[i]);
    QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void Choose(OptionGroup* group, int item)
{
    QRadioButton* button = group->Button(item);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

const QColor Probe(255, 0, 255);

// The pixels that the axes, the figures and the marks paint: those that
// cover a background of a probe colour.
QImage ProbedPicture(TForm1& f)
{
    TPictureDescription picture = DescribePicture(f.PaintBox1->size(), f.SE1->Value(), f.SE2->Value());
    picture.Background = Probe;
    TFigurePainter painter;
    return PictureImage(painter, picture);
}

// Every pixel that the axes, the figures and the marks paint (those of the
// probed picture not of the probe's colour) is the same with the overlays as
// without them; the count of those pixels, or −1 after a failure.
int FigurePixelsKept(const QImage& plain, const QImage& probed, const QImage& overlaid)
{
    int figurePixels = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (probed.pixelColor(x, y) == Probe)
                continue;  // no axis, figure or mark paints here
            ++figurePixels;
            if (probed.pixel(x, y) != plain.pixel(x, y) || overlaid.pixel(x, y) != plain.pixel(x, y)) {
                qWarning("pixel (%d, %d) of the figures changed", x, y);
                return -1;
            }
        }
    return figurePixels;
}

}  // namespace

class TestForm1Overlays : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

    // The house turned by the angle field about P = (1, 2), twice.
    TForm1& StartTurnedAboutP()
    {
        TForm1& f = window_.Start();
        Choose(f.RadioGroup5, 1);
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        QCoreApplication::processEvents();
        return f;
    }

private slots:
    void theItemsAreOffAtStartAndToggledByTheirKeys()
    {
        TForm1& f = window_.Start();
        const QImage start = Grab(f);
        const std::vector<Qt::Key> keys{Qt::Key_F, Qt::Key_B, Qt::Key_G, Qt::Key_N};
        for (std::size_t i = 0; i < 4; ++i) {
            QAction* item = Items(f)[i];
            QVERIFY(item->isCheckable());
            QVERIFY(!item->isChecked());
            QTest::keyClick(f.SE1, keys[i], Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(item->isChecked());
            QCoreApplication::processEvents();
            QVERIFY(!f.PaintBox1->accessibleDescription().isEmpty());
        }
        QVERIFY(Grab(f) != start);
        for (std::size_t i = 0; i < 4; ++i)
            QTest::keyClick(f.SE1, keys[i], Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        // All off again: the picture as it was, pixel for pixel, and nothing said.
        QCOMPARE(Grab(f), start);
        QVERIFY(f.PaintBox1->accessibleDescription().isEmpty());
        QVERIFY(window_.reports.isEmpty());
    }

    void withAllOffThePictureIsTheFiguresAlone()
    {
        TForm1& f = StartTurnedAboutP();
        TFigurePainter painter;
        const QImage plain =
            PictureImage(painter, DescribePicture(f.PaintBox1->size(), f.SE1->Value(), f.SE2->Value()));
        QCOMPARE(Grab(f), plain);
        QCOMPARE(f.Picture(), plain);
    }

    void everyPixelOfTheFiguresStaysAsItIs_data()
    {
        QTest::addColumn<QStringList>("matrix");
        QTest::addColumn<QString>("first");
        // The house as it lies, turned about P by the presses, and typed matrices.
        QTest::newRow("turned about P") << QStringList{} << QStringLiteral("Неподвижная точка (1, 2)");
        QTest::newRow("mirror in y = x") << QStringList{"0", "1", "0", "1", "0", "0", "0", "0", "1"}
                                         << QStringLiteral("Прямая неподвижных точек: y = x");
        QTest::newRow("shear along X") << QStringList{"1", "0", "0", "0.5", "1", "0", "0", "0", "1"}
                                       << QStringLiteral("Прямая неподвижных точек: y = 0");
        QTest::newRow("glide") << QStringList{"-1", "0", "0", "0", "1", "0", "1", "3", "1"}
                               << QStringLiteral("Неподвижных точек нет; инвариантная прямая: x = 0.5");
        QTest::newRow("scale about a far point")
            << QStringList{"1.25", "0", "0", "0", "1.25", "0", "-5", "-5", "1"}
            << QStringLiteral("Неподвижная точка (20, 20) вне рисунка: стрелка у края указывает на неё");
        QTest::newRow("singular") << QStringList{"1", "2", "0", "0.5", "1", "0", "0", "0", "1"}
                                  << QStringLiteral("Определитель 0: плоскость сжимается в прямую y = 2·x");
        QTest::newRow("projective") << QStringList{"1", "0", "0.1", "0", "1", "0.05", "0", "0", "1"}
                                    << QStringLiteral(
                                           "Проективное преобразование: неподвижные точки не показаны");
    }

    void everyPixelOfTheFiguresStaysAsItIs()
    {
        QFETCH(QStringList, matrix);
        QFETCH(QString, first);
        TForm1& f = StartTurnedAboutP();
        f.SE1->SetValue(3);
        f.SE2->SetValue(2);
        if (!matrix.isEmpty())
            Apply(f, matrix);
        const QImage plain = Grab(f);
        const std::vector<TVertex> screen = ScreenVertices;
        const QImage probed = ProbedPicture(f);

        SetAll(f, true);
        const QImage overlaid = Grab(f);
        QVERIFY(overlaid != plain);
        QCOMPARE(f.PaintBox1->accessibleDescription().split(u'\n').value(0), first);
        // The fit has not moved: the figures' pixel positions are the same bits.
        QVERIFY(ScreenVertices == screen);
        const int figurePixels = FigurePixelsKept(plain, probed, overlaid);
        QVERIFY(figurePixels > 1000);
        QVERIFY(window_.reports.isEmpty());
    }

    // A figure large enough for the painter's layers: the overlays lie
    // beneath them too.
    void everyPixelOfALargeFigureStaysAsItIs()
    {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("star.txt"));
        {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
            QTextStream out(&file);
            const int spokes = 5000;
            out << spokes + 1 << "\n0 0\n";
            for (int i = 0; i < spokes; ++i)
                out << 3 * std::cos(i * 0.0012566) << " " << 3 * std::sin(i * 0.0012566) << "\n";
            out << spokes << "\n";
            for (int i = 0; i < spokes; ++i)
                out << "1 " << i + 2 << "\n";
        }
        TForm1& f = window_.Start();
        window_.Load(name);
        Choose(f.RadioGroup5, 1);
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        QCoreApplication::processEvents();
        const QImage plain = Grab(f);
        const QImage probed = ProbedPicture(f);
        SetAll(f, true);
        const QImage overlaid = Grab(f);
        QVERIFY(overlaid != plain);
        QVERIFY(FigurePixelsKept(plain, probed, overlaid) > 10000);
        QVERIFY(window_.reports.isEmpty());
    }

    void screenReadersHearTheLegend()
    {
        TForm1& f = StartTurnedAboutP();
        f.InvariantsAction->setChecked(true);
        QCoreApplication::processEvents();
        QCOMPARE(f.PaintBox1->accessibleDescription(),
                 QStringLiteral("Неподвижная точка (1, 2)\nИнвариантных прямых нет: собственные значения "
                                "линейной части не вещественные"));
        // What a screen reader reads of the picture: the figures in words, then the legend.
        const QString spoken =
            QAccessible::queryAccessibleInterface(f.PaintBox1)->text(QAccessible::Description);
        QVERIFY2(spoken.endsWith(QStringLiteral("\n") + f.PaintBox1->accessibleDescription()),
                 qPrintable(spoken));
        f.HorizonAction->setChecked(true);
        QCoreApplication::processEvents();
        QVERIFY(
            f.PaintBox1->accessibleDescription().startsWith(QStringLiteral("Неподвижная точка (1, 2)\n")));
        f.InvariantsAction->setChecked(false);
        QCoreApplication::processEvents();
        // An affine matrix has no horizon: nothing drawn, nothing said.
        QVERIFY(f.PaintBox1->accessibleDescription().isEmpty());
    }

    void editingPRepaintsWhileTheLabelsAreOn()
    {
        TForm1& f = window_.Start();
        PaintCounter counter;
        f.PaintBox1->installEventFilter(&counter);
        // Off: typing into P is no event of the picture's.
        f.Edit1->setText(QStringLiteral("3"));
        QCoreApplication::processEvents();
        QCOMPARE(counter.Paints, 0);

        f.LabelsAction->setChecked(true);
        QCoreApplication::processEvents();
        QVERIFY(f.PaintBox1->accessibleDescription().startsWith(QStringLiteral("P = (3, 2), прямая ОP: ")));
        const QImage before = Grab(f);
        counter.Paints = 0;
        f.Edit2->setText(QStringLiteral("-1"));
        QCoreApplication::processEvents();
        QVERIFY(counter.Paints > 0);
        QVERIFY(f.PaintBox1->accessibleDescription().startsWith(
            QStringLiteral("P = (3, −1), прямая ОP: y = −0.333333·x")));
        QVERIFY(Grab(f) != before);

        // A P that does not convert is not drawn, the legend says so, and no
        // message appears.
        f.Edit1->setText(QStringLiteral("3,5"));
        QCoreApplication::processEvents();
        QVERIFY(f.PaintBox1->accessibleDescription().startsWith(
            QStringLiteral("Точка P не показана: её координаты не число")));
        QVERIFY(window_.reports.isEmpty());
        f.PaintBox1->removeEventFilter(&counter);
    }

    void theExportsHoldTheOverlays()
    {
        TForm1& f = StartTurnedAboutP();
        SetAll(f, true);
        const QImage shown = Grab(f);
        QCOMPARE(f.Picture(), shown);
        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("turned.png"));
        f.SavePictureTo(png);
        QCOMPARE(QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied), shown);

        const QString svg = folder.filePath(QStringLiteral("turned.svg"));
        f.SavePictureTo(svg);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QColor& c :
             {OverlayLook::InvariantColour(), OverlayLook::PositiveColour(), OverlayLook::LabelColour()})
            QVERIFY2(text.contains(c.name(), Qt::CaseInsensitive), qPrintable(c.name()));
        QVERIFY(text.contains(QStringLiteral("Неподвижная точка (1, 2)")));
        QVERIFY(text.contains(QStringLiteral("Определитель 1")));
        QVERIFY(window_.reports.isEmpty());
    }
};

QTEST_MAIN(TestForm1Overlays)
#include "tst_form1_overlays.moc"
