// The built-in tasks through the window "Задание": listed by number and
// title, every row in view at the window's first size, opened from the list
// and by "Следующее задание", and one solved by a typed matrix.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/task_window.h"
#include "form1_fixture.h"
#include "geometry/model.h"
#include "lesson/lesson_file.h"
#include "tasks/task_feedback.h"

namespace {

void Click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The row of a built-in task by the start of its file's name ("17-").
int RowOf(const QString& prefix)
{
    const QStringList files = TForm1::BuiltInTaskFiles();
    for (int i = 0; i < files.size(); ++i)
        if (files[i].section(u'/', -1).startsWith(prefix))
            return i;
    return -1;
}

// A lesson's step made through the window's controls, as a learner would.
void MakeThroughTheWindow(TForm1& f, const TLessonStep& step)
{
    switch (step.Kind) {
    case TLessonStep::TKind::TypedMatrix:
        for (int i = 0; i < 9; ++i)
            f.MatrixEdits[static_cast<std::size_t>(i)]->setText(
                QString::number(step.Typed(i / 3, i % 3), 'g', 17));
        Click(f.BitBtn3);
        return;
    case TLessonStep::TKind::Reset:
        Click(f.BitBtn2);
        return;
    case TLessonStep::TKind::Command:
        break;
    case TLessonStep::TKind::Load:
        QFAIL("a solution holds no load");
    }
    const TPress& press = step.Press;
    if (press.ReadP) {
        f.Edit1->setText(QString::number(press.P.X, 'g', 17));
        f.Edit2->setText(QString::number(press.P.Y, 'g', 17));
    }
    if (press.Number > 0)
        (press.Command == TCommandKind::Reflection && press.Mode == 3 ? f.SE2 : f.SE1)
            ->SetValue(press.Number);
    switch (press.Command) {
    case TCommandKind::Reflection:
        f.RadioGroup4->SetItemIndex(press.Mode);
        Click(f.BitBtn10);
        return;
    case TCommandKind::Rotation:
        f.RadioGroup5->SetItemIndex(press.Mode);
        f.SE3->SetValue(static_cast<int>(std::abs(press.Amount)));
        Click(press.Amount > 0 ? f.BitBtn12 : f.BitBtn13);
        return;
    default:
        QFAIL("a press these solutions do not use");
    }
}

}  // namespace

class TestForm1TaskList : public QObject {
    Q_OBJECT

    Form1Fixture window_;

private slots:
    void theListHoldsEveryBuiltInTaskInViewByNumberAndTitle()
    {
        TForm1& f = window_.Start();
        f.TaskAction->trigger();
        QCoreApplication::processEvents();
        QVERIFY(f.TaskWindow->isVisible());
        const QStringList files = TForm1::BuiltInTaskFiles();
        QVERIFY(files.size() >= 12);
        QListWidget* list = f.TaskWindow->List();
        QCOMPARE(list->count(), files.size());
        for (int i = 0; i < files.size(); ++i) {
            const std::optional<TLessonTask> task = OpenLesson(files[i]).Task;
            QVERIFY(task.has_value());
            QCOMPARE(list->item(i)->text(), QStringLiteral("%1. %2").arg(i + 1).arg(
                                                QString::fromStdString(TextFor(task->Task.Title, "ru"))));
            // In view without scrolling.
            QVERIFY2(list->viewport()->rect().contains(list->visualItemRect(list->item(i))),
                     qPrintable(list->item(i)->text()));
        }
        QVERIFY(!list->verticalScrollBar()->isVisible());
        // No task yet: nothing to check.
        QVERIFY(!f.TaskWindow->CheckButton()->isEnabled());
        QVERIFY(!f.TaskWindow->NextButton()->isEnabled());
    }

    void theListStaysWholeBelowATasksTextsAndLines()
    {
        // A long statement and a hint's lines take height by the window's
        // width: the window grows, so the list keeps every row in view and
        // nothing lies over its buttons.
        TForm1& f = window_.Start();
        f.TaskAction->trigger();
        QCoreApplication::processEvents();
        const QStringList files = TForm1::BuiltInTaskFiles();
        for (int row = 0; row < files.size(); ++row) {
            f.OpenBuiltInTask(row);
            QTest::mouseClick(f.TaskWindow->HintButton(), Qt::LeftButton);
            QTest::mouseClick(f.TaskWindow->HintButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
            QListWidget* list = f.TaskWindow->List();
            const QWidget* window = f.TaskWindow;
            const QRect listRect = list->geometry();
            QVERIFY2(listRect.bottom() < f.TaskWindow->NextButton()->geometry().top(),
                     qPrintable(files[row]));
            QVERIFY2(listRect.bottom() < f.TaskWindow->OpenButton()->geometry().top(),
                     qPrintable(files[row]));
            QVERIFY2(f.TaskWindow->OpenButton()->geometry().bottom() < window->height(),
                     qPrintable(files[row]));
            for (int i = 0; i < list->count(); ++i)
                QVERIFY2(list->viewport()->rect().contains(list->visualItemRect(list->item(i))),
                         qPrintable(files[row] + u' ' + list->item(i)->text()));
        }
    }

    void theBuiltInSolutionsReachTheirTargetsThroughTheWindow()
    {
        TForm1& f = window_.Start();
        f.TaskAction->trigger();
        const QStringList files = TForm1::BuiltInTaskFiles();
        int solved = 0;
        for (int row = 0; row < files.size(); ++row) {
            const TLessonTask task = *OpenLesson(files[row]).Task;
            if (task.Solution.empty())
                continue;
            f.OpenBuiltInTask(row);
            QCoreApplication::processEvents();
            QCOMPARE(f.TaskWindow->StateLabel()->text(), QStringLiteral("Цель не достигнута"));
            for (const TLessonState& state : task.Solution)
                MakeThroughTheWindow(f, state.Step);
            const QString reached = QString::fromStdString(ReachedText(task.Solution.size()));
            QVERIFY2(f.TaskWindow->StateLabel()->text() == reached, qPrintable(files[row]));
            QVERIFY(f.TaskWindow->SolutionLabel()->isVisible());
            ++solved;
        }
        QVERIFY(solved >= 3);
        QVERIFY(window_.reports.isEmpty());
    }

    void aTaskFromTheListIsSolvedAndTheNextOneFollows()
    {
        TForm1& f = window_.Start();
        f.TaskAction->trigger();
        QCoreApplication::processEvents();
        const int findMatrix = RowOf(QStringLiteral("17-"));
        QVERIFY(findMatrix >= 0);
        QListWidget* list = f.TaskWindow->List();
        list->setFocus();
        list->setCurrentRow(findMatrix);
        QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(f.TaskWindow->TitleLabel()->text(), QStringLiteral("Найдите матрицу"));
        QCOMPARE(f.TaskWindow->StateLabel()->text(), QStringLiteral("Цель не достигнута"));
        // A typed matrix only.
        QVERIFY(!f.BitBtn5->isEnabled());
        QVERIFY(f.BitBtn3->isEnabled());
        QVERIFY(f.TaskWindow->NextButton()->isEnabled());

        // A multiple of the target is the same map.
        const char* typed[9] = {"0", "2", "0", "-2", "0", "0", "6", "0", "2"};
        for (int i = 0; i < 9; ++i)
            f.MatrixEdits[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(typed[i]));
        Click(f.BitBtn3);
        QCOMPARE(f.TaskWindow->StateLabel()->text(), QStringLiteral("Цель достигнута за 1 шаг"));
        QCOMPARE(f.TaskWindow->SolutionLabel()->text(),
                 QStringLiteral("Решение:\n1. Матрица введена вручную"));

        // "Следующее задание": the next row, from the start of its own lesson.
        Click(f.TaskWindow->NextButton());
        QCOMPARE(list->currentRow(), findMatrix + 1);
        QCOMPARE(f.TaskWindow->StateLabel()->text(), QStringLiteral("Цель не достигнута"));
        QCOMPARE(f.TaskWindow->CountsLabel()->text().section(u'\n', 0, 0),
                 QStringLiteral("Шагов сделано: 0"));
        QVERIFY(!f.TaskWindow->SolutionLabel()->isVisible());
        // The last task has none after it.
        list->setCurrentRow(list->count() - 1);
        QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(list->currentRow(), list->count() - 1);
        QVERIFY(f.TaskWindow->CheckButton()->isEnabled());
        QVERIFY(!f.TaskWindow->NextButton()->isEnabled());
        QVERIFY(window_.reports.isEmpty());
    }
};

QTEST_MAIN(TestForm1TaskList)
#include "tst_form1_task_list.moc"
