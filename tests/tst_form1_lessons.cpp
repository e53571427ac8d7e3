// Lessons through the window: a session saved by "Сохранить урок…" and
// opened again by the open dialog, by a drop and as the command line's file
// shows the same fields, table, picture, words and protocol, undo and redo
// walk the same states, and "Воспроизвести" plays it from the first state; a
// lesson refused changes nothing.
#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <cmath>

#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/paint_box.h"
#include "app/picture_motion.h"
#include "app/protocol_window.h"
#include "form1_fixture.h"
#include "history/matrix_tooltip.h"
#include "history/protocol_export.h"
#include "transforms/commands.h"
#include "when_shown.h"

namespace {

void Click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Everything the window shows of a state: the fields with their tooltips'
// words, the table, the picture and its words, and the protocol.
struct TShown {
    QStringList Fields;
    QImage Picture;
    QString Words;
    QString Protocol;

    bool operator==(const TShown&) const = default;
};

TShown Shown(TForm1& f)
{
    QCoreApplication::processEvents();
    TShown shown;
    for (int i = 0; i < 9; ++i) {
        shown.Fields << f.MatrixEdits[static_cast<std::size_t>(i)]->text()
                     << QString::fromStdString(
                            MatrixFieldTooltipText(CurrentMatrix, i / 3, i % 3, f.LastAction));
    }
    for (int row = 1; row < f.SG->RowCount(); ++row)
        for (int col = 1; col <= 4; ++col)
            shown.Fields << f.SG->Cell(col, row);
    shown.Picture = f.Picture().convertToFormat(QImage::Format_RGB32);
    shown.Words = f.PictureDescription();
    shown.Protocol = QString::fromStdString(ProtocolMarkdownText(f.History));
    return shown;
}

bool SameStates(const THistory& a, const THistory& b)
{
    if (a.Size() != b.Size() || a.Cursor() != b.Cursor() || a.DroppedSteps() != b.DroppedSteps())
        return false;
    for (std::size_t i = 0; i < a.Size(); ++i)
        if (!SameBits(a.State(i).Matrix, b.State(i).Matrix) || !(a.State(i).Action == b.State(i).Action))
            return false;
    return true;
}

void Drop(TForm1& f, const QString& fileName)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(fileName)});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &enter);
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &drop);
    QCoreApplication::processEvents();
}

}  // namespace

class TestForm1Lessons : public QObject {
    Q_OBJECT

    Form1Fixture window_;
    QTemporaryDir folder_;

    // A session of every kind of step: a turn about a vertex, a move along an
    // edge, a typed matrix, a scaling along OP, one undone; the vertex and
    // edge fields back on 1, as an opened lesson has them.
    TForm1& Session()
    {
        TForm1& f = window_.Start();
        f.RadioGroup5->SetItemIndex(2);
        f.SE1->SetValue(3);
        f.SE3->SetValue(30);
        Click(f.BitBtn12);
        f.RadioGroup1->SetItemIndex(3);
        f.SE2->SetValue(2);
        Click(f.BitBtn5);
        f.MatrixEdits[6]->setText(QStringLiteral("-0.0"));
        f.MatrixEdits[0]->setText(QStringLiteral("0.3"));
        Click(f.BitBtn3);
        f.RadioGroup2->SetItemIndex(2);
        Click(f.BitBtn7);
        Click(f.BitBtn7);
        f.UndoAction->trigger();
        f.SE1->SetValue(1);
        f.SE2->SetValue(1);
        QCoreApplication::processEvents();
        return f;
    }

    QString LessonPath(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

private slots:
    void aLessonSavedByTheDialogOpensByTheDialogAsItWas()
    {
        TForm1& f = Session();
        QCOMPARE(f.History.Size(), std::size_t{6});
        const TShown before = Shown(f);
        const THistory history = f.History;

        // Saved by the dialog: the name typed without an extension gets it.
        const QString lesson = LessonPath("session.affinelab");
        QString title;
        QStringList filters;
        WhenShown<QFileDialog>(&f, [&](QFileDialog& dialog) {
            title = dialog.windowTitle();
            filters = dialog.nameFilters();
            ChooseFile(dialog, LessonPath("session"));
        });
        QTest::keyClick(f.PaintBox1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(title, QStringLiteral("Сохранить урок"));
        QCOMPARE(filters, QStringList{QStringLiteral("Урок (*.affinelab)")});
        QVERIFY(QFile::exists(lesson));
        QVERIFY(window_.reports.isEmpty());

        // Another figure, then the lesson by "Открыть".
        window_.Load(QStringLiteral(AFFINELAB_SAMPLE_DATA "/Triangle.txt"));
        QCOMPARE(VertexCount, 3);
        WhenShown<QFileDialog>(&f, [&](QFileDialog& dialog) { ChooseFile(dialog, lesson); });
        Click(f.BitBtn1);
        QVERIFY2(window_.reports.isEmpty(), qPrintable(window_.ReportTexts().join(u'\n')));
        QVERIFY(SameStates(f.History, history));
        QVERIFY(Shown(f) == before);
        QVERIFY(f.UndoAction->isEnabled());
        QVERIFY(f.RedoAction->isEnabled());

        // Undo and redo walk the same states, the redo first to the step
        // that was undone.
        f.RedoAction->trigger();
        QVERIFY(SameBits(CurrentMatrix, history.State(5).Matrix));
        for (std::size_t i = 5; i-- > 0;) {
            f.UndoAction->trigger();
            QVERIFY(SameBits(CurrentMatrix, history.State(i).Matrix));
            QVERIFY(f.LastAction == history.State(i).Action);
        }
        QVERIFY(!f.UndoAction->isEnabled());
    }

    void aLessonOpensByADropAndAsTheCommandLinesFile()
    {
        TForm1& f = Session();
        const TShown before = Shown(f);
        const THistory history = f.History;
        const QString lesson = LessonPath("dropped.AFFINELAB");
        f.SaveLessonTo(lesson);
        QFile saved(lesson);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();

        window_.Load(QStringLiteral(AFFINELAB_SAMPLE_DATA "/Square.txt"));
        Drop(f, lesson);
        QVERIFY2(window_.reports.isEmpty(), qPrintable(window_.ReportTexts().join(u'\n')));
        QVERIFY(SameStates(f.History, history));
        QVERIFY(Shown(f) == before);

        TForm1& started = window_.Start(QStringLiteral(AFFINELAB_SAMPLE_DATA), lesson.toStdString());
        QVERIFY2(window_.reports.isEmpty(), qPrintable(window_.ReportTexts().join(u'\n')));
        QVERIFY(SameStates(started.History, history));
        QVERIFY(Shown(started) == before);

        // Saved again, the same bytes.
        const QString again = LessonPath("again.affinelab");
        started.SaveLessonTo(again);
        QFile resaved(again);
        QVERIFY(resaved.open(QIODevice::ReadOnly));
        QCOMPARE(resaved.readAll(), bytes);
    }

    void theBundledLessonOpensFromTheCommandLine()
    {
        // The rotation about P = (1, 2) by 30°, built from a translation, a
        // turn and a translation back; its last step, not current, turns back
        // about P itself.
        TForm1& f = window_.Start(QStringLiteral(AFFINELAB_SAMPLE_DATA), "RotationAboutP.affinelab");
        QVERIFY2(window_.reports.isEmpty(), qPrintable(window_.ReportTexts().join(u'\n')));
        QCOMPARE(VertexCount, 5);
        QCOMPARE(f.History.Size(), std::size_t{7});
        QCOMPARE(f.History.Cursor(), std::size_t{5});
        const TCommandInputs p{[] { return TPoint{1, 2}; }, [] { return 1; }, [] { return 1; }};
        const TMatrix shown = CurrentMatrix;
        CurrentMatrix = IdentityMatrix;
        ExecutePlan(RotationPlan(1, 30, p));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QVERIFY(std::abs(CurrentMatrix(r, c) - shown(r, c)) < 1e-15);
        CurrentMatrix = shown;
        QCOMPARE(f.MatrixEdits[6]->text(), QStringLiteral("1.10"));
        f.RedoAction->trigger();
        QCOMPARE(f.MatrixEdits[6]->text(), QStringLiteral("0.00"));
        QCOMPARE(f.MatrixEdits[0]->text(), QStringLiteral("1.00"));
    }

    void playingAnOpenedLessonGoesFromTheFirstState()
    {
        TForm1& f = Session();
        const QString lesson = LessonPath("played.affinelab");
        f.SaveLessonTo(lesson);
        TForm1& opened = window_.Start(QStringLiteral(AFFINELAB_SAMPLE_DATA), lesson.toStdString());
        opened.MotionAction->setChecked(true);
        const TShown before = Shown(opened);
        QTest::keyClick(opened.PaintBox1, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(opened.ProtocolWindow != nullptr && QTest::qWaitForWindowActive(opened.ProtocolWindow));
        TProtocolWindow& protocol = *opened.ProtocolWindow;
        Click(protocol.PlayButton());
        QVERIFY(opened.PlayingProtocol());
        QList<int> rowsPlayed;
        while (opened.PlayingProtocol()) {
            const int row = protocol.List()->currentIndex().row();
            if (rowsPlayed.isEmpty() || rowsPlayed.back() != row)
                rowsPlayed << row;
            QTest::qWait(5);
        }
        QCOMPARE(rowsPlayed, QList<int>({0, 1, 2, 3, 4}));
        QTRY_VERIFY_WITH_TIMEOUT(!opened.PictureMotion->Running(), 5000);
        QVERIFY(Shown(opened) == before);
        QVERIFY(window_.reports.isEmpty());
    }

    void aRefusedLessonChangesNothing()
    {
        TForm1& f = Session();
        const QString lesson = LessonPath("bad.affinelab");
        f.SaveLessonTo(lesson);
        QFile file(lesson);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Step 2 moved along edge 2 by +0.2; written as another amount, its
        // replay gives another matrix.
        const QByteArray move = R"("command": "translation", "mode": 3, "amount": 0.2)";
        QVERIFY(bytes.contains(move));
        bytes.replace(move, R"("command": "translation", "mode": 3, "amount": 0.4)");
        QVERIFY(file.resize(0));
        file.write(bytes);
        file.close();

        window_.Load(QStringLiteral(AFFINELAB_SAMPLE_DATA "/Triangle.txt"));
        Click(f.BitBtn5);
        const TShown before = Shown(f);
        const THistory history = f.History;
        Drop(f, lesson);
        QCOMPARE(window_.ReportTexts(),
                 QStringList{
                     QStringLiteral("Не удалось открыть урок «%1»: шаг 2: повтор шага даёт другую матрицу, "
                                    "чем записано.")
                         .arg(lesson)});
        QVERIFY(SameStates(f.History, history));
        QVERIFY(Shown(f) == before);

        // A lesson is saved only under its own extension.
        window_.reports.clear();
        const QString text = LessonPath("lesson.txt");
        WhenShown<QFileDialog>(&f, [&](QFileDialog& dialog) { ChooseFile(dialog, text); });
        f.SaveLessonAction->trigger();
        QCOMPARE(window_.ReportTexts(),
                 QStringList{QStringLiteral("Не удалось сохранить урок в файл «%1»: имя файла урока должно "
                                            "кончаться на .affinelab.")
                                 .arg(text)});
        QVERIFY(!QFile::exists(text));
    }
};

QTEST_MAIN(TestForm1Lessons)
#include "tst_form1_lessons.moc"
