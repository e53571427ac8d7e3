// The window on a desktop: the context menus' actions, their shortcuts, Ctrl+O
// and a dropped figure file.
#include <QAccessible>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <numbers>
#include <vector>

#include "app/controls/glyph_button.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/paint_box.h"
#include "app/picture_export.h"
#include "form1_fixture.h"
#include "geometry/model.h"
#include "render/figure_painter.h"
#include "render/picture_description.h"
#include "view/view_fit.h"
#include "when_shown.h"

namespace {

// Drives the window through its actions, shortcuts, menus and drag events, and checks what comes
// out: image files, clipboard contents, dialog settings, reports and the global figure. Grab gives
// the painted surface as the reference for the saved and copied pictures, while SvgLinesOf turns
// an SVG back into pixel lines that can be looked up by colour and order. Tests that open a dialog
// or menu hand a WhenShown handler over first and trigger the opening afterwards; the handler
// notes what it sees and closes the widget. Images are brought to one pixel format before
// comparison, because QImage treats different formats as unequal.
QImage Grab(TForm1& f)
{
    return f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Types a matrix into the nine fields and applies it.
void ApplyMatrix(TForm1& f, const QStringList& cells)
{
    // The cells come row by row, so cells[6] and cells[7] are the shift in X and Y.
    for (int i = 0; i < 9; ++i)
        f.MatrixEdits[i]->setText(cells[i]);
    QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
}

// The lines of an SVG as QSvgGenerator writes them, <polyline> and <path>
// elements inside groups that give their stroke colour, each line with the
// number of its element, in the order they come.
struct TSvgLines {
    // One straight piece between two whole pixels. A polyline of three points gives two of these
    // with the same element number, so that number tells drawing order between elements but not
    // within one.
    struct TLine {
        QString colour;
        QPoint a;
        QPoint b;
        qsizetype element = 0;
    };
    QList<TLine> lines;
    // Counts embedded raster images; zero means that nothing of the drawing was put into the file
    // as a bitmap.
    int images = 0;

    // The element of the first line of the colour between the two points, in
    // either direction; -1 for none.
    qsizetype Find(const QString& colour, QPoint a, QPoint b) const
    {
        // Where several lines of one colour share both ends, the earliest in the file is the one
        // returned.
        for (const TLine& line : lines)
            if (line.colour == colour && ((line.a == a && line.b == b) || (line.a == b && line.b == a)))
                return line.element;
        return -1;
    }
};

// Reads the SVG once from start to end, keeping a stack of stroke colours that follows the nesting
// of the groups. Each polyline or path takes the colour on top of the stack and the next element
// number, so the numbers grow in the order of painting.
TSvgLines SvgLinesOf(const QByteArray& svg)
{
    TSvgLines result;
    QXmlStreamReader reader(svg);
    // The empty string at the bottom keeps last() valid for shapes outside any group, and is what
    // a group without a stroke inherits there.
    QStringList colours{QString()};
    qsizetype element = 0;
    const auto addPoints = [&](const QString& text) {
        // Picks out the numbers and skips all else, so "M0,0 L10,5" and "0,0 10,5" both give 0, 0,
        // 10, 5. This suits paths of absolute straight segments; a curve's control points would be
        // taken for corners.
        static const QRegularExpression number(QStringLiteral("-?[0-9.]+(?:e-?[0-9]+)?"));
        QList<double> values;
        for (auto match = number.globalMatch(text); match.hasNext();)
            values.append(match.next().captured().toDouble());
        QList<QPoint> points;
        // Values are taken in pairs as x and y; the bound i + 1 leaves out an odd value at the
        // end.
        for (qsizetype i = 0; i + 1 < values.size(); i += 2)
            points.append(QPoint(qRound(values[i]), qRound(values[i + 1])));
        // Joins neighbouring points, so n points give n - 1 lines, and a single point or none
        // gives no line.
        for (qsizetype i = 0; i + 1 < points.size(); ++i)
            result.lines.append({colours.last(), points[i], points[i + 1], element});
        // Counts the element even if it gave no line, so numbers may have gaps but still follow
        // the file's order.
        ++element;
    };
    // atEnd() is also true after a parse error, so a malformed SVG ends the loop and yields the
    // lines read so far.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QXmlStreamAttributes attributes = reader.attributes();
            // Each group pushes an entry, its parent's colour if it names none, because each
            // closing tag pops one; pushing only for groups with a stroke would unbalance the
            // stack.
            if (reader.name() == u"g")
                colours.append(attributes.hasAttribute(QStringLiteral("stroke"))
                                   ? attributes.value(QStringLiteral("stroke")).toString()
                                   : colours.last());
            else if (reader.name() == u"polyline")
                addPoints(attributes.value(QStringLiteral("points")).toString());
            else if (reader.name() == u"path")
                addPoints(attributes.value(QStringLiteral("d")).toString());
            else if (reader.name() == u"image")
                ++result.images;
        } else if (reader.isEndElement() && reader.name() == u"g") {
            colours.removeLast();
        }
    }
    return result;
}

}  // namespace

class TestForm1Desktop : public QObject {
    Q_OBJECT

private:
    // One fixture serves all the tests of the class, so each test begins with Start or StartTurned
    // to get its window and figure.
    Form1Fixture window_;

    // The house turned and moved, with vertex 3 and edge 2 current.
    TForm1& StartTurned()
    {
        TForm1& f = window_.Start();
        f.SE1->SetValue(3);
        f.SE2->SetValue(2);
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        QTest::mouseClick(f.BitBtn5, Qt::LeftButton);
        // Lets queued events, such as repaints asked for by the presses, run before a caller grabs
        // the surface.
        QCoreApplication::processEvents();
        return f;
    }

private slots:
    void thePictureIsTheSurfacePixelForPixel()
    {
        TForm1& f = StartTurned();
        const QImage shown = Grab(f);
        QCOMPARE(f.Picture(), shown);

        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("house.png"));
        f.SavePictureTo(png);
        // PNG keeps pixels without loss, but the image may load in another format, hence the
        // conversion before comparing.
        QCOMPARE(QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied), shown);

        f.CopyPictureAction->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 shown);
        QVERIFY(window_.reports.isEmpty());
    }

    void theSvgDrawsTheSameLines()
    {
        TForm1& f = StartTurned();
        QTemporaryDir folder;
        // The suffix is in capitals on purpose: the format has to be chosen without regard to
        // case, and the XML header checked below shows that it was.
        const QString name = folder.filePath(QStringLiteral("house.SVG"));
        f.SavePictureTo(name);
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.startsWith("<?xml"));
        // The width may be given in pixels or in millimetres: 679 pixels at 96 per inch are 679 /
        // 96 * 25.4, about 179.65 mm.
        QVERIFY(svg.contains("width=\"679\"") || svg.contains("width=\"179.6"));  // the surface's size
        // The colours of the axes, both figures, the current edge and the marker.
        for (const char* colour : {"#0000ff", "#000000", "#ff0000", "#800080", "#008000"})
            QVERIFY2(svg.contains(QByteArray("stroke=\"") + colour), colour);
        QVERIFY(svg.contains("stroke-width=\"2\""));
        QVERIFY(svg.contains("stroke-width=\"1\""));
    }

    void theSvgOfALargeFigureHoldsEveryLine()
    {
        // A star of 5,000 edges, more than the painter draws straight, with
        // a current edge in the middle: every edge is a line of its colour,
        // in table order, and there is no image.
        TForm1& f = window_.Start();
        QTemporaryDir folder;
        const QString figure = folder.filePath(QStringLiteral("star.txt"));
        constexpr int Spokes = 5000;
        {
            // The inner block matters: at its end the stream is destroyed first and flushes into
            // the file, then the file closes, so Load finds the text complete.
            QFile file(figure);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QTextStream out(&file);
            // The figure format is a vertex count, the vertices, an edge count and the edges as
            // pairs of vertex numbers. The centre is vertex 1, which makes 5,001 vertices for
            // 5,000 edges.
            out << Spokes + 1 << "\n0 0\n";
            for (int i = 0; i < Spokes; ++i) {
                const double angle = 2.0 * std::numbers::pi * i / Spokes;
                out << QString::number(10.0 * std::cos(angle), 'f', 6) << ' '
                    << QString::number(10.0 * std::sin(angle), 'f', 6) << '\n';
            }
            out << Spokes << '\n';
            // Vertex numbers start at 1 and the centre takes the first, so spoke 0 is the edge "1
            // 2" and the last one is "1 5001".
            for (int i = 0; i < Spokes; ++i)
                out << 1 << ' ' << i + 2 << '\n';
        }
        window_.Load(figure);
        QCOMPARE(EdgeCount, Spokes);
        const int current = Spokes / 2;
        f.SE2->SetValue(current);
        const QString name = folder.filePath(QStringLiteral("star.svg"));
        f.SavePictureTo(name);
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const TSvgLines svg = SvgLinesOf(file.readAll());
        QCOMPARE(svg.images, 0);

        // Where the picture puts both figures' vertices.
        const TViewFit fit = FitView(CurrentVertices, SourceVertices, VertexCount, 679, 488);
        // Halves go to the even neighbour under the default rounding mode, 2.5 to 2 and 3.5 to 4,
        // while qRound in SvgLinesOf takes 2.5 to 3. The two agree as long as the file holds whole
        // pixels.
        const auto pixel = [](double x, double y) {
            return QPoint(static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)));
        };
        const auto place = [&](const TVertex& v) { return pixel(fit.PixelX(v.X), fit.PixelY(v.Y)); };
        // Holds, by edge index, the number of the SVG element that draws the edge in the
        // transformed figure; -1 means not found.
        std::vector<qsizetype> red(Spokes, -1);
        for (int e = 0; e < Spokes; ++e) {
            // Edges store vertex numbers counted from 1, hence the - 1 when they index the vertex
            // arrays.
            const TEdge& edge = Edges[static_cast<std::size_t>(e)];
            const TVertex& a = SourceVertices[static_cast<std::size_t>(edge.A) - 1];
            const TVertex& b = SourceVertices[static_cast<std::size_t>(edge.B) - 1];
            QVERIFY2(svg.Find("#000000", place(a), place(b)) >= 0, qPrintable(QString::number(e)));
            const TVertex& ta = CurrentVertices[static_cast<std::size_t>(edge.A) - 1];
            const TVertex& tb = CurrentVertices[static_cast<std::size_t>(edge.B) - 1];
            // No transformation is applied after loading, so both figures fall on the same pixels
            // and only the colour tells their lines apart. The spin field counts from 1: current
            // is 2500, so e = 2499 is looked up in purple.
            red[static_cast<std::size_t>(e)] =
                svg.Find(e + 1 == current ? "#800080" : "#ff0000", place(ta), place(tb));
            QVERIFY2(red[static_cast<std::size_t>(e)] >= 0, qPrintable(QString::number(e)));
        }
        // The current edge in its place: after the red edges before it,
        // before those after it, which cross it at the centre.
        const qsizetype purple = red[static_cast<std::size_t>(current) - 1];
        // With current at 2500, the indices compared are 2498, 2499 and 2500: the edge before, the
        // current edge and the edge after.
        QVERIFY(red[static_cast<std::size_t>(current) - 2] < purple);
        QVERIFY(red[static_cast<std::size_t>(current)] > purple);
        QVERIFY(window_.reports.isEmpty());
    }

    void theSvgIsWrittenUnderTheBusyCursor()
    {
        TForm1& f = StartTurned();
        // Records the cursor shown whenever the SVG generator writes.
        class Recorder : public QBuffer {
        public:
            QList<Qt::CursorShape> shapes;

        protected:
            qint64 writeData(const char* data, qint64 length) override
            {
                // overrideCursor() is null when no override is set; recording an arrow for that
                // makes a write outside the busy period fail the check below.
                const QCursor* cursor = QGuiApplication::overrideCursor();
                shapes.append(cursor ? cursor->shape() : Qt::ArrowCursor);
                // Passes the bytes on, so that the finished SVG can still be examined at the end
                // of the test.
                return QBuffer::writeData(data, length);
            }
        } device;
        QVERIFY(device.open(QIODevice::WriteOnly));
        TFigurePainter figurePainter;
        // Writes straight to the recording device, which SavePictureTo could not do as it takes a
        // file name. The 3 and 2 are the vertex and edge that StartTurned made current.
        WriteSvgPicture(device, figurePainter, DescribePicture(f.PaintBox1->size(), 3, 2));
        // Without this check, a generator that wrote nothing would pass, as the loop below would
        // have nothing to compare.
        QVERIFY(!device.shapes.isEmpty());
        for (const Qt::CursorShape shape : device.shapes)
            QCOMPARE(shape, Qt::WaitCursor);
        // The override has to be taken off again, or the application would keep the busy cursor
        // after saving.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(device.data().contains("<polyline"));
    }

    void aPictureThatCannotBeWrittenSaysWhyAndWhere()
    {
        TForm1& f = StartTurned();
        QTemporaryDir folder;
        // The parent folder does not exist, so the file cannot be created.
        const QString name = folder.filePath(QStringLiteral("no such folder/house.png"));
        try {
            f.SavePictureTo(name);
            QFAIL("no error");
        } catch (const std::runtime_error& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(
                message.startsWith(QStringLiteral("Не удалось сохранить рисунок в файл «%1»: ").arg(name)),
                qPrintable(message));
            // The fixed words, quotes, colon and spaces come to 40 characters beside the name, so
            // more than 45 requires at least 6 characters of reason.
            QVERIFY(message.size() > name.size() + 45);  // and why
        }
        QVERIFY(!QFile::exists(name));
    }

    void ctrlSAsksWhereToSaveThePicture()
    {
        // The save dialog offers PNG and SVG; cancelled, it writes nothing and
        // says nothing. What a chosen name gets is SavePictureTo's, above.
        TForm1& f = StartTurned();
        // Starts at the opposite value, so the comparison with AcceptSave fails if no dialog
        // appears.
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        QStringList filters;
        // The handler is set before the key press, since it has to be in place when the dialog
        // opens; rejecting the dialog is what ends it.
        WhenShown<QFileDialog>(&f, [&](QFileDialog& dialog) {
            mode = dialog.acceptMode();
            filters = dialog.nameFilters();
            dialog.reject();
        });
        QTest::keyClick(f.MatrixEdits[0], Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QCOMPARE(filters, QStringList({"Рисунок PNG (*.png)", "Рисунок SVG (*.svg)"}));
        QVERIFY(window_.reports.isEmpty());
    }

    void theMatrixIsCopiedWithExactValues()
    {
        TForm1& f = window_.Start();
        // The long value needs more digits than the two decimals a matrix field shows after a
        // press, so a copy made from rounded text would fail below.
        ApplyMatrix(f, {"1.25", "0", "0", "0", "0.9659258262890683", "0", "0.2", "-3", "1"});
        QVERIFY(window_.reports.isEmpty());
        f.CopyMatrixAction->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("1.25\t0\t0\n0\t0.9659258262890683\t0\n0.2\t-3\t1\n"));
        f.CopyMatrixLatexAction->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral(
                     "\\begin{pmatrix}\n1.25 & 0 & 0 \\\\\n0 & 0.9659258262890683 & 0 \\\\\n0.2 & -3 & 1\n"
                     "\\end{pmatrix}\n"));

        // The same from the keyboard, wherever the focus is.
        QGuiApplication::clipboard()->clear();
        // The clipboard was emptied just above, so the text found next can come only from the
        // shortcut and not from the earlier copy.
        f.SE3->setFocus();
        QTest::keyClick(f.SE3, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("1.25\t0\t0\n0\t0.9659258262890683\t0\n0.2\t-3\t1\n"));
        QTest::keyClick(f.SE3, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        // The clipboard held the tab-separated matrix until this press, so the new beginning shows
        // that the second shortcut replaced it.
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("\\begin{pmatrix}")));
    }

    void theMenusShowTheirShortcutsAndNames_data()
    {
        QTest::addColumn<bool>("onPicture");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("shortcuts");
        // The two lists match by position, and an empty string stands for an item without a
        // shortcut. Their order is checked too, so moving a menu item means moving its entry in
        // both lists.
        QTest::newRow("picture") << true
                                 << QStringList{"Отменить",
                                                "Повторить",
                                                "Протокол…",
                                                "Задание…",
                                                "Сохранить урок…",
                                                "Сохранить как задание…",
                                                "Матрица по точкам…",
                                                "Показывать движение",
                                                "Неподвижные точки и инвариантные прямые",
                                                "Единичный квадрат и базис",
                                                "Горизонт",
                                                "Подписи: P, ОP, номера вершин",
                                                "Сохранить рисунок…",
                                                "Копировать рисунок",
                                                "Сохранить анимацию…",
                                                "Язык",
                                                "Справка",
                                                "О программе"}
                                 << QStringList{"Ctrl+Z",       "Ctrl+Shift+Z",
                                                "Ctrl+H",       "Ctrl+T",
                                                "Ctrl+Shift+S", "",
                                                "Ctrl+Shift+P", "Ctrl+M",
                                                "Ctrl+Shift+F", "Ctrl+Shift+B",
                                                "Ctrl+Shift+G", "Ctrl+Shift+N",
                                                "Ctrl+S",       "Ctrl+Shift+I",
                                                "Ctrl+Shift+M", "",
                                                "F1",           ""};
        QTest::newRow("matrix field")
            << false << QStringList{"Копировать матрицу", "Копировать матрицу для LaTeX"}
            << QStringList{"Ctrl+Shift+C", "Ctrl+Shift+L"};
    }

    void theMenusShowTheirShortcutsAndNames()
    {
        QFETCH(bool, onPicture);
        QFETCH(QStringList, items);
        QFETCH(QStringList, shortcuts);
        TForm1& f = window_.Start();
        QWidget* target = onPicture ? static_cast<QWidget*>(f.PaintBox1) : f.MatrixEdits[4];
        QStringList seenItems, seenShortcuts, seenNames;
        bool standardItemsKept = false;
        WhenShown<QMenu>(&f, [&](QMenu& menu) {
            for (QAction* action : menu.actions()) {
                if (action->isSeparator())
                    continue;
                // An unlisted item is noted, not failed at once; the last check then demands such
                // items in a matrix field's menu and forbids them in the picture's.
                if (!items.contains(action->text())) {
                    standardItemsKept = true;  // the field's own undo, cut, copy, paste
                    continue;
                }
                seenItems << action->text();
                // The portable form spells keys the same on each platform and in each language,
                // which native text does not.
                seenShortcuts << action->shortcut().toString(QKeySequence::PortableText);
                // Qt can hide shortcuts in context menus, depending on the platform's style, so
                // the action itself has to ask for them to be shown.
                QVERIFY(action->isShortcutVisibleInContextMenu());
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&menu);
            // If the menu has no accessible interface the loop does not run, seenNames stays empty
            // and the comparison with items fails.
            for (int i = 0; accessible != nullptr && i < accessible->childCount(); ++i) {
                const QString name = accessible->child(i)->text(QAccessible::Name);
                if (items.contains(name))
                    seenNames << name;
            }
            menu.close();
        });
        // Emits the request directly, so the test does not depend on which mouse or key event
        // opens a context menu on the platform.
        emit target->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(seenItems, items);
        QCOMPARE(seenShortcuts, shortcuts);
        QCOMPARE(seenNames, items);
        QCOMPARE(standardItemsKept, !onPicture);
    }

    void ctrlOOpensTheOpenDialog()
    {
        // The dialog of "Открыть", wherever the focus is; cancelled, it changes
        // nothing, as the button's does.
        TForm1& f = window_.Start();
        QStringList filters;
        WhenShown<QFileDialog>(&f, [&filters](QFileDialog& dialog) {
            // A dialog of the other kind leaves filters empty, which fails the comparison below.
            if (dialog.acceptMode() == QFileDialog::AcceptOpen)
                filters = dialog.nameFilters();
            dialog.reject();
        });
        QTest::keyClick(f.Edit1, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(filters, QStringList({"Фигуры и уроки (*.txt *.affinelab)", "Текстовые файлы (*.txt)",
                                       "Уроки (*.affinelab)", "Все файлы (*)"}));
        QCOMPARE(VertexCount, 5);
        QVERIFY(window_.reports.isEmpty());
    }

    void aDroppedFileIsOpened()
    {
        TForm1& f = window_.Start();
        // The events keep a pointer to the mime data, so it has to outlive both the enter and the
        // drop.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QStringLiteral(AFFINELAB_SAMPLE_DATA "/Triangle.txt"))});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f, &drop);
        QCOMPARE(VertexCount, 3);
        // The vertex field's upper limit has to follow the new figure: it was 5 for the house and
        // is 3 for the triangle.
        QCOMPARE(f.SE1->MaxValue(), 3);
        QVERIFY(CurrentMatrix == IdentityMatrix);

        // Text that names no file is not taken, and a missing file is reported
        // as "Открыть" reports it.
        QMimeData text;
        text.setText(QStringLiteral("3\n0 0\n"));
        QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // Starts the event as refused, so that it can end up accepted only if the window's handler
        // accepts it. The text looks like the start of a figure file, yet it carries no URL.
        refused.ignore();
        QApplication::sendEvent(&f, &refused);
        QVERIFY(!refused.isAccepted());
        QMimeData absent;
        absent.setUrls({QUrl::fromLocalFile(QStringLiteral(AFFINELAB_SAMPLE_DATA "/Absent.txt"))});
        QDragEnterEvent enterAbsent(QPoint(100, 100), Qt::CopyAction, &absent, Qt::LeftButton,
                                    Qt::NoModifier);
        QApplication::sendEvent(&f, &enterAbsent);
        QDropEvent missing(QPointF(100, 100), Qt::CopyAction, &absent, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f, &missing);
        QCOMPARE(window_.ReportTexts(), QStringList{QStringLiteral("File not found.")});
        // The triangle loaded before is still there: a failed load leaves the current figure as it
        // was.
        QCOMPARE(VertexCount, 3);
    }
};

QTEST_MAIN(TestForm1Desktop)
#include "tst_form1_desktop.moc"
