// The built-in tasks through the window "Задание": listed by number and
// title, every row in view at the window's first size, opened from the list
// and by "Следующее задание", each reached by its roads of
// builtin_task_roads.h pressed on the controls and missed by its near miss.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/task_window.h"
#include "builtin_task_roads.h"
#include "form1_fixture.h"
#include "geometry/model.h"
#include "lesson/lesson_file.h"
#include "tasks/task.h"
#include "tasks/task_feedback.h"
#include "transforms/commands.h"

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

// A button pressed with the mouse as a learner presses it; a button the
// window keeps disabled fails the test, since the click would do nothing.
void PressButton(QWidget* button, const QString& where)
{
    QVERIFY2(button->isVisible() && button->isEnabled(),
             qPrintable(where + QStringLiteral(": the button is disabled")));
    Click(button);
}

// The group and the two arrow buttons of a command, the left one first.
struct TCommandControls {
    OptionGroup* Group = nullptr;
    GlyphButton* Left = nullptr;
    GlyphButton* Right = nullptr;
};

TCommandControls ControlsOf(const TForm1& f, TCommandKind command)
{
    switch (command) {
    case TCommandKind::Translation:
        return {f.RadioGroup1, f.BitBtn4, f.BitBtn5};
    case TCommandKind::Scaling:
        return {f.RadioGroup2, f.BitBtn6, f.BitBtn7};
    case TCommandKind::Shear:
        return {f.RadioGroup3, f.BitBtn8, f.BitBtn9};
    case TCommandKind::Reflection:
        return {f.RadioGroup4, f.BitBtn10, f.BitBtn11};
    case TCommandKind::Rotation:
        return {f.RadioGroup5, f.BitBtn12, f.BitBtn13};
    }
    return {};
}

// The fields a command's mode reads: P in the mode "OP" of the first four
// and about P for the turn; the vertex for the mirror in a vertex and the
// turn about it; the edge in every mode of an edge.
bool ReadsP(TCommandKind command, int mode)
{
    return command == TCommandKind::Rotation ? mode == 1 : mode == 2;
}

bool ReadsVertex(TCommandKind command, int mode)
{
    return (command == TCommandKind::Reflection && mode == 1) ||
           (command == TCommandKind::Rotation && mode == 2);
}

bool ReadsEdge(TCommandKind command, int mode)
{
    return command != TCommandKind::Rotation && mode == 3;
}

// One press of a command's button with the inputs its mode reads.
struct TWindowPress {
    TCommandKind Command = TCommandKind::Translation;
    int Mode = 0;
    TButtonSide Side = TButtonSide::Right;
    TPoint P;
    int Number = 0;   // the vertex or the edge
    int Degrees = 0;  // SE3, for a turn
};

void SetSpin(SpinField* field, int value, const QString& where)
{
    field->SetValue(value);
    QVERIFY2(field->Value() == value,
             qPrintable(where + QStringLiteral(": the field does not take %1").arg(value)));
}

// The press made through the controls: the group's item, the fields the mode
// reads, then the arrow button of its side.
void PressThroughTheWindow(TForm1& f, const TWindowPress& press, const QString& where)
{
    const TCommandControls controls = ControlsOf(f, press.Command);
    controls.Group->SetItemIndex(press.Mode);
    QVERIFY2(controls.Group->ItemIndex() == press.Mode, qPrintable(where));
    if (ReadsP(press.Command, press.Mode)) {
        f.Edit1->setText(QString::number(press.P.X, 'g', 17));
        f.Edit2->setText(QString::number(press.P.Y, 'g', 17));
    }
    if (ReadsVertex(press.Command, press.Mode))
        SetSpin(f.SE1, press.Number, where);
    if (ReadsEdge(press.Command, press.Mode))
        SetSpin(f.SE2, press.Number, where);
    if (press.Command == TCommandKind::Rotation)
        SetSpin(f.SE3, press.Degrees, where);
    if (QTest::currentTestFailed())
        return;
    PressButton(press.Side == TButtonSide::Left ? controls.Left : controls.Right, where);
}

// A matrix typed into the panel's fields and applied ("Применить матрицу").
void TypeThroughTheWindow(TForm1& f, const TMatrix& m, const QString& where)
{
    for (int i = 0; i < 9; ++i)
        f.MatrixEdits[static_cast<std::size_t>(i)]->setText(QString::number(m(i / 3, i % 3), 'g', 17));
    PressButton(f.BitBtn3, where);
}

// A lesson's step made through the window's controls, as a learner would:
// the side of a press read from its amount.
void MakeThroughTheWindow(TForm1& f, const TLessonStep& step, const QString& where)
{
    switch (step.Kind) {
    case TLessonStep::TKind::TypedMatrix:
        TypeThroughTheWindow(f, step.Typed, where);
        return;
    case TLessonStep::TKind::Reset:
        PressButton(f.BitBtn2, where);
        return;
    case TLessonStep::TKind::Command:
        break;
    case TLessonStep::TKind::Load:
        QFAIL("a solution holds no load");
    }
    const TPress& press = step.Press;
    TWindowPress made{press.Command, press.Mode, TButtonSide::Right, press.P, press.Number, 0};
    switch (press.Command) {
    case TCommandKind::Translation:
    case TCommandKind::Shear:
        made.Side = press.Amount < 0 ? TButtonSide::Left : TButtonSide::Right;
        break;
    case TCommandKind::Scaling:
        made.Side = press.Amount < 1 ? TButtonSide::Left : TButtonSide::Right;
        break;
    case TCommandKind::Reflection:
        made.Side = TButtonSide::Left;
        break;
    case TCommandKind::Rotation:
        // The left button turns by SE3's degrees, the right one back.
        made.Side = press.Amount > 0 ? TButtonSide::Left : TButtonSide::Right;
        made.Degrees = static_cast<int>(std::lround(std::abs(press.Amount)));
        break;
    }
    PressThroughTheWindow(f, made, where);
}

TCommandKind KindOf(TTaskCommand command)
{
    switch (command) {
    case TTaskCommand::Translation:
        return TCommandKind::Translation;
    case TTaskCommand::Scaling:
        return TCommandKind::Scaling;
    case TTaskCommand::Shear:
        return TCommandKind::Shear;
    case TTaskCommand::Reflection:
        return TCommandKind::Reflection;
    default:
        return TCommandKind::Rotation;
    }
}

// One press of a road through the window's controls.
void MakeThroughTheWindow(TForm1& f, const BuiltinTaskRoads::TRoadStep& step, const QString& where)
{
    switch (step.Command) {
    case TTaskCommand::Matrix:
        TypeThroughTheWindow(f, step.Typed, where);
        return;
    case TTaskCommand::Reset:
        PressButton(f.BitBtn2, where);
        return;
    default:
        PressThroughTheWindow(
            f, {KindOf(step.Command), step.Mode, step.Side, step.P, step.Number, step.Degrees}, where);
    }
}

// The first line of the counts: "Шагов сделано: N", with " из L" under a limit.
bool CountsSay(const TForm1& f, std::uint64_t steps)
{
    const QString line = f.TaskWindow->CountsLabel()->text().section(u'\n', 0, 0);
    const QString made = QStringLiteral("Шагов сделано: %1").arg(steps);
    return line == made || line.startsWith(made + QStringLiteral(" из "));
}

// The built-in task of the row opened from the list, and the road made from
// its start press by press through the controls; the target is never
// reached before the road's end, and each press is one step more. The steps
// made.
std::uint64_t WalkThroughTheWindow(TForm1& f, int row, const std::vector<BuiltinTaskRoads::TRoadStep>& road,
                                   const QString& where)
{
    f.OpenBuiltInTask(row);
    QCoreApplication::processEvents();
    std::uint64_t made = 0;
    for (const BuiltinTaskRoads::TRoadStep& step : road)
        for (int i = 0; i < step.Times; ++i) {
            const QString press = where + QStringLiteral(", press %1").arg(made + 1);
            if (f.TaskWindow->StateLabel()->text() != QStringLiteral("Цель не достигнута")) {
                QTest::qFail(qPrintable(press + QStringLiteral(": reached before the road's end")), __FILE__,
                             __LINE__);
                return made;
            }
            MakeThroughTheWindow(f, step, press);
            if (QTest::currentTestFailed())
                return made;
            ++made;
            if (!CountsSay(f, made)) {
                QTest::qFail(qPrintable(press + QStringLiteral(": the counts say ") +
                                        f.TaskWindow->CountsLabel()->text()),
                             __FILE__, __LINE__);
                return made;
            }
        }
    return made;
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
            for (const TLessonState& state : task.Solution) {
                MakeThroughTheWindow(f, state.Step, files[row]);
                if (QTest::currentTestFailed())
                    return;
            }
            const QString reached = QString::fromStdString(ReachedText(task.Solution.size()));
            QVERIFY2(f.TaskWindow->StateLabel()->text() == reached, qPrintable(files[row]));
            QVERIFY(f.TaskWindow->SolutionLabel()->isVisible());
            ++solved;
        }
        QVERIFY(solved >= 3);
        QVERIFY(window_.reports.isEmpty());
    }

    void everyBuiltInTaskIsReachedByItsRoadsAndMissedByItsNearMiss()
    {
        TForm1& f = window_.Start();
        f.TaskAction->trigger();
        QCoreApplication::processEvents();
        const QStringList files = TForm1::BuiltInTaskFiles();
        QCOMPARE(static_cast<std::size_t>(files.size()), BuiltinTaskRoads::TaskCases.size());
        for (int row = 0; row < files.size(); ++row) {
            const BuiltinTaskRoads::TTaskCase& task =
                BuiltinTaskRoads::TaskCases[static_cast<std::size_t>(row)];
            QVERIFY2(files[row].endsWith(u'/' + QLatin1String(task.File)), qPrintable(files[row]));
            for (std::size_t r = 0; r < task.Roads.size(); ++r) {
                const QString where = QStringLiteral("%1, road %2").arg(QLatin1String(task.File)).arg(r + 1);
                const std::uint64_t made = WalkThroughTheWindow(f, row, task.Roads[r], where);
                if (QTest::currentTestFailed())
                    return;
                QVERIFY2(f.TaskWindow->StateLabel()->text() == QString::fromStdString(ReachedText(made)),
                         qPrintable(where + QStringLiteral(": ") + f.TaskWindow->StateLabel()->text()));
                QVERIFY2(window_.reports.isEmpty(),
                         qPrintable(where + u' ' + window_.ReportTexts().join(u' ')));
            }
            const QString where = QLatin1String(task.File) + QStringLiteral(", the near miss");
            WalkThroughTheWindow(f, row, task.NearMiss, where);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(f.TaskWindow->StateLabel()->text() == QStringLiteral("Цель не достигнута"),
                     qPrintable(where));
            // "Проверить" names the classic mistake the near miss makes.
            Click(f.TaskWindow->CheckButton());
            QVERIFY2(f.TaskWindow->StateLabel()->text() == QStringLiteral("Цель не достигнута"),
                     qPrintable(where));
            const QStringList lines = f.TaskWindow->LinesLabel()->text().split(u'\n');
            QVERIFY2(lines.last() == QStringLiteral("Цель не достигнута"), qPrintable(where));
            const bool order = lines.first().startsWith(QStringLiteral("Порядок умножения"));
            const bool columns = lines.filter(QStringLiteral("Матрица записана для столбцов")).size() == 1;
            if (task.Mistake == BuiltinTaskRoads::TMistake::Order)
                QVERIFY2(order, qPrintable(where));
            if (task.Mistake == BuiltinTaskRoads::TMistake::Columns)
                QVERIFY2(columns && !order, qPrintable(where));
            QVERIFY2(window_.reports.isEmpty(), qPrintable(where + u' ' + window_.ReportTexts().join(u' ')));
        }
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
