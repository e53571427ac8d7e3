// The window started on a figure file named on the command line instead of
// House.txt: that figure is loaded and fitted, never the House.txt beside it,
// and a file that cannot be read is reported as a missing House.txt would be.
#include <QtTest>

#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "form1_fixture.h"

class TestStartFigure : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

private slots:
    void loadsTheNamedFigure_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("vertices");
        QTest::addColumn<int>("edges");
        QTest::addColumn<QString>("report");

        // The sample folder holds House.txt (5 vertices, 6 edges) as well.
        const QString samples = QStringLiteral(AFFINELAB_SAMPLE_DATA);
        const QString fixtures = QStringLiteral(AFFINELAB_TEST_DATA);
        QTest::newRow("full path") << samples << samples + "/Triangle.txt" << 3 << 3 << QString();
        QTest::newRow("full path elsewhere") << fixtures << samples + "/LetterF.txt" << 10 << 10 << QString();
        QTest::newRow("name in the current folder") << samples << "Square.txt" << 4 << 4 << QString();
        QTest::newRow("relative path") << samples + "/.."
                                       << "data/Triangle.txt" << 3 << 3 << QString();
        QTest::newRow("House.txt by name") << samples << "House.txt" << 5 << 6 << QString();
        QTest::newRow("missing file") << samples << "Missing.txt" << 0 << 0 << "File not found.";
        QTest::newRow("missing folder")
            << samples << "no-such-folder/Square.txt" << 0 << 0 << "Invalid filename.";
        QTest::newRow("unreadable figure")
            << samples << fixtures + "/byte_order_mark.txt" << 0 << 0 << "Invalid numeric input.";
    }

    void loadsTheNamedFigure()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(int, vertices);
        QFETCH(int, edges);
        QFETCH(QString, report);

        TForm1& form = window_.Start(folder, file.toStdString());
        const QStringList reports = window_.ReportTexts();

        QCOMPARE(VertexCount, vertices);
        QCOMPARE(EdgeCount, edges);
        if (report.isEmpty()) {
            QVERIFY2(reports.isEmpty(), qPrintable(reports.join('|')));
            QVERIFY(CurrentMatrix == IdentityMatrix);
            QCOMPARE(form.SG->RowCount(), vertices + 1);
            QCOMPARE(form.SE1->Value(), 1);
            QCOMPARE(form.SE1->MaxValue(), vertices);
            QCOMPARE(form.SE2->Value(), 1);
            QCOMPARE(form.SE2->MaxValue(), edges);
        } else {
            // As at a start-up without House.txt: reported once, nothing
            // loaded, the vertex and edge fields left as designed.
            QCOMPARE(reports, QStringList{report});
            QVERIFY(CurrentMatrix == TMatrix{});
            QCOMPARE(form.SE1->Value(), 0);
            QCOMPARE(form.SE1->MinValue(), form.SE1->MaxValue());
        }
    }

    void theFigureIsTheFilesOwn()
    {
        // The triangle's third vertex, as the file gives it, in the table.
        TForm1& form = window_.Start(QStringLiteral(AFFINELAB_SAMPLE_DATA), "Triangle.txt");
        QCOMPARE(VertexCount, 3);
        QCOMPARE(SourceVertices[2], (TVertex{1.0, 1.5, 1.0}));
        QCOMPARE(Edges[2], (TEdge{3, 1}));
        QCOMPARE(form.SG->Cell(1, 3), QStringLiteral("1.00"));
        QCOMPARE(form.SG->Cell(2, 3), QStringLiteral("1.50"));
    }
};

QTEST_MAIN(TestStartFigure)
#include "tst_start_figure.moc"
