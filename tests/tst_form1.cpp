// The main window as a user meets it: start-up, layout and texts, the matrix
// panel and the table, the view, error reports and the keyboard order.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "app/accessibility.h"
#include "app/controls/error_report.h"
#include "app/controls/field_mark.h"
#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/paint_box.h"
#include "app/unit1.h"
#include "captions_fit.h"
#include "expected_texts.h"
#include "form1_fixture.h"
#include "geometry/model.h"
#include "history/notation.h"
#include "history/protocol.h"

// Drives a real main window through QtTest and checks what a user would see. A test begins by
// calling Start(), then acts through clicks, typed text, loaded files or direct writes to the
// model's globals such as CurrentMatrix, and compares widgets, globals, grabbed pixels and the
// collected error reports. The globals are shared by the whole process, so a test relies on
// Start() to put them into a known state. Paints arrive through the event loop, so checks that
// depend on one either wait for it, call repaint() or grab the widget, which paints at once.
class TestForm1 : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;
    // An alias for the fixture's list, so a test reads the same reports the window adds to.
    // Declared after window_ because members are initialised in order of declaration, and the
    // reference needs the fixture to exist first.
    QList<TReport>& reports_ = window_.reports;

    // Starts the window on a data folder and returns the form. The default folder holds the sample
    // figures; a test passes another one, such as an empty directory, to see start-up without its
    // figure.
    TForm1& Start(const QString& folder = QStringLiteral(AFFINELAB_SAMPLE_DATA))
    {
        return window_.Start(folder);
    }

    // Takes a bare file name and completes it to a path, since the fixture's Load is given full
    // paths. The path is glued together from adjacent string literals, so the macro must expand to
    // a quoted literal.
    void Load(const char* name) { window_.Load(QStringLiteral(AFFINELAB_SAMPLE_DATA "/%1").arg(name)); }

    // The same for the folder of figures made for the tests, such as one with a negative count,
    // which are kept apart from the samples.
    void LoadFixture(const char* name) { window_.Load(QStringLiteral(AFFINELAB_TEST_DATA "/%1").arg(name)); }

    // Puts a translation by infinity into CurrentMatrix, as no road of the
    // program can, and asks the window to repaint: every paint then fails in
    // ApplyMatrix with "Floating point overflow", in the same model state.
    static void SetUnpaintableMatrix(TForm1& f)
    {
        // Starting from the identity leaves the translation as the only bad entry, whatever matrix
        // an earlier step left behind.
        CurrentMatrix = IdentityMatrix;
        CurrentMatrix(2, 0) = std::numeric_limits<double>::infinity();
        // update() only queues a paint, so no failure has happened yet when this returns. Callers
        // have to let the event loop run, as QTRY_COMPARE does, before they count reports.
        f.PaintBox1->update();
    }

    // Reads the fields in index order, which is row by row: the entry in row r and column c,
    // counted from 0, is field 3r + c. Index 6 is therefore (2,0), the translation along X.
    QStringList MatrixTexts() const
    {
        QStringList texts;
        for (QLineEdit* field : window_.Form().MatrixEdits)
            texts << field->text();
        return texts;
    }

private slots:
    // QtTest calls this slot once, before the first test, so each window of the suite is created
    // with the accessibility support already installed.
    void initTestCase()
    {
        // As the program's entry does, right after the application object.
        InstallAccessibility();
    }

    void aScreenReaderFindsTheWindowAroundEveryControl()
    {
        TForm1& f = Start();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&f);
        QVERIFY(window != nullptr);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Лабор. работа 4. Автор - Зенобар"));
        // The two panels, the picture and the announcer of each step.
        QCOMPARE(window->childCount(), 4);
        // From a control deep inside, the way up ends at that window.
        QAccessibleInterface* up = QAccessible::queryAccessibleInterface(f.MatrixEdits[0]);
        QCOMPARE(up->role(), QAccessible::EditableText);
        // Climbs until the next parent is missing or is the application itself, so it stops at the
        // top window either way. The comparison after it is one of pointers, which works because
        // Qt keeps one interface per object and hands it out again.
        while (up->parent() != nullptr && up->parent()->role() != QAccessible::Application)
            up = up->parent();
        QCOMPARE(up, window);
        // The controls keep Qt's own interfaces.
        QCOMPARE(QAccessible::queryAccessibleInterface(f.BitBtn1)->role(), QAccessible::Button);
        // A panel is a plain widget inside the window. If it also answered with the Window role, a
        // screen reader would announce a second window on the way up from a control.
        QVERIFY(QAccessible::queryAccessibleInterface(f.Panel1)->role() != QAccessible::Window);
    }

    void startupShowsTheHouse()
    {
        TForm1& form = Start();
        QVERIFY(reports_.isEmpty());
        QCOMPARE(VertexCount, 5);
        QCOMPARE(EdgeCount, 6);
        QVERIFY(CurrentMatrix == IdentityMatrix);
        // These are texts, not numbers, so the two decimals count as well as the identity's
        // values.
        QCOMPARE(MatrixTexts(),
                 QStringList({"1.00", "0.00", "0.00", "0.00", "1.00", "0.00", "0.00", "0.00", "1.00"}));
        QCOMPARE(form.Edit1->text(), QStringLiteral("1.0"));
        QCOMPARE(form.Edit2->text(), QStringLiteral("2.0"));

        // Five vertices and the header row make six rows. Row 0 is the header, so vertex n stands
        // in row n.
        QCOMPARE(form.SG->RowCount(), 6);
        const char* const header[] = {ExpectedTexts::HeaderNumber, ExpectedTexts::HeaderXSource,
                                      ExpectedTexts::HeaderYSource, ExpectedTexts::HeaderXCurrent,
                                      ExpectedTexts::HeaderYCurrent};
        // Captions are compared as UTF-8 bytes, so a lookalike letter from another alphabet or a
        // lost leading space fails here.
        for (int col = 0; col < 5; ++col)
            QCOMPARE(form.SG->Cell(col, 0).toUtf8(), QByteArray(header[col]));
        QCOMPARE(form.SG->ColWidth(0), 20);
        for (int col = 1; col < 5; ++col)
            QCOMPARE(form.SG->ColWidth(col), 33);
        // Columns 1 and 2 hold the source coordinates, 3 and 4 the current ones. Under the
        // identity matrix the two pairs must show the same text.
        for (int row = 1; row <= 5; ++row) {
            QCOMPARE(form.SG->Cell(0, row), QString::number(row));
            QCOMPARE(form.SG->Cell(3, row), form.SG->Cell(1, row));
            QCOMPARE(form.SG->Cell(4, row), form.SG->Cell(2, row));
        }
        QCOMPARE(form.SG->Cell(1, 5), QStringLiteral("1.00"));
        QCOMPARE(form.SG->Cell(2, 5), QStringLiteral("3.00"));
        QCOMPARE(form.SG->Row(), 1);

        // The upper limits come from the loaded figure: 5 is its vertex count and 6 its edge
        // count. The limits of SE3 do not depend on the figure.
        QCOMPARE(form.SE1->Value(), 1);
        QCOMPARE(form.SE1->MinValue(), 1);
        QCOMPARE(form.SE1->MaxValue(), 5);
        QCOMPARE(form.SE2->Value(), 1);
        QCOMPARE(form.SE2->MinValue(), 1);
        QCOMPARE(form.SE2->MaxValue(), 6);
        QCOMPARE(form.SE3->text(), QStringLiteral("15"));
        QCOMPARE(form.SE3->MinValue(), -95);
        QCOMPARE(form.SE3->MaxValue(), 120);
        QCOMPARE(form.SE3->Increment(), 5);
        for (OptionGroup* group :
             {form.RadioGroup1, form.RadioGroup2, form.RadioGroup3, form.RadioGroup4, form.RadioGroup5})
            QCOMPARE(group->ItemIndex(), 0);
    }

    // QtTest calls this once to fill the table, then runs the test for each row. The rows hold
    // pointers into the window started here, so the test function must go on using that window and
    // does not call Start() itself.
    void controlsStandWhereDesigned_data()
    {
        Start();
        TForm1& f = window_.Form();
        QTest::addColumn<QWidget*>("control");
        QTest::addColumn<QWidget*>("parent");
        QTest::addColumn<QRect>("geometry");
        const auto row = [](const char* name, QWidget* control, QWidget* parent, QRect geometry) {
            QTest::newRow(name) << control << parent << geometry;
        };
        // The designed areas tile the window: 679 + 182 = 861 across and 488 + 125 = 613 down, the
        // size the next test expects of the form.
        row("PaintBox1", f.PaintBox1, &f, {0, 0, 679, 488});
        // Each panel fills a scroll area at its designed place, which scrolls
        // only on a screen smaller than the window.
        row("Panel1Scroll", f.Panel1Scroll, &f, {679, 0, 182, 488});
        row("Panel1", f.Panel1, f.Panel1Scroll->viewport(), {0, 0, 182, 488});
        row("VScroll", f.VScroll, &f, {0, 488, 861, 125});
        row("V", f.V, f.VScroll->viewport(), {0, 0, 861, 125});
        row("SG", f.SG, f.Panel1, {0, 32, 180, 289});
        row("BitBtn1", f.BitBtn1, f.Panel1, {8, 328, 81, 25});
        row("BitBtn2", f.BitBtn2, f.Panel1, {96, 328, 81, 25});
        row("BitBtn3", f.BitBtn3, f.Panel1, {22, 448, 145, 33});
        // Fields stand 55 pixels apart across and 24 down. For r = 2, c = 3 the index is 3 * 1 + 2
        // = 5 and the place is x = 8 + 110 = 118, y = 346 + 48 = 394. The casts are needed because
        // a value must have exactly the type its column was declared with, and a line edit pointer
        // is not a QWidget pointer to QtTest.
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                QTest::addRow("MatrixEdits %d%d", r, c)
                    << static_cast<QWidget*>(f.MatrixEdits[3 * (r - 1) + (c - 1)])
                    << static_cast<QWidget*>(f.Panel1) << QRect(8 + 55 * (c - 1), 346 + 24 * r, 52, 21);
        row("RadioGroup1", f.RadioGroup1, f.V, {8, 8, 113, 81});
        row("BitBtn4", f.BitBtn4, f.V, {8, 95, 49, 25});
        row("BitBtn5", f.BitBtn5, f.V, {72, 95, 49, 25});
        row("GroupBox1", f.GroupBox1, f.V, {680, 8, 169, 49});
        row("Edit1", f.Edit1, f.GroupBox1, {23, 17, 50, 21});
        row("Edit2", f.Edit2, f.GroupBox1, {95, 17, 50, 21});
        row("SE1", f.SE1, f.V, {681, 80, 48, 30});
        row("SE2", f.SE2, f.V, {745, 80, 48, 30});
        row("RadioGroup2", f.RadioGroup2, f.V, {128, 8, 121, 81});
        row("BitBtn6", f.BitBtn6, f.V, {132, 95, 49, 25});
        row("BitBtn7", f.BitBtn7, f.V, {196, 95, 49, 25});
        row("RadioGroup3", f.RadioGroup3, f.V, {256, 8, 121, 81});
        row("BitBtn8", f.BitBtn8, f.V, {260, 95, 49, 25});
        row("BitBtn9", f.BitBtn9, f.V, {324, 95, 49, 25});
        row("RadioGroup4", f.RadioGroup4, f.V, {385, 9, 121, 81});
        row("BitBtn10", f.BitBtn10, f.V, {389, 95, 49, 25});
        row("BitBtn11", f.BitBtn11, f.V, {453, 95, 49, 25});
        row("SE3", f.SE3, f.V, {809, 80, 48, 26});
        row("RadioGroup5", f.RadioGroup5, f.V, {521, 9, 121, 81});
        row("BitBtn12", f.BitBtn12, f.V, {525, 92, 49, 25});
        row("BitBtn13", f.BitBtn13, f.V, {589, 92, 49, 25});
    }

    void controlsStandWhereDesigned()
    {
        QFETCH(QWidget*, control);
        QFETCH(QWidget*, parent);
        QFETCH(QRect, geometry);
        // Geometry is relative to the parent widget, so the coordinates mean something only once
        // the parent is known to be the right one.
        QCOMPARE(control->parentWidget(), parent);
        QCOMPARE(control->geometry(), geometry);
        // isVisible() is true only when the ancestors are shown too, so this also covers the
        // panels and scroll areas around the control.
        QVERIFY(control->isVisible());
    }

    void clientAreaAndResizing()
    {
        TForm1& form = Start();
        QCOMPARE(form.size(), QSize(861, 613));
        form.resize(1000, 700);
        // Lets pending layout and resize events run before the geometry is read.
        QCoreApplication::processEvents();
        // The side panel keeps its width of 182 and the bottom panel its height of 125; the
        // picture takes the rest: 1000 - 182 = 818 and 700 - 125 = 575. The controls inside the
        // panels stay where they were.
        QCOMPARE(form.PaintBox1->geometry(), QRect(0, 0, 818, 575));
        QCOMPARE(form.Panel1Scroll->geometry(), QRect(818, 0, 182, 575));
        QCOMPARE(form.Panel1->geometry(), QRect(0, 0, 182, 575));
        QCOMPARE(form.VScroll->geometry(), QRect(0, 575, 1000, 125));
        QCOMPARE(form.V->geometry(), QRect(0, 0, 1000, 125));
        QCOMPARE(form.SE3->geometry(), QRect(809, 80, 48, 26));
        QCOMPARE(form.BitBtn3->geometry(), QRect(22, 448, 145, 33));
    }

    void textsAreExactlyTheDesignedOnes()
    {
        TForm1& f = Start();
        // Comparing bytes rather than rendered text tells apart Cyrillic and Latin letters that
        // look alike.
        const auto same = [](const QString& shown, const char* expected) {
            return shown.toUtf8() == QByteArray(expected);
        };
        QVERIFY(same(f.windowTitle(), ExpectedTexts::FormCaption));
        QVERIFY(same(f.Label1->text(), ExpectedTexts::Label1Caption));
        QVERIFY(same(f.BitBtn1->text(), ExpectedTexts::BitBtn1Caption));
        QVERIFY(same(f.BitBtn2->text(), ExpectedTexts::BitBtn2Caption));
        QVERIFY(same(f.BitBtn3->text(), ExpectedTexts::BitBtn3Caption));
        QVERIFY(same(f.GroupBox1->title(), ExpectedTexts::GroupBox1Caption));
        QVERIFY(same(f.Label2->text(), ExpectedTexts::Label2Caption));
        QVERIFY(same(f.Label4->text(), ExpectedTexts::Label4Caption));
        QVERIFY(same(f.Label3->text(), ExpectedTexts::Label3Caption));
        QVERIFY(same(f.Label5->text(), ExpectedTexts::Label5Caption));
        QVERIFY(same(f.Label6->text(), ExpectedTexts::Label6Caption));
        const char* const axes[] = {ExpectedTexts::AlongX, ExpectedTexts::AlongY, ExpectedTexts::AlongOP,
                                    ExpectedTexts::AlongEdge};
        const struct {
            OptionGroup* group;
            const char* caption;
            // Filled in two ways below. The pointers axes and axes + 4 do not convert to const
            // char*, so those braces choose the vector's range constructor and copy the four
            // shared captions; the braces that list captions give one item per string.
            std::vector<const char*> items;
        } groups[] = {
            {f.RadioGroup1, ExpectedTexts::RadioGroup1Caption, {axes, axes + 4}},
            {f.RadioGroup2, ExpectedTexts::RadioGroup2Caption, {axes, axes + 4}},
            {f.RadioGroup3, ExpectedTexts::RadioGroup3Caption, {axes, axes + 4}},
            {f.RadioGroup4,
             ExpectedTexts::RadioGroup4Caption,
             {ExpectedTexts::MirrorX, ExpectedTexts::MirrorVertex, ExpectedTexts::MirrorOP,
              ExpectedTexts::MirrorEdge}},
            {f.RadioGroup5,
             ExpectedTexts::RadioGroup5Caption,
             {ExpectedTexts::AroundOrigin, ExpectedTexts::AroundP, ExpectedTexts::AroundVertex}},
        };
        for (const auto& g : groups) {
            QVERIFY(same(g.group->title(), g.caption));
            // Must come before the loop: a failed QCOMPARE leaves the test, so g.items[i] is not
            // read past its end when a group has more options than expected.
            QCOMPARE(g.group->Count(), static_cast<int>(g.items.size()));
            for (int i = 0; i < g.group->Count(); ++i)
                QVERIFY2(same(g.group->Item(i), g.items[i]), qPrintable(g.group->Item(i)));
        }
        // These buttons carry a glyph and no text, so the accessible name and the tooltip are the
        // only words that tell a user what they do.
        for (GlyphButton* arrow : {f.BitBtn4, f.BitBtn5, f.BitBtn6, f.BitBtn7, f.BitBtn8, f.BitBtn9,
                                   f.BitBtn10, f.BitBtn11, f.BitBtn12, f.BitBtn13}) {
            QVERIFY(arrow->text().isEmpty());
            QVERIFY(!arrow->accessibleName().isEmpty());
            QVERIFY(!arrow->toolTip().isEmpty());
        }
        QCOMPARE(f.BitBtn1->CaptionColor(), QColor(0, 0, 128));
        QCOMPARE(f.BitBtn2->CaptionColor(), QColor(0, 128, 0));
        QCOMPARE(f.BitBtn3->CaptionColor(), QColor(255, 0, 0));
        QCOMPARE(f.BitBtn4->CurrentGlyph(), GlyphButton::Glyph::LeftArrow);
        QCOMPARE(f.BitBtn13->CurrentGlyph(), GlyphButton::Glyph::RightArrow);
    }

    void textsAreFullyVisible()
    {
        TForm1& f = Start();
        const auto insideParent = [](QWidget* w) {
            return w->parentWidget()->rect().contains(w->geometry());
        };
        for (QLabel* label : {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6}) {
            // A label narrower than its text would cut it off. The width is measured with the
            // label's own font, so the result depends on the fonts of the machine the test runs
            // on.
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->text()));
            QVERIFY2(insideParent(label), qPrintable(label->text()));
        }
        // A failed check inside a helper returns from the helper only, not from this test. The
        // query after the call stops the test there instead of running on after a failure.
        VerifyCaptionsFit(f);
        if (QTest::currentTestFailed())
            return;
        // The spin fields show three characters beside their arrows.
        for (SpinField* field : {f.SE1, f.SE2, f.SE3})
            QVERIFY(field->fontMetrics().horizontalAdvance(QStringLiteral("-95")) <=
                    field->width() - field->UpButton()->width() - 4);
    }

    void applyingTypedMatrixReplacesIt()
    {
        TForm1& f = Start();
        f.MatrixEdits[0]->setText(QStringLiteral("2"));
        // The spaces and the exponent are deliberate: " 1e1 " has to be read as 10. The fields not
        // touched here still show the identity, so they supply the other entries.
        f.MatrixEdits[6]->setText(QStringLiteral(" 1e1 "));
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
        QVERIFY(reports_.isEmpty());
        TMatrix expected = IdentityMatrix;
        expected(0, 0) = 2;
        expected(2, 0) = 10;
        QVERIFY(CurrentMatrix == expected);
        // Points are row vectors multiplied by the matrix from the right, so X becomes 2 * X + 10,
        // with the translation taken from the bottom row.
        for (int i = 0; i < VertexCount; ++i)
            QCOMPARE(CurrentVertices[i].X, 2 * SourceVertices[i].X + 10);
        QCOMPARE(f.MatrixEdits[0]->text(), QStringLiteral("2.00"));
        QCOMPARE(f.MatrixEdits[6]->text(), QStringLiteral("10.00"));
        // Vertex 2 has the source X 2, so the table shows 2 * 2 + 10 = 14.
        QCOMPARE(f.SG->Cell(3, 2), QStringLiteral("14.00"));

        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        QVERIFY(CurrentMatrix == IdentityMatrix);
        QCOMPARE(f.MatrixEdits[0]->text(), QStringLiteral("1.00"));
        QCOMPARE(f.SG->Cell(3, 2), f.SG->Cell(1, 2));
    }

    void applyingShownRoundedValues()
    {
        TForm1& f = Start();
        // Writing the global alone changes nothing on screen; UpdateAll() carries the value into
        // the fields.
        CurrentMatrix(0, 0) = 1.25;
        UpdateAll();
        // The value is rounded to one decimal and then shown with two, so 1.25 appears as "1.30".
        // Pressing the button reads the fields back, and the matrix takes the shown 1.3: applying
        // without typing anything can change the matrix.
        QCOMPARE(f.MatrixEdits[0]->text(), QStringLiteral("1.30"));
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
        QCOMPARE(CurrentMatrix(0, 0), 1.3);
    }

    // Each row is a text that gives no usable number. A comma is not accepted as the decimal
    // point, and 1e999 is well formed but larger than the largest double, about 1.8e308.
    void applyingIgnoresABadField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("decimal comma") << QStringLiteral("1,5");
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("beyond a double") << QStringLiteral("1e999");
    }

    void applyingIgnoresABadField()
    {
        QFETCH(QString, text);
        TForm1& f = Start();
        // A good value stands in the first field and the bad one in the last. If entries were
        // stored as they are read, the 3 would already be in the matrix when the last field fails;
        // the identity found afterwards rules that out.
        f.MatrixEdits[0]->setText(QStringLiteral("3"));
        f.MatrixEdits[8]->setText(text);
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
        QVERIFY(reports_.isEmpty());
        QVERIFY(CurrentMatrix == IdentityMatrix);
        QCOMPARE(f.MatrixEdits[0]->text(), QStringLiteral("3"));
        QCOMPARE(f.MatrixEdits[8]->text(), text);
    }

    void aBadFieldIsMarkedUntilEdited()
    {
        TForm1& f = Start();
        const auto grab = [](QLineEdit* field) { return field->grab().toImage(); };
        // Samples one pixel inside the frame, at the middle of the left edge and at the middle of
        // the top edge, away from the text and the corners.
        const auto red = [&grab](QLineEdit* field) {
            const QImage image = grab(field);
            return image.pixelColor(1, image.height() / 2) == QColor(255, 0, 0) &&
                   image.pixelColor(image.width() / 2, 1) == QColor(255, 0, 0);
        };
        f.MatrixEdits[4]->setText(QStringLiteral("1,5"));
        // Taken with "1,5" already typed but before any press, so it can be compared later with
        // the same text after the mark has come and gone. The description is saved for the same
        // reason.
        const QImage unmarked = grab(f.MatrixEdits[4]);
        const QString description = f.MatrixEdits[4]->accessibleDescription();
        f.MatrixEdits[0]->setText(QStringLiteral("abc"));
        f.MatrixEdits[8]->clear();
        f.MatrixEdits[6]->setText(QStringLiteral("2"));
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);

        // Nothing is applied and nothing is said, as before; but every field
        // that is no number is marked, the others not.
        QVERIFY(reports_.isEmpty());
        QVERIFY(CurrentMatrix == IdentityMatrix);
        for (int i = 0; i < 9; ++i) {
            // Fields 0, 4 and 8 hold "abc", "1,5" and nothing. Field 6 was changed too, but to a
            // valid 2, so it must stay unmarked: the mark is for bad text, not for edited text.
            const bool bad = i == 0 || i == 4 || i == 8;
            QCOMPARE(IsFieldMarked(*f.MatrixEdits[i]), bad);
            QCOMPARE(red(f.MatrixEdits[i]), bad);
            QCOMPARE(f.MatrixEdits[i]->accessibleDescription() == QStringLiteral("не число"), bad);
        }
        QCOMPARE(f.MatrixEdits[6]->text(), QStringLiteral("2"));

        // Pressing again marks nothing twice; editing a field unmarks it alone.
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
        QTest::keyClick(f.MatrixEdits[4], Qt::Key_End);
        // This leaves "1,", which is still no number, yet the mark goes: an edit removes it, not a
        // valid value.
        QTest::keyClick(f.MatrixEdits[4], Qt::Key_Backspace);
        QVERIFY(!IsFieldMarked(*f.MatrixEdits[4]));
        // The field was marked twice before this edit. Had the second press saved the mark's own
        // description as the one to restore, "не число" would come back here.
        QCOMPARE(f.MatrixEdits[4]->accessibleDescription(), description);
        QVERIFY(!red(f.MatrixEdits[4]));
        f.MatrixEdits[4]->setText(QStringLiteral("1,5"));
        // With the text put back and the focus dropped, neither the contents nor a text cursor can
        // make the two images differ, so a difference would be a trace of the mark.
        f.MatrixEdits[4]->clearFocus();
        QCOMPARE(grab(f.MatrixEdits[4]), unmarked);
        QVERIFY(IsFieldMarked(*f.MatrixEdits[0]));

        // "Начальная" rewrites every field, which unmarks them.
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        for (QLineEdit* field : f.MatrixEdits)
            QVERIFY(!IsFieldMarked(*field));
        QVERIFY(reports_.isEmpty());
    }

    void spinChangeRedrawsButLeavesTypedTexts()
    {
        TForm1& f = Start();
        f.MatrixEdits[4]->setText(QStringLiteral("7"));
        f.SE2->SetValue(3);
        // Runs the paint that the change asked for. Without it the typed 7 would be checked before
        // a paint had the chance to overwrite it.
        QCoreApplication::processEvents();
        f.SE1->SetValue(4);
        QCoreApplication::processEvents();
        QCOMPARE(f.MatrixEdits[4]->text(), QStringLiteral("7"));
        QCOMPARE(f.SG->Row(), 4);
        f.SE3->SetValue(30);
        // Changing SE3 does not move the selected row; it stays at the vertex chosen in SE1.
        QCOMPARE(f.SG->Row(), 4);
        QVERIFY(reports_.isEmpty());
    }

    void resizingRepaintsAndRefreshesTheFields()
    {
        // A paint the window system asks for runs the whole refresh, so text
        // typed into the matrix fields and not applied gives way to the matrix.
        TForm1& f = Start();
        f.MatrixEdits[4]->setText(QStringLiteral("7"));
        f.resize(900, 650);
        // The paint comes some time after resize() returns, so the check is repeated until the
        // field changes or the time runs out.
        QTRY_COMPARE(f.MatrixEdits[4]->text(), QStringLiteral("1.00"));
        // 900 - 182 = 718 and 650 - 125 = 525: the panels keep their sizes.
        QCOMPARE(f.PaintBox1->grab().toImage().size(), QSize(718, 525));
    }

    void vertexBeyondTheTableIsReported()
    {
        TForm1& f = Start();
        // Setting the text goes past the field's maximum of 5, as typing can. The table has rows 0
        // to 5, so selecting row 12 fails, and the report is there as soon as the text changes.
        f.SE1->setText(QStringLiteral("12"));
        QCOMPARE(reports_.size(), 1);
        QCOMPARE(reports_[0].text, QStringLiteral("Grid index out of range."));
        QCOMPARE(reports_[0].title, QStringLiteral("tst_form1"));  // the executable's name
    }

    void tableFollowsEachLoadedFigure()
    {
        TForm1& f = Start();
        Load("LetterF.txt");
        QCOMPARE(f.SG->RowCount(), VertexCount + 1);
        QCOMPARE(f.SE1->MaxValue(), VertexCount);
        QCOMPARE(f.SE2->MaxValue(), EdgeCount);
        // Leaves the field at the last vertex of this figure. After the next load it must show 1,
        // not a leftover number and not the triangle's maximum of 3.
        f.SE1->SetValue(VertexCount);
        Load("Triangle.txt");
        QCOMPARE(VertexCount, 3);
        QCOMPARE(f.SG->RowCount(), 4);
        QCOMPARE(f.SE1->Value(), 1);
        QCOMPARE(f.SE1->MaxValue(), 3);
        QCOMPARE(f.SE2->MaxValue(), 3);
        for (int row = 1; row <= 3; ++row) {
            QCOMPARE(f.SG->Cell(0, row), QString::number(row));
            QCOMPARE(f.SG->Cell(3, row), f.SG->Cell(1, row));
        }
        QVERIFY(reports_.isEmpty());
    }

    void startupWithoutTheHouse()
    {
        // A folder with nothing in it, removed when the test ends; it stands for an installation
        // whose start-up figure is missing.
        QTemporaryDir empty;
        TForm1& f = Start(empty.path());
        QCOMPARE(reports_.size(), 1);
        QCOMPARE(reports_[0].text, QStringLiteral("File not found."));
        QCOMPARE(VertexCount, 0);
        // With no figure read, the matrix is still the default one and not the identity. The load
        // further down is what sets the identity.
        QVERIFY(CurrentMatrix == TMatrix{});
        QCOMPARE(f.SE1->Value(), 0);
        QCOMPARE(f.SE1->MinValue(), f.SE1->MaxValue());
        QCOMPARE(f.SE3->Value(), 15);
        QCOMPARE(f.SG->RowCount(), 1);
        Load("Square.txt");
        QCOMPARE(VertexCount, 4);
        QVERIFY(CurrentMatrix == IdentityMatrix);
        // Still the one report from start-up: a failed start does not keep a later load from
        // working.
        QCOMPARE(reports_.size(), 1);
    }

    void viewShowsTheUnitSquareToThePixel()
    {
        TForm1& f = Start();
        Load("Square.txt");
        f.SE1->SetValue(3);  // the marker away from the corners checked below
        const QImage picture = f.PaintBox1->grab().toImage();
        QCOMPARE(picture.size(), QSize(679, 488));
        const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255), green(0, 128, 0);
        // Picture rows grow downwards, so the square's bottom is at y = 447 and its top at y = 41;
        // one unit takes 447 - 41 = 406 pixels in both directions. Two edges lie on the axes and
        // cover them, which is why the axes are sampled outside the square.
        QCOMPARE(picture.pixelColor(41, 300), red);                   // left edge
        QCOMPARE(picture.pixelColor(300, 447), QColor(128, 0, 128));  // edge 1 is current: purple
        QCOMPARE(picture.pixelColor(447, 300), red);                  // right edge
        QCOMPARE(picture.pixelColor(41, 470), blue);                  // the Y axis below the square
        QCOMPARE(picture.pixelColor(600, 447), blue);                 // the X axis right of it
        QCOMPARE(picture.pixelColor(600, 100), white);                // the free strip on the right
        QCOMPARE(picture.pixelColor(447, 41), white);                 // inside the marker on vertex 3
        // Three pixels from the marker's centre the colour is green, while the centre itself is
        // white: the marker is an outline around the vertex.
        QCOMPARE(picture.pixelColor(450, 41), green);
    }

    void aFigureSpanningTheDoublesIsDrawnAsItsLikenessNearTheOrigin()
    {
        // From the lowest double to the largest along both axes, a figure
        // 2^1023 times the one from −1.9999999999999998 to 1.9999999999999998:
        // the same picture, pixel for pixel, and no error.
        QTemporaryDir folder;
        const auto write = [&folder](const char* name, const char* coordinate) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            // QVERIFY returns without a value and cannot be used in a lambda that returns a
            // string. A failed open gives an empty name instead, and the caller checks for that.
            if (!file.open(QIODevice::WriteOnly))
                return QString();
            // The format is the vertex count, the coordinates, the edge count and pairs of vertex
            // numbers counted from 1. A single arg() fills each place marked %1. The file object
            // closes on return, so the data is on disk before the figure is loaded.
            file.write(QStringLiteral("4\n-%1 -%1\n%1 -%1\n%1 %1\n-%1 0\n3\n1 2\n2 3\n3 4\n")
                           .arg(QString::fromLatin1(coordinate))
                           .toLatin1());
            return file.fileName();
        };
        // The largest double is 2^1023 times the second number, and such a factor changes
        // exponents only, so rounding goes the same way for both. The hard part is the width: from
        // the lowest to the largest double it is twice the largest and does not fit in a double.
        const QString wide = write("wide.txt", "1.7976931348623157e308");
        const QString near = write("near.txt", "1.9999999999999998");
        QVERIFY(!wide.isEmpty() && !near.isEmpty());
        TForm1& f = Start();
        QImage pictures[2];
        const QString names[2] = {wide, near};
        for (int i = 0; i < 2; ++i) {
            window_.Load(names[i]);
            // Set again for each figure, because a load puts both fields back to 1.
            f.SE1->SetValue(3);
            f.SE2->SetValue(2);
            QTest::mouseClick(f.BitBtn6, Qt::LeftButton);  // 0.8 times as wide
            f.PaintBox1->repaint();
            pictures[i] = f.PaintBox1->grab().toImage();
        }
        QCOMPARE(window_.ReportTexts(), QStringList());
        QCOMPARE(pictures[0], pictures[1]);
        // The axes through the middle of the box, the current edge purple.
        QCOMPARE(pictures[0].pixelColor(600, 244), QColor(0, 0, 255));
        QCOMPARE(pictures[0].pixelColor(244, 400), QColor(0, 0, 255));
        // Edge 2 is the right side. The whole figure spans 406 pixels around column 244, so half
        // of it is 203; after the scaling 0.8 * 203 = 162.4, and 244 + 162.4 lands in column 406.
        QCOMPARE(pictures[0].pixelColor(406, 300), QColor(128, 0, 128));
    }

    void anErrorWhilePaintingIsReportedOnce()
    {
        TForm1& f = Start();
        // Every paint fails. No road of the program leads to a model that
        // cannot be painted (the fit of any finite figure succeeds), so the
        // model is given a translation by infinity here, which every
        // ApplyMatrix refuses.
        SetUnpaintableMatrix(f);
        QTRY_COMPARE(reports_.size(), 1);
        QCOMPARE(reports_[0].text, QStringLiteral("Floating point overflow."));
        for (int i = 0; i < 3; ++i) {
            f.PaintBox1->repaint();
            // A different width each time, 900, 910 and 920, so that each call really resizes the
            // window and brings a paint of its own beside the repaint() above.
            f.resize(900 + 10 * i, 650);
            QTest::qWait(20);
        }
        QCOMPARE(reports_.size(), 1);
        // Resetting the matrix makes the model paintable again, and that recovery must not add a
        // report either.
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(reports_.size(), 1);
        QCOMPARE(f.PaintBox1->grab().toImage().pixelColor(600, 100), QColor(255, 255, 255));
    }

    void applyingAnOverflowingMatrixChangesNothing()
    {
        // All or nothing: the house cannot be transformed by 1e308 in (1,1).
        TForm1& f = Start();
        // Copies only the first VertexCount entries, the ones in use; the container may be longer
        // than the figure.
        const std::vector<TVertex> before(CurrentVertices.begin(), CurrentVertices.begin() + VertexCount);
        // Vertex 2 has X = 2, and 2 * 1e308 is beyond the largest double, about 1.8e308.
        f.MatrixEdits[0]->setText(QStringLiteral("1e308"));
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
        QCOMPARE(reports_.size(), 1);
        QCOMPARE(reports_[0].text, QStringLiteral("Floating point overflow."));
        QVERIFY(CurrentMatrix == IdentityMatrix);
        QVERIFY(std::equal(before.begin(), before.end(), CurrentVertices.begin()));
        QCOMPARE(f.MatrixEdits[0]->text(), QStringLiteral("1e308"));

        // Later paints show the previous picture, say nothing more, and rewrite
        // the fields from the matrix in force.
        f.resize(900, 650);
        QTRY_COMPARE(f.MatrixEdits[0]->text(), QStringLiteral("1.00"));
        f.SE1->SetValue(2);
        QTest::qWait(20);
        QCOMPARE(reports_.size(), 1);
        const QImage picture = f.PaintBox1->grab().toImage();
        // Five pixels from the right edge and from the top, wherever the resize has put that edge.
        // This is the strip beside the drawing area, which stays white.
        QCOMPARE(picture.pixelColor(picture.width() - 5, 5), QColor(255, 255, 255));
    }

    void aPaintFailureIsShownAgainAfterASuccessfulPaint()
    {
        // A model that cannot be painted (see SetUnpaintableMatrix): the paint
        // fails, and the surface shows its white background, never stale pixels.
        TForm1& f = Start();
        const auto applyHugeTranslation = [&f] { SetUnpaintableMatrix(f); };
        applyHugeTranslation();
        QTRY_COMPARE(reports_.size(), 1);
        QCOMPARE(reports_[0].text, QStringLiteral("Floating point overflow."));
        // grab() paints once more and so fails once more. The count checked after the reset is
        // still 1, so this repeat was not reported.
        QCOMPARE(f.PaintBox1->grab().toImage().pixelColor(300, 200), QColor(255, 255, 255));

        // "Начальная" paints the house again; the same failure, met again, is
        // shown again.
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(reports_.size(), 1);
        applyHugeTranslation();
        // The successful paint in between is what allows the second report. Without it the failure
        // would count as the same one, as in anErrorWhilePaintingIsReportedOnce.
        QTRY_COMPARE(reports_.size(), 2);
        QCOMPARE(reports_[1].text, QStringLiteral("Floating point overflow."));
    }

    void aResizeMergedWithAPictureRequestRefreshesFully()
    {
        // The program asks for the picture, and before the paint comes the
        // window system resizes the surface: Qt paints once, and that paint
        // is the full refresh, which rewrites the typed field.
        TForm1& f = Start();
        f.MatrixEdits[4]->setText(QStringLiteral("7"));
        // No events may run between this call and the resize. A processEvents() here would give
        // two separate paints, and the merged case would no longer be tested.
        f.DrawFigure();
        f.resize(880, 640);
        QTRY_COMPARE(f.MatrixEdits[4]->text(), QStringLiteral("1.00"));
        QVERIFY(reports_.isEmpty());
    }

    void aLoadPaintsOnce()
    {
        // LoadFigure's refresh asks for the picture, and so does the vertex
        // field when the load sets it back to 1: one paint answers both.
        struct PaintCounter : QObject {
            bool eventFilter(QObject*, QEvent* event) override
            {
                count += event->type() == QEvent::Paint ? 1 : 0;
                // Returning false passes the event on, so the filter only counts and the widget
                // still paints.
                return false;
            }
            int count = 0;
        };
        TForm1& f = Start();
        // Both fields are moved away from 1 so that the load has to set them back; otherwise it
        // would cause no change and no second request for the picture.
        f.SE1->SetValue(3);
        f.SE2->SetValue(4);
        // Lets the paints caused by the start and by these two changes finish before counting
        // begins.
        QTest::qWait(20);
        PaintCounter paints;
        f.PaintBox1->installEventFilter(&paints);
        Load("Square.txt");
        // A fixed wait, not QTRY_COMPARE, which would stop at the first paint and miss a second
        // one.
        QTest::qWait(50);
        QCOMPARE(f.SE1->Value(), 1);
        QCOMPARE(f.SE2->Value(), 1);
        QCOMPARE(paints.count, 1);
        QVERIFY(reports_.isEmpty());
    }

    void aNegativeCountIsAnEmptyTable()
    {
        TForm1& f = Start();
        LoadFixture("negative_count.txt");
        QTest::qWait(20);
        QVERIFY(reports_.isEmpty());
        // The count is kept as read, so code using VertexCount must cope with values below zero.
        // The table does not take it literally: -3 + 1 would be -2 rows, but the header row
        // remains.
        QCOMPARE(VertexCount, -3);
        QCOMPARE(f.SG->RowCount(), 1);
        for (SpinField* field : {f.SE1, f.SE2}) {
            QCOMPARE(field->MinValue(), 0);
            QCOMPARE(field->MaxValue(), 0);
            QCOMPARE(field->Value(), 0);
            QCOMPARE(field->text(), QStringLiteral("0"));
        }
    }

    void tooltipsShowExactValuesAndTheMatrixInWords()
    {
        TForm1& f = Start();
        Load("Square.txt");
        const auto tooltip = [](QWidget* field) {
            // Sends the help event straight to the widget, so no hovering or delay is involved,
            // then reads the text back from the one tooltip the application shares.
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(field, &help);
            QString text = QToolTip::text();
            QToolTip::hideText();
            return text;
        };
        // The last action is the last line but one: the matrix in column notation ends the tooltip.
        const auto lastLine = [&](QWidget* field) {
            const QStringList lines = tooltip(field).split(u'\n');
            // Needs at least two lines. In the tooltips here the exact value comes first, the
            // description in words follows, then the last action and the matrix in columns.
            return lines[lines.size() - 2];
        };
        QCOMPARE(lastLine(f.MatrixEdits[0]), QStringLiteral("Загружена фигура Square.txt"));

        // A typed scale: the fields and cells show rounded numbers, the
        // tooltips and accessible descriptions the exact ones.
        f.MatrixEdits[0]->setText(QStringLiteral("1.25"));
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
        QCOMPARE(f.MatrixEdits[0]->text(), QStringLiteral("1.30"));
        QCOMPARE(f.MatrixEdits[0]->accessibleDescription(), QStringLiteral("точное значение 1.25"));
        QCOMPARE(f.MatrixEdits[4]->accessibleDescription(), QStringLiteral("точное значение 1"));
        const QStringList lines = tooltip(f.MatrixEdits[0]).split(u'\n');
        QCOMPARE(lines.first(), QStringLiteral("1.25"));
        QVERIFY2(lines.join(u'|').contains(QStringLiteral("Масштаб")), qPrintable(lines.join(u'|')));
        QCOMPARE(lines[lines.size() - 2], QStringLiteral("Матрица введена вручную"));
        QCOMPARE(lines.last(), QStringLiteral("Столбцами, M · p: 1.25 0 0 | 0 1 0 | 0 0 1"));
        // The model's index counts neither the header row nor the number column, so it is one less
        // than Cell() in both directions: row 1, column 2 here is Cell(3, 2). Vertex 2 has the
        // source X 1, hence 1.25 now.
        const QModelIndex cell = f.SG->model()->index(1, 2);  // vertex 2, " Xнов"
        QCOMPARE(cell.data(Qt::DisplayRole).toString(), QStringLiteral("1.30"));
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), QStringLiteral("1.25"));
        QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("точное значение 1.25"));
        // A screen reader names a cell by its vertex; the header says the column.
        QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Вершина 2: 1.30"));
        QCOMPARE(f.SG->model()->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("1"));  // " Xст"
        QCOMPARE(f.SG->model()->index(1, 0).data(Qt::DisplayRole).toString(), QStringLiteral("1.00"));

        // A press names its factors; one that fails keeps the text before it.
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        QCOMPARE(lastLine(f.MatrixEdits[8]), QStringLiteral("Единичная матрица"));
        QVERIFY(tooltip(f.MatrixEdits[8]).contains(QStringLiteral("Тождественное преобразование")));
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        // The cosine of 15°, in enough digits to give back the same double. The angle matches the
        // 15 that SE3 holds at start-up.
        QCOMPARE(f.MatrixEdits[0]->accessibleDescription(),
                 QStringLiteral("точное значение 0.9659258262890683"));
        const QString turned = tooltip(f.MatrixEdits[1]);
        QVERIFY2(turned.contains(QStringLiteral("Поворот на 15° вокруг (0, 0)")), qPrintable(turned));
        QVERIFY2(lastLine(f.MatrixEdits[1]).startsWith(QStringLiteral("Последняя команда: поворот")),
                 qPrintable(turned));
        // The turn is no symmetric matrix: the column line is its transpose, (0,1) read from (1,0).
        QCOMPARE(turned.split(u'\n').last(),
                 QStringLiteral("Столбцами, M · p: ") +
                     QString::fromStdString(ExactMatrixLine(Transposed(CurrentMatrix))));
        // Keeps the check above meaningful: for a symmetric matrix the transpose is the matrix
        // itself, and a line printed the wrong way round would pass.
        QVERIFY(CurrentMatrix(0, 1) != CurrentMatrix(1, 0));
        f.RadioGroup5->Button(1)->setChecked(true);
        // Option 1 turns around the point typed in the two edit fields, so text that is no number
        // makes the press fail. The whole tooltip, last action included, must stay as it was.
        f.Edit1->setText(QStringLiteral("abc"));
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        QCOMPARE(reports_.size(), 1);
        QCOMPARE(tooltip(f.MatrixEdits[1]), turned);
    }

    void keyboardOrderFollowsTheDesign()
    {
        TForm1& f = Start();
        f.activateWindow();
        // focusWidget() reports a widget only while its window is active, so the test cannot start
        // before the window system has activated it.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // A radio group is one stop in the tab order, reached at its checked button, which is the
        // first one after start-up. Arrow keys, not Tab, move inside a group.
        const QList<QWidget*> expected = {
            f.SG,
            f.BitBtn1,
            f.BitBtn2,
            f.BitBtn3,
            f.MatrixEdits[0],
            f.MatrixEdits[1],
            f.MatrixEdits[2],
            f.MatrixEdits[3],
            f.MatrixEdits[4],
            f.MatrixEdits[5],
            f.MatrixEdits[6],
            f.MatrixEdits[7],
            f.MatrixEdits[8],
            f.RadioGroup1->Button(0),
            f.BitBtn4,
            f.BitBtn5,
            f.Edit1,
            f.Edit2,
            f.SE1,
            f.SE2,
            f.RadioGroup2->Button(0),
            f.BitBtn6,
            f.BitBtn7,
            f.RadioGroup3->Button(0),
            f.BitBtn8,
            f.BitBtn9,
            f.RadioGroup4->Button(0),
            f.BitBtn10,
            f.BitBtn11,
            f.SE3,
            f.RadioGroup5->Button(0),
            f.BitBtn12,
            f.BitBtn13,
            f.PaintBox1,
        };
        f.SG->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // Checks the present stop first and presses Tab afterwards. After the last of the 34 stops
        // one more Tab is sent, so the line below the loop checks that the order closes into a
        // ring.
        for (int i = 0; i < expected.size(); ++i) {
            // If nothing has the focus the comparison fails and the test ends here, so the key
            // press below does not receive a null widget. The message names the widget that has
            // the focus instead.
            QVERIFY2(QApplication::focusWidget() == expected[i],
                     qPrintable(QStringLiteral("stop %1: %2")
                                    .arg(i)
                                    .arg(QApplication::focusWidget()
                                             ? QApplication::focusWidget()->accessibleName()
                                             : "none")));
            // Each stop must have something a screen reader can say: an accessible name or,
            // failing that, its own text.
            QVERIFY2(!expected[i]->accessibleName().isEmpty() ||
                         !expected[i]->property("text").toString().isEmpty(),
                     qPrintable(QString::number(i)));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), f.SG);
    }
};

// Creates the application object and runs the private slots as tests. The class is defined in a
// .cpp file, so the code moc generates for Q_OBJECT has to be included below, after the class is
// complete.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
