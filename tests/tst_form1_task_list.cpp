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

#include "app/controls/glyph_button.h"
#include "app/task_window.h"
#include "form1_fixture.h"
#include "geometry/model.h"
#include "lesson/lesson_file.h"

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
