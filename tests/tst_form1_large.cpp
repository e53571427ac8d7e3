// The window on a figure large enough that a press and its paint run over
// Qt's thread pool: ApplyMatrix, the fit, the pixel positions and the
// painter's layers. The table and the picture are those that one thread
// gives, vertex by vertex and edge by edge.
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

#include "app/controls/glyph_button.h"
#include "app/controls/spin_field.h"
#include "app/paint_box.h"
#include "app/qt_task_runner.h"
#include "form1_fixture.h"
#include "geometry/model.h"
#include "geometry/task_runner.h"
#include "render/figure_painter.h"
#include "render/picture_description.h"

namespace {

// A wobbly closed outline of that many vertices, with as many chords between
// random vertices besides: the outline's edges are short, the chords long
// and in no order.
void WriteFigure(const QString& path, int vertices)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QTextStream out(&file);
    out << vertices << '\n';
    for (int i = 0; i < vertices; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / vertices;
        const double radius = 10.0 + std::sin(37.0 * angle);
        out << QString::number(radius * std::cos(angle), 'f', 6) << ' '
            << QString::number(radius * std::sin(angle), 'f', 6) << '\n';
    }
    std::mt19937 random(17);
    std::uniform_int_distribution<int> vertex(1, vertices);
    out << 2 * vertices << '\n';
    for (int i = 0; i < vertices; ++i)
        out << i + 1 << ' ' << (i + 1) % vertices + 1 << '\n';
    for (int i = 0; i < vertices; ++i)
        out << vertex(random) << ' ' << vertex(random) << '\n';
}

QImage EdgeByEdge(TForm1& f)
{
    QImage image(f.PaintBox1->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    TFigurePainter figurePainter;
    figurePainter.PaintEdgeByEdge(painter,
                                  DescribePicture(f.PaintBox1->size(), f.SE1->Value(), f.SE2->Value()));
    return image;
}

}  // namespace

class TestForm1Large : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

private slots:
    void aPressOverThePoolGivesWhatOneThreadGives()
    {
        TForm1& f = window_.Start();
        QTemporaryDir folder;
        const QString figure = folder.filePath(QStringLiteral("large.txt"));
        constexpr int Vertices = 40'000;
        WriteFigure(figure, Vertices);
        window_.Load(figure);
        QCOMPARE(VertexCount, Vertices);
        f.SE1->SetValue(Vertices / 3);
        f.SE2->SetValue(Vertices / 2);

        // A turn, then a step along X: each a press, each painted.
        for (GlyphButton* button : {f.BitBtn12, f.BitBtn5}) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();
            QVERIFY(window_.reports.isEmpty());
            const std::vector<TVertex> shownTable = CurrentVertices;
            const QImage shown =
                f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

            SetTaskRunner({});
            std::vector<TVertex> alone(CurrentVertices.size());
            ApplyMatrix(SourceVertices, CurrentMatrix, alone);
            const QImage expected = EdgeByEdge(f);
            SetTaskRunner(QtPoolRunner());
            QVERIFY(shownTable == alone);
            QCOMPARE(shown, expected);
        }
    }
};

QTEST_MAIN(TestForm1Large)
#include "tst_form1_large.moc"
