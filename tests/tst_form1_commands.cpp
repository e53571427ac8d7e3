// Whole presses of the transformation buttons, as a user clicks them.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QtTest>

#include <cmath>
#include <memory>

#include "app/controls/error_report.h"
#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/unit1.h"
#include "form1_fixture.h"
#include "geometry/format_number.h"
#include "geometry/model.h"
#include "transforms/commands.h"
#include "transforms/elementary_matrices.h"
#include "transforms/frames.h"

// Clicks the transformation buttons of a real window and checks what a press leaves behind: the
// global CurrentMatrix and CurrentVertices, the text of the matrix fields, and the reports
// collected by the fixture. A test calls Start first, then picks a mode with Choose, sets the spin
// or point fields, and calls Press. Several tests compare with IdentityMatrix after a press that
// must do nothing, so they count on Start giving an untransformed figure.
class TestForm1Commands : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

    TForm1& Start() { return window_.Start(); }
    QStringList Reports() const { return window_.ReportTexts(); }

    // A click on the item's indicator, where a user aims.
    static void Choose(OptionGroup* group, int item)
    {
        QRadioButton* button = group->Button(item);
        // A click without a point goes to the centre of the widget, which on a wide button can lie
        // past its label; 7 pixels from the left at half height is over the indicator.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
        QCOMPARE(group->ItemIndex(), item);
    }
    static void Press(GlyphButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

private slots:
    // The road of one press: along edge 3, one step to the right.
    void translationAlongAnEdge()
    {
        TForm1& f = Start();
        Choose(f.RadioGroup1, 3);
        f.SE2->SetValue(3);
        const TEdgeFrame edge = EdgeDirection(3);
        TMatrix expected = IdentityMatrix;
        // Vertices are row vectors, so the first factor acts first: the edge's start goes to the
        // origin, its direction onto the Y axis, the step of 0.2 is made along Y, and the last two
        // factors undo the first two in reverse order.
        for (const TMatrix& m :
             {TranslationMatrix(-edge.A.X, -edge.A.Y), AlignToYMatrix(edge.U), TranslationMatrix(0, 0.2),
              AlignFromYMatrix(edge.U), TranslationMatrix(edge.A.X, edge.A.Y)})
            MultMatrix(expected, m, expected);

        Press(f.BitBtn5);
        QVERIFY(Reports().isEmpty());
        // Compared without a tolerance: the press has to multiply the same factors in the same
        // order, or rounding could differ in the last bits.
        QVERIFY(CurrentMatrix == expected);
        // Edge 3 of the house runs from (2, 2) to (0, 2): the figure moves 0.2 to the left.
        QVERIFY(std::abs(CurrentVertices[1].X - 1.8) < 1e-12);
        QVERIFY(std::abs(CurrentVertices[1].Y - 0.0) < 1e-12);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(f.MatrixEdits[3 * r + c]->text(),
                         QString::fromStdString(FormatNumber(expected(r, c))));
        QCOMPARE(f.SG->Cell(3, 2), QStringLiteral("1.80"));
    }

    void badPointPStopsOnlyTheModesThatNeedIt()
    {
        TForm1& f = Start();
        f.Edit1->setText(QStringLiteral("abc"));
        f.Edit2->setText(QStringLiteral("xyz"));
        f.MatrixEdits[4]->setText(QStringLiteral("typed"));
        Choose(f.RadioGroup1, 2);
        Press(f.BitBtn5);
        // Both fields hold bad text but one report comes: reading stops at Edit1.
        QCOMPARE(Reports(), QStringList{QStringLiteral("'abc' is not a valid floating point value.")});
        QVERIFY(CurrentMatrix == IdentityMatrix);
        QCOMPARE(f.MatrixEdits[4]->text(), QStringLiteral("typed"));  // nothing was refreshed

        Choose(f.RadioGroup1, 0);
        Press(f.BitBtn5);
        // Still the one report of the first press: mode 0 does not need P, and its step of 0.2
        // lands in the bottom row.
        QCOMPARE(Reports().size(), 1);
        QCOMPARE(CurrentMatrix(2, 0), 0.2);
    }

    void reflectionInOPAtTheOriginDoesNothing()
    {
        TForm1& f = Start();
        f.Edit1->setText(QStringLiteral("0"));
        f.Edit2->setText(QStringLiteral("0.0"));
        // A marker that a refresh of the fields would overwrite, so its survival shows that the
        // press stopped early.
        f.MatrixEdits[0]->setText(QStringLiteral("5"));
        Choose(f.RadioGroup4, 2);
        Press(f.BitBtn11);
        QVERIFY(Reports().isEmpty());
        QVERIFY(CurrentMatrix == IdentityMatrix);
        QCOMPARE(f.MatrixEdits[0]->text(), QStringLiteral("5"));

        // P is now (1, 0), so the line OP is the X axis and Y changes sign.
        f.Edit1->setText(QStringLiteral("1"));
        Press(f.BitBtn10);  // the mirror in the X axis
        QVERIFY(std::abs(CurrentMatrix(1, 1) + 1) < 1e-15);
        QCOMPARE(f.MatrixEdits[0]->text(), QStringLiteral("1.00"));
    }

    void rotationAboutAVertexKeepsItInPlace()
    {
        TForm1& f = Start();
        Choose(f.RadioGroup5, 2);
        f.SE1->SetValue(3);
        f.SE3->SetValue(90);
        const TVertex before = CurrentVertices[2];
        Press(f.BitBtn12);
        QVERIFY(Reports().isEmpty());
        QVERIFY(std::abs(CurrentVertices[2].X - before.X) < 1e-12);
        QVERIFY(std::abs(CurrentVertices[2].Y - before.Y) < 1e-12);
        // Vertex 1 at (0, 0) turns a quarter counter-clockwise about (2, 2): to (4, 0).
        QVERIFY(std::abs(CurrentVertices[0].X - 4) < 1e-12);
        // Seen from (2, 2), vertex 1 lies at (-2, -2); a quarter turn takes (x, y) to (-y, x),
        // here (2, -2), and adding (2, 2) back gives (4, 0).
        QVERIFY(std::abs(CurrentVertices[0].Y - 0) < 1e-12);
        Press(f.BitBtn13);
        QVERIFY(std::abs(CurrentVertices[0].X) < 1e-12);
        QVERIFY(std::abs(CurrentVertices[0].Y) < 1e-12);
    }

    void everyButtonPairComposesAndItsPartnerUndoes_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<int>("mode");
        for (int pair = 0; pair < 4; ++pair)
            for (int mode = 0; mode < 4; ++mode)
                QTest::addRow("pair %d mode %d", pair, mode) << pair << mode;
    }

    void everyButtonPairComposesAndItsPartnerUndoes()
    {
        QFETCH(int, pair);
        QFETCH(int, mode);
        TForm1& f = Start();
        // The three arrays run in parallel: one index picks a group of modes and the two buttons
        // that undo each other.
        OptionGroup* groups[] = {f.RadioGroup1, f.RadioGroup2, f.RadioGroup3, f.RadioGroup4};
        GlyphButton* first[] = {f.BitBtn5, f.BitBtn7, f.BitBtn9, f.BitBtn10};
        GlyphButton* second[] = {f.BitBtn4, f.BitBtn6, f.BitBtn8, f.BitBtn11};
        Choose(groups[pair], mode);
        f.SE2->SetValue(2);
        Press(first[pair]);
        QVERIFY(Reports().isEmpty());
        QVERIFY(!(CurrentMatrix == IdentityMatrix));
        Press(second[pair]);
        QVERIFY(Reports().isEmpty());
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QVERIFY2(std::abs(CurrentMatrix(r, c) - IdentityMatrix(r, c)) < 1e-14,
                         qPrintable(QString::number(r * 3 + c)));
    }

    void aVertexNumberNotInTheFigureIsReported()
    {
        TForm1& f = Start();
        Choose(f.RadioGroup5, 2);
        f.SE1->setText(QStringLiteral("12"));  // typed, not yet confirmed
        window_.reports.clear();
        Press(f.BitBtn12);
        QCOMPARE(Reports(), QStringList{QStringLiteral("В фигуре нет вершины 12.")});
        QVERIFY(CurrentMatrix == IdentityMatrix);
    }
};

QTEST_MAIN(TestForm1Commands)
#include "tst_form1_commands.moc"
