// The motion of a step and the protocol played back, as a user meets them:
// "Показывать движение" off at start and turned on by Ctrl+M or the picture's
// menu; a step that shows its new state at once in the fields and the table
// while only the picture moves, each frame the picture of a state on the road,
// the last one the new state's own; input that ends a motion and goes through;
// and "Воспроизвести", which moves only the picture and ends as it was.
#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVariantAnimation>
#include <QtTest>

#include <cmath>
#include <functional>

#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/paint_box.h"
#include "app/picture_motion.h"
#include "app/protocol_model.h"
#include "app/protocol_window.h"
#include "form1_fixture.h"
#include "history/protocol.h"
#include "transforms/motion.h"
#include "when_shown.h"

namespace {

void Click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

QImage PictureOf(TForm1& f)
{
    QCoreApplication::processEvents();
    return f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the window shows apart from the picture.
QStringList FieldsAndTable(TForm1& f)
{
    QStringList shown;
    for (QLineEdit* field : f.MatrixEdits)
        shown << field->text();
    for (int row = 1; row < f.SG->RowCount(); ++row)
        for (int col = 3; col <= 4; ++col)
            shown << f.SG->Cell(col, row);
    return shown;
}

// The motion held at a fraction of its time, as if the clock stood still there.
void HoldAt(TForm1& f, double fraction)
{
    QVariantAnimation* animation = f.PictureMotion->Animation();
    animation->pause();
    animation->setCurrentTime(static_cast<int>(std::lround(fraction * animation->duration())));
    QCoreApplication::processEvents();
}

// The state's own picture, as the window's picture export makes it.
QImage StatePicture(TForm1& f)
{
    return f.Picture().convertToFormat(QImage::Format_RGB32);
}

void WaitForTheEnd(TForm1& f)
{
    QTRY_VERIFY_WITH_TIMEOUT(!f.PictureMotion->Running(), 5000);
    QCoreApplication::processEvents();
}

// The steps a user takes, each as the window runs it.
struct TStep {
    const char* Name;
    std::function<void(TForm1&)> Take;
};

const TStep Steps[] = {
    {"a turn about P",
     [](TForm1& f) {
         f.RadioGroup5->SetItemIndex(1);
         Click(f.BitBtn12);
     }},
    {"a reflection in an edge",
     [](TForm1& f) {
         f.RadioGroup4->SetItemIndex(3);
         Click(f.BitBtn10);
     }},
    {"a scaling along OP",
     [](TForm1& f) {
         f.RadioGroup2->SetItemIndex(2);
         Click(f.BitBtn7);
     }},
    {"a shear along X", [](TForm1& f) { Click(f.BitBtn9); }},
    {"a translation along an edge",
     [](TForm1& f) {
         f.RadioGroup1->SetItemIndex(3);
         Click(f.BitBtn5);
     }},
    {"a typed matrix",
     [](TForm1& f) {
         const QStringList cells = {"0", "1", "0", "-1", "0", "0", "2", "1", "1"};
         for (int i = 0; i < 9; ++i)
             f.MatrixEdits[i]->setText(cells[i]);
         Click(f.BitBtn3);
     }},
    {"the identity", [](TForm1& f) { Click(f.BitBtn2); }},
    {"an undo", [](TForm1& f) { QTest::keyClick(f.BitBtn5, Qt::Key_Z, Qt::ControlModifier); }},
    {"a redo", [](TForm1& f) { QTest::keyClick(f.BitBtn5, Qt::Key_Y, Qt::ControlModifier); }},
};

// Two presses before every step, so that there is something to undo, redo
// and reset.
void Prepare(TForm1& f)
{
    f.SE3->SetValue(90);
    Click(f.BitBtn12);
    Click(f.BitBtn7);
    QTest::keyClick(f.BitBtn5, Qt::Key_Z, Qt::ControlModifier);
}

}  // namespace

class TestForm1Motion : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

    TForm1& Start(bool motion)
    {
        TForm1& f = window_.Start();
        f.MotionAction->setChecked(motion);
        return f;
    }

    TProtocolWindow& OpenProtocol(TForm1& f)
    {
        QTest::keyClick(f.BitBtn5, Qt::Key_H, Qt::ControlModifier);
        if (f.ProtocolWindow == nullptr || !QTest::qWaitForWindowActive(f.ProtocolWindow))
            qFatal("the protocol window did not open");
        return *f.ProtocolWindow;
    }

private slots:
    void theMotionIsOffAtStartAndTurnedOnByCtrlMAndTheMenu()
    {
        TForm1& f = window_.Start();
        QVERIFY(f.MotionAction->isCheckable());
        QVERIFY(!f.MotionAction->isChecked());
        QCOMPARE(f.MotionAction->text(), QStringLiteral("Показывать движение"));
        Click(f.BitBtn12);
        QVERIFY(!f.PictureMotion->Running());

        QTest::keyClick(f.BitBtn5, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(f.MotionAction->isChecked());
        QTest::keyClick(f.Edit1, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!f.MotionAction->isChecked());

        // The menu's item shows whether it is on, and turns it on.
        bool shownChecked = true;
        WhenShown<QMenu>(&f, [&shownChecked](QMenu& menu) {
            for (QAction* action : menu.actions())
                if (action->text() == QStringLiteral("Показывать движение")) {
                    shownChecked = action->isChecked();
                    QVERIFY(action->isCheckable());
                    action->trigger();
                }
            menu.close();
        });
        emit f.PaintBox1->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(!shownChecked);
        QVERIFY(f.MotionAction->isChecked());
        Click(f.BitBtn12);
        QVERIFY(f.PictureMotion->Running());
        QVERIFY(window_.reports.isEmpty());
    }

    // With the motion on, the fields and the table show the new state at
    // once, as with it off; only the picture moves, and its last frame is
    // the new state's picture with the motion off, pixel for pixel.
    void onlyThePictureMovesAndItEndsOnTheNewStatesPicture_data()
    {
        QTest::addColumn<int>("step");
        for (int i = 0; i < static_cast<int>(std::size(Steps)); ++i)
            QTest::newRow(Steps[i].Name) << i;
    }

    void onlyThePictureMovesAndItEndsOnTheNewStatesPicture()
    {
        QFETCH(int, step);
        TForm1& off = Start(false);
        Prepare(off);
        const QImage before = PictureOf(off);
        Steps[step].Take(off);
        const QStringList shownOff = FieldsAndTable(off);
        const QImage pictureOff = PictureOf(off);
        const TMatrix matrixOff = CurrentMatrix;
        QVERIFY(pictureOff != before);

        TForm1& on = Start(false);
        Prepare(on);
        on.MotionAction->setChecked(true);
        Steps[step].Take(on);
        QVERIFY(on.PictureMotion->Running());
        QCOMPARE(FieldsAndTable(on), shownOff);
        QVERIFY(CurrentMatrix == matrixOff);
        // It starts where the step started.
        HoldAt(on, 0.0);
        QCOMPARE(PictureOf(on), before);
        HoldAt(on, 0.5);
        const QImage halfWay = PictureOf(on);
        QVERIFY(halfWay != before);
        QVERIFY(halfWay != pictureOff);
        QCOMPARE(FieldsAndTable(on), shownOff);
        on.PictureMotion->Animation()->resume();
        WaitForTheEnd(on);
        QCOMPARE(PictureOf(on), pictureOff);
        QCOMPARE(FieldsAndTable(on), shownOff);
        QVERIFY(window_.reports.isEmpty());
    }

    // A frame is the picture of a state on the road: the red figure of the
    // frame's matrix, the current edge and vertex marked on it, both figures
    // fitted together.
    void eachFrameIsThePictureOfAStateOnTheRoad_data()
    {
        QTest::addColumn<bool>("overlays");
        QTest::newRow("the figures alone") << false;
        // What the picture draws on request follows the frame's matrix too.
        QTest::newRow("with every drawing item") << true;
    }

    void eachFrameIsThePictureOfAStateOnTheRoad()
    {
        QFETCH(bool, overlays);
        TForm1& f = Start(true);
        for (QAction* item : {f.InvariantsAction, f.UnitSquareAction, f.HorizonAction, f.LabelsAction})
            item->setChecked(overlays);
        f.SE3->SetValue(90);
        f.SE1->SetValue(3);
        f.SE2->SetValue(2);
        f.RadioGroup5->SetItemIndex(2);
        Click(f.BitBtn12);
        for (double fraction : {0.2, 0.5, 0.9}) {
            HoldAt(f, fraction);
            const QImage frame = PictureOf(f);
            const TMatrix onTheRoad = *f.PictureMotion->FrameMatrix();
            const TMatrix state = CurrentMatrix;
            // The same matrix as the state, with the motion off.
            f.PictureMotion->Finish();
            CurrentMatrix = onTheRoad;
            UpdateAll();
            QCOMPARE(frame, PictureOf(f));
            CurrentMatrix = state;
            UpdateAll();
            QTest::keyClick(f.BitBtn5, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(f.BitBtn5, Qt::Key_Y, Qt::ControlModifier);
            QVERIFY(f.PictureMotion->Running());
        }
        for (QAction* item : {f.InvariantsAction, f.UnitSquareAction, f.HorizonAction, f.LabelsAction})
            item->setChecked(false);
        QVERIFY(window_.reports.isEmpty());
    }

    // An undo plays the undone step backwards, a redo forwards; a row chosen
    // further away goes by the change between the two states.
    void undoAndRedoPlayTheStepsOwnRoad()
    {
        TForm1& f = Start(true);
        f.SE3->SetValue(90);
        f.RadioGroup5->SetItemIndex(1);
        Click(f.BitBtn12);
        WaitForTheEnd(f);
        const TMotion road = StepMotion(f.History.State(0).Matrix, f.History.State(1).Action.Factors(),
                                        f.History.State(1).Matrix);
        QVERIFY(road.Moves());

        QTest::keyClick(f.BitBtn5, Qt::Key_Z, Qt::ControlModifier);
        HoldAt(f, 0.3);
        const double t = f.PictureMotion->Animation()->currentValue().toDouble();
        QVERIFY(t > 0.0 && t < 1.0);
        QVERIFY(*f.PictureMotion->FrameMatrix() == road.At(1.0 - t));
        f.PictureMotion->Finish();

        QTest::keyClick(f.BitBtn5, Qt::Key_Y, Qt::ControlModifier);
        HoldAt(f, 0.3);
        QVERIFY(*f.PictureMotion->FrameMatrix() == road.At(t));
        f.PictureMotion->Finish();

        Click(f.BitBtn7);
        Click(f.BitBtn9);
        TProtocolWindow& protocol = OpenProtocol(f);
        QTest::mouseClick(protocol.List()->viewport(), Qt::LeftButton, {},
                          protocol.List()->visualRect(protocol.Model()->index(0)).center());
        QCOMPARE(f.History.Cursor(), 0u);
        HoldAt(f, 0.3);
        QVERIFY(*f.PictureMotion->FrameMatrix() ==
                ChangeMotion(f.History.State(3).Matrix, f.History.State(0).Matrix).At(t));
        QVERIFY(window_.reports.isEmpty());
    }

    // Any key, mouse press, wheel step or resize ends a motion at its end at
    // once, and goes on to do what it does.
    void inputEndsTheMotionAtItsEnd_data()
    {
        QTest::addColumn<int>("input");
        QTest::newRow("a key") << 0;
        QTest::newRow("a mouse press") << 1;
        QTest::newRow("a wheel step") << 2;
        QTest::newRow("a resize") << 3;
    }

    void inputEndsTheMotionAtItsEnd()
    {
        QFETCH(int, input);
        TForm1& f = Start(true);
        f.SE3->SetValue(90);
        Click(f.BitBtn12);
        HoldAt(f, 0.4);
        QVERIFY(f.PictureMotion->Running());
        QVERIFY(PictureOf(f) != StatePicture(f));
        switch (input) {
        case 0:
            f.Edit1->setFocus();
            f.Edit1->setCursorPosition(0);
            QTest::keyClick(f.Edit1, Qt::Key_5);
            QCOMPARE(f.Edit1->text(), QStringLiteral("51.0"));
            break;
        case 1:
            QTest::mouseClick(f.RadioGroup1->Button(2), Qt::LeftButton);
            QCOMPARE(f.RadioGroup1->ItemIndex(), 2);
            break;
        case 2: {
            QWheelEvent wheel(QPointF(10, 10), f.PaintBox1->mapToGlobal(QPointF(10, 10)), QPoint(),
                              QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(f.PaintBox1, &wheel);
            break;
        }
        default:
            f.resize(f.size() + QSize(40, 30));
            break;
        }
        QVERIFY(!f.PictureMotion->Running());
        QCOMPARE(PictureOf(f), StatePicture(f));
        QVERIFY(window_.reports.isEmpty());
    }

    // A step during a motion ends it, and moves from its end.
    void aStepDuringAMotionMovesOnFromItsEnd()
    {
        TForm1& f = Start(true);
        f.SE3->SetValue(90);
        Click(f.BitBtn12);
        HoldAt(f, 0.4);
        Click(f.BitBtn12);
        QVERIFY(f.PictureMotion->Running());
        QCOMPARE(f.History.Cursor(), 2u);
        HoldAt(f, 0.0);
        QVERIFY(*f.PictureMotion->FrameMatrix() == f.History.State(1).Matrix);
        f.PictureMotion->Animation()->resume();
        WaitForTheEnd(f);
        QCOMPARE(PictureOf(f), StatePicture(f));
    }

    // With the motion on, "Воспроизвести" moves the picture through the steps
    // from the first state to the current one, marking each row as it plays;
    // nothing else changes, and the picture ends as it was.
    void playingTheProtocolMovesOnlyThePicture()
    {
        TForm1& f = Start(true);
        f.SE3->SetValue(90);
        Click(f.BitBtn12);
        Click(f.BitBtn7);
        Click(f.BitBtn9);
        WaitForTheEnd(f);
        const QImage picture = PictureOf(f);
        const QStringList shown = FieldsAndTable(f);
        TProtocolWindow& protocol = OpenProtocol(f);
        QCOMPARE(protocol.PlayButton()->text(), QStringLiteral("Воспроизвести"));
        QCOMPARE(protocol.StopButton()->text(), QStringLiteral("Стоп"));
        QVERIFY(protocol.PlayButton()->isEnabled());
        QVERIFY(!protocol.StopButton()->isEnabled());

        // Nothing chosen before the current state: from the first.
        Click(protocol.PlayButton());
        QVERIFY(f.PlayingProtocol());
        QVERIFY(!protocol.PlayButton()->isEnabled());
        QVERIFY(protocol.StopButton()->isEnabled());
        // Each row plays from the state before it; the first shows its own.
        QList<int> rowsPlayed;
        bool fromTheStateBefore = true;
        while (f.PlayingProtocol()) {
            const int row = protocol.List()->currentIndex().row();
            if (rowsPlayed.isEmpty() || rowsPlayed.back() != row) {
                rowsPlayed << row;
                HoldAt(f, 0.0);
                const std::size_t state = *ProtocolStateOfRow(f.History, static_cast<std::size_t>(row));
                const std::size_t from = rowsPlayed.size() == 1 ? state : state - 1;
                fromTheStateBefore =
                    fromTheStateBefore && *f.PictureMotion->FrameMatrix() == f.History.State(from).Matrix;
                f.PictureMotion->Animation()->resume();
            }
            QCOMPARE(f.History.Cursor(), 3u);
            QCOMPARE(FieldsAndTable(f), shown);
            QTest::qWait(5);
        }
        QVERIFY(fromTheStateBefore);
        QCOMPARE(rowsPlayed, QList<int>({0, 1, 2, 3}));
        QCOMPARE(PictureOf(f), picture);
        QCOMPARE(protocol.List()->currentIndex().row(), 3);
        QVERIFY(protocol.PlayButton()->isEnabled());
        QVERIFY(!protocol.StopButton()->isEnabled());

        // A row chosen with the arrows, not moved to: from there.
        protocol.List()->setFocus();
        QTest::keyClick(protocol.List(), Qt::Key_Up);
        QTest::keyClick(protocol.List(), Qt::Key_Up);
        QCOMPARE(f.History.Cursor(), 3u);
        Click(protocol.PlayButton());
        QCOMPARE(protocol.List()->currentIndex().row(), 1);
        HoldAt(f, 0.5);
        QVERIFY(*f.PictureMotion->FrameMatrix() == f.History.State(1).Matrix);
        QVERIFY(window_.reports.isEmpty());
    }

    // "Стоп", Escape, any input in the main window and closing the protocol
    // window stop a playback at once; Escape closes the window only when
    // nothing plays.
    void aPlaybackStopsAtOnce_data()
    {
        QTest::addColumn<int>("stop");
        QTest::newRow("Стоп") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("a key in the main window") << 2;
        QTest::newRow("a press in the main window") << 3;
        QTest::newRow("closing the protocol window") << 4;
    }

    void aPlaybackStopsAtOnce()
    {
        QFETCH(int, stop);
        TForm1& f = Start(true);
        Click(f.BitBtn12);
        Click(f.BitBtn7);
        WaitForTheEnd(f);
        const QImage picture = PictureOf(f);
        TProtocolWindow& protocol = OpenProtocol(f);
        Click(protocol.PlayButton());
        HoldAt(f, 0.5);
        QVERIFY(f.PlayingProtocol());
        // A press in the protocol window beside its buttons is not one of them.
        QTest::mouseClick(&protocol, Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(f.PlayingProtocol());
        switch (stop) {
        case 0:
            Click(protocol.StopButton());
            break;
        case 1:
            QTest::keyClick(protocol.List(), Qt::Key_Escape);
            QVERIFY(protocol.isVisible());
            break;
        case 2:
            QTest::keyClick(f.Edit1, Qt::Key_End);
            break;
        case 3:
            QTest::mousePress(f.SG, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseRelease(f.SG, Qt::LeftButton, {}, QPoint(5, 5));
            break;
        default:
            QVERIFY(protocol.close());
            break;
        }
        QVERIFY(!f.PlayingProtocol());
        QVERIFY(!f.PictureMotion->Running());
        QCOMPARE(PictureOf(f), picture);
        QCOMPARE(f.History.Cursor(), 2u);
        QCOMPARE(protocol.List()->currentIndex().row(), 2);
        // Nothing plays on behind the closed window.
        QTest::qWait(100);
        QVERIFY(!f.PlayingProtocol());
        QCOMPARE(PictureOf(f), picture);
        if (protocol.isVisible())
            QTest::keyClick(protocol.List(), Qt::Key_Escape);
        QVERIFY(!protocol.isVisible());
        QVERIFY(window_.reports.isEmpty());
    }

    // With the motion off, a playback shows each state for half a second.
    void withTheMotionOffAPlaybackShowsEachState()
    {
        TForm1& f = Start(false);
        Click(f.BitBtn12);
        Click(f.BitBtn7);
        TProtocolWindow& protocol = OpenProtocol(f);
        Click(protocol.PlayButton());
        for (std::size_t state = 0; state <= 2; ++state) {
            QTRY_COMPARE(protocol.List()->currentIndex().row(), static_cast<int>(state));
            HoldAt(f, 0.01);
            QVERIFY(*f.PictureMotion->FrameMatrix() == f.History.State(state).Matrix);
            HoldAt(f, 0.99);
            QVERIFY(*f.PictureMotion->FrameMatrix() == f.History.State(state).Matrix);
            f.PictureMotion->Animation()->resume();
        }
        QTRY_VERIFY(!f.PlayingProtocol());
        QCOMPARE(PictureOf(f), StatePicture(f));
        QVERIFY(window_.reports.isEmpty());
    }
};

QTEST_MAIN(TestForm1Motion)
#include "tst_form1_motion.moc"
