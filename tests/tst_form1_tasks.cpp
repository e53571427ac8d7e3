// Tasks through the window: a task opened from a lesson file opens "Задание"
// on it; the target is judged after every step and on "Проверить", by either
// of two roads; the commands the task does not allow are disabled and
// refused, a step past its limit is refused; the hints come in two presses;
// "Сначала" is a step back to the start; closing the window or opening a
// figure closes the task; the texts follow the language.
#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "app/controls/announcer.h"
#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/controls/text_window.h"
#include "app/language.h"
#include "app/task_window.h"
#include "form1_fixture.h"
#include "geometry/model.h"
#include "lesson/lesson_file.h"

namespace {

const QString SquareTask = QStringLiteral(AFFINELAB_TEST_DATA "/task_square_turn.affinelab");

void Click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// Every text of the task window that a user or a screen reader meets.
QStringList WindowTexts(const TTaskWindow& window)
{
    QStringList texts{window.windowTitle()};
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        texts << control->toolTip() << control->accessibleName() << control->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(control))
            texts << label->text();
        if (const auto* button = qobject_cast<const QPushButton*>(control))
            texts << button->text();
    }
    texts.removeAll(QString());
    return texts;
}

bool AnyContains(const QStringList& texts, const QString& part)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&part](const QString& text) { return text.contains(part); });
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

const QRegularExpression Cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

}  // namespace

class TestForm1Tasks : public QObject {
    Q_OBJECT

    Form1Fixture window_;

    TForm1& OpenSquareTask()
    {
        TForm1& f = window_.Start();
        f.OpenFile(SquareTask.toStdString());
        QCoreApplication::processEvents();
        return f;
    }

    static QString State(const TForm1& f) { return f.TaskWindow->StateLabel()->text(); }

    // The rotation by SE3's degrees, anticlockwise, about (0,0).
    static void Turn(TForm1& f, int degrees)
    {
        f.RadioGroup5->SetItemIndex(0);
        f.SE3->SetValue(degrees);
        Click(f.BitBtn12);
    }

private slots:
    void cleanup() { SetLanguage(*qApp, TLanguage::Russian); }

    void aLessonWithATaskOpensTheWindowOnItAndLimitsTheCommands()
    {
        TForm1& f = OpenSquareTask();
        QVERIFY(f.TaskWindow != nullptr);
        QVERIFY(f.TaskWindow->isVisible());
        QCOMPARE(f.TaskWindow->windowTitle(), QStringLiteral("Задание"));
        QCOMPARE(f.TaskWindow->TitleLabel()->text(), QStringLiteral("Квадрат влево"));
        QCOMPARE(f.TaskWindow->StatementLabel()->text(),
                 QStringLiteral("Переведите квадрат на место слева от оси OY."));
        QCOMPARE(State(f), QStringLiteral("Цель не достигнута"));
        QCOMPARE(f.TaskWindow->CountsLabel()->text(), QStringLiteral("Шагов сделано: 0 из 3\nПодсказок: 0"));
        // From a file: no next built-in task.
        QVERIFY(!f.TaskWindow->NextButton()->isEnabled());
        QVERIFY(f.TaskWindow->CheckButton()->isEnabled());

        // Scaling, shear and a typed matrix are not allowed; the others are.
        const QString refused = QStringLiteral("Недоступно: задание не разрешает эту команду");
        for (QWidget* button : {static_cast<QWidget*>(f.BitBtn6), static_cast<QWidget*>(f.BitBtn7),
                                static_cast<QWidget*>(f.BitBtn8), static_cast<QWidget*>(f.BitBtn9),
                                static_cast<QWidget*>(f.BitBtn3)}) {
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
            QCOMPARE(button->toolTip(), refused);
        }
        QVERIFY(!f.PointPairsAction->isEnabled());
        for (QWidget* button : {static_cast<QWidget*>(f.BitBtn4), static_cast<QWidget*>(f.BitBtn10),
                                static_cast<QWidget*>(f.BitBtn12), static_cast<QWidget*>(f.BitBtn2)})
            QVERIFY(button->isEnabled());
        // The disabled glyph: the icon's disabled image is what the button shows.
        QVERIFY(f.BitBtn6->icon().pixmap(16, 16, QIcon::Disabled).toImage() !=
                f.BitBtn6->icon().pixmap(16, 16, QIcon::Normal).toImage());
        // A click on a disabled button changes nothing.
        Click(f.BitBtn7);
        QVERIFY(CurrentMatrix == IdentityMatrix);
        QVERIFY(window_.reports.isEmpty());

        // The window is where it covers neither panel.
        const QRect task = f.TaskWindow->frameGeometry();
        for (const QWidget* panel : {static_cast<QWidget*>(f.Panel1Scroll), static_cast<QWidget*>(f.VScroll)})
            QVERIFY(!task.intersects(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size())));
        // Nothing says the target is reached before it is.
        QVERIFY(!AnyContains(WindowTexts(*f.TaskWindow), QStringLiteral("Цель достигнута")));
    }

    void everyRoadOfALessonOpensItsTask()
    {
        // A drop onto the window.
        {
            TForm1& f = window_.Start();
            Drop(f, SquareTask);
            QVERIFY(f.TaskWindow != nullptr && f.TaskWindow->isVisible());
            QCOMPARE(f.TaskWindow->TitleLabel()->text(), QStringLiteral("Квадрат влево"));
            QVERIFY(!f.BitBtn6->isEnabled());
        }
        // The command line's file: the window comes once the main one is shown.
        {
            TForm1& f = window_.Start(QStringLiteral(AFFINELAB_SAMPLE_DATA), SquareTask.toStdString());
            QVERIFY(f.TaskWindow != nullptr);
            QTRY_VERIFY(f.TaskWindow->isVisible());
            QCOMPARE(State(f), QStringLiteral("Цель не достигнута"));
            QVERIFY(!f.BitBtn3->isEnabled());
        }
        QVERIFY(window_.reports.isEmpty());
    }

    void aCommandTheTaskDoesNotAllowIsRefusedThroughTheErrorReport()
    {
        TForm1& f = OpenSquareTask();
        // Any road past the disabled button meets the refusal.
        bool thrown = false;
        try {
            f.BitBtn6Click(f.BitBtn6);
        } catch (const std::exception& error) {
            thrown = true;
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Недоступно: задание не разрешает эту команду"));
        }
        QVERIFY(thrown);
        QVERIFY(CurrentMatrix == IdentityMatrix);
        QCOMPARE(f.History.Size(), std::size_t{1});
    }

    void theTargetIsReachedByTwoRoadsAndSaidAtOnce()
    {
        // A turn by 90° about the origin.
        {
            TForm1& f = OpenSquareTask();
            QVERIFY(!f.TaskWindow->SolutionLabel()->isVisible());
            QVERIFY(f.TaskWindow->SolutionLabel()->text().isEmpty());
            Turn(f, 90);
            QCOMPARE(State(f), QStringLiteral("Цель достигнута за 1 шаг"));
            // The task's solution, once the target is reached.
            QVERIFY(f.TaskWindow->SolutionLabel()->isVisible());
            QCOMPARE(f.TaskWindow->SolutionLabel()->text(),
                     QStringLiteral("Решение:\n1. поворот вокруг (0,0) на +90°"));
            QVERIFY(f.MatrixAnnouncer->LastSaid().endsWith(QStringLiteral("\nЦель достигнута за 1 шаг")));
        }
        // A move there and back, then the mirror in OY, which covers the
        // same square with its vertices in another order.
        {
            TForm1& f = OpenSquareTask();
            f.RadioGroup1->SetItemIndex(0);
            Click(f.BitBtn5);
            QCOMPARE(State(f), QStringLiteral("Цель не достигнута"));
            Click(f.BitBtn4);
            QCOMPARE(State(f), QStringLiteral("Цель не достигнута"));
            QVERIFY(!f.MatrixAnnouncer->LastSaid().contains(QStringLiteral("Цель достигнута")));
            f.RadioGroup4->SetItemIndex(0);
            Click(f.BitBtn10);
            QCOMPARE(State(f), QStringLiteral("Цель достигнута за 3 шага"));
            QVERIFY(f.MatrixAnnouncer->LastSaid().endsWith(QStringLiteral("\nЦель достигнута за 3 шага")));
            QCOMPARE(f.TaskWindow->CountsLabel()->text(),
                     QStringLiteral("Шагов сделано: 3 из 3\nПодсказок: 0"));
            // "Проверить" says the same, in the window.
            Click(f.TaskWindow->CheckButton());
            QCOMPARE(f.TaskWindow->LinesLabel()->text(), QStringLiteral("Цель достигнута за 3 шага"));
            // An undo leaves the target again.
            f.UndoAction->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(State(f), QStringLiteral("Цель не достигнута"));
            QVERIFY(f.TaskWindow->LinesLabel()->text().isEmpty());
        }
        QVERIFY(window_.reports.isEmpty());
    }

    void aStepPastTheLimitIsRefusedWithTheLimitSaid()
    {
        TForm1& f = OpenSquareTask();
        f.RadioGroup1->SetItemIndex(0);
        for (int i = 0; i < 3; ++i)
            Click(f.BitBtn5);
        const TMatrix three = CurrentMatrix;
        Click(f.BitBtn5);
        QVERIFY(CurrentMatrix == three);
        QCOMPARE(window_.ReportTexts(),
                 QStringList{QStringLiteral("Шаг не сделан: в этом задании шагов не больше 3.")});
        // Undo and redo are no steps: they stay.
        f.UndoAction->trigger();
        f.RedoAction->trigger();
        QVERIFY(CurrentMatrix == three);
        QCOMPARE(window_.reports.size(), 1);
    }

    void theHintComesInTwoPressesAndGoesAtTheNextStep()
    {
        TForm1& f = OpenSquareTask();
        // Moved by 0.2 along X: a turn about another centre is left.
        f.RadioGroup1->SetItemIndex(0);
        Click(f.BitBtn5);
        Click(f.TaskWindow->HintButton());
        QCOMPARE(f.TaskWindow->LinesLabel()->text(), QStringLiteral("осталось: поворот"));
        QCOMPARE(f.MatrixAnnouncer->LastSaid(), QStringLiteral("осталось: поворот"));
        Click(f.TaskWindow->HintButton());
        QCOMPARE(f.TaskWindow->LinesLabel()->text(),
                 QStringLiteral("осталось: поворот на 90° вокруг (0.1, −0.1)"));
        QCOMPARE(f.TaskWindow->CountsLabel()->text(), QStringLiteral("Шагов сделано: 1 из 3\nПодсказок: 2"));
        // Never a message box.
        QVERIFY(window_.reports.isEmpty());
        // "Проверить" names what is left, then the plain miss.
        Click(f.TaskWindow->CheckButton());
        QCOMPARE(f.TaskWindow->LinesLabel()->text(),
                 QStringLiteral("Осталось только: поворот на 90° вокруг (0.1, −0.1)\nЦель не достигнута"));
        // The next step takes the lines away, and the hint starts again.
        Click(f.BitBtn4);
        QVERIFY(!f.TaskWindow->LinesLabel()->isVisible());
        Click(f.TaskWindow->HintButton());
        QCOMPARE(f.TaskWindow->LinesLabel()->text(), QStringLiteral("осталось: поворот"));
        QCOMPARE(f.TaskWindow->CountsLabel()->text(), QStringLiteral("Шагов сделано: 2 из 3\nПодсказок: 3"));
    }

    void restartIsAStepBackToTheStartThatUndoTakesBack()
    {
        TForm1& f = OpenSquareTask();
        f.RadioGroup1->SetItemIndex(0);
        Click(f.BitBtn5);
        Click(f.TaskWindow->HintButton());
        const TMatrix moved = CurrentMatrix;
        Click(f.TaskWindow->RestartButton());
        QVERIFY(CurrentMatrix == IdentityMatrix);
        // A replacement in the protocol, counted among the steps, the hints afresh.
        QCOMPARE(f.History.CurrentState().Action.Kind(), TLastAction::TKind::MatrixTyped);
        QCOMPARE(f.TaskWindow->CountsLabel()->text(), QStringLiteral("Шагов сделано: 2 из 3\nПодсказок: 0"));
        QVERIFY(!f.TaskWindow->LinesLabel()->isVisible());
        // A typed matrix is not allowed, and yet "Сначала" is.
        QVERIFY(!f.BitBtn3->isEnabled());
        f.UndoAction->trigger();
        QCoreApplication::processEvents();
        QVERIFY(CurrentMatrix == moved);
        QVERIFY(window_.reports.isEmpty());
    }

    void closingTheWindowOrOpeningAFigureClosesTheTaskAndKeepsTheHistory()
    {
        TForm1& f = OpenSquareTask();
        const QString tooltip = f.BitBtn2->toolTip();
        f.RadioGroup1->SetItemIndex(0);
        Click(f.BitBtn5);
        f.BitBtn5->setFocus();
        f.TaskWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.TaskWindow));
        QTest::keyClick(f.TaskWindow, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!f.TaskWindow->isVisible());
        // The keyboard back where it was.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.BitBtn5));
        QVERIFY(f.BitBtn6->isEnabled());
        QVERIFY(f.BitBtn3->isEnabled());
        QVERIFY(f.PointPairsAction->isEnabled());
        QCOMPARE(f.BitBtn2->toolTip(), tooltip);
        QCOMPARE(f.BitBtn6->toolTip(), QStringLiteral("Масштаб: множитель 0.8"));
        QCOMPARE(f.History.Size(), std::size_t{2});
        // No task: no limit, no task window's words.
        for (int i = 0; i < 4; ++i)
            Click(f.BitBtn5);
        QVERIFY(window_.reports.isEmpty());
        // "Задание…" shows the window without a task.
        f.TaskAction->trigger();
        QCoreApplication::processEvents();
        QVERIFY(f.TaskWindow->isVisible());
        QVERIFY(!f.TaskWindow->CheckButton()->isEnabled());

        // Opened again, then a figure file: the task is closed.
        f.OpenFile(SquareTask.toStdString());
        QVERIFY(!f.BitBtn6->isEnabled());
        f.OpenFile("House.txt");
        QCoreApplication::processEvents();
        QVERIFY(f.BitBtn6->isEnabled());
        QVERIFY(!f.TaskWindow->isVisible());
    }

    void aLessonSavedWithATaskOpensItAgain()
    {
        TForm1& f = OpenSquareTask();
        f.RadioGroup1->SetItemIndex(0);
        Click(f.BitBtn5);
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("saved.affinelab"));
        f.SaveLessonTo(saved);
        f.OpenFile("House.txt");
        QVERIFY(f.BitBtn6->isEnabled());
        f.OpenFile(saved.toStdString());
        QCoreApplication::processEvents();
        QVERIFY(f.TaskWindow->isVisible());
        QCOMPARE(f.TaskWindow->TitleLabel()->text(), QStringLiteral("Квадрат влево"));
        QVERIFY(!f.BitBtn6->isEnabled());
        QVERIFY(window_.reports.isEmpty());
    }

    void aLessonSavedAtTheStartKeepsTheSolution()
    {
        TForm1& f = OpenSquareTask();
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("start.affinelab"));
        f.SaveLessonTo(saved);
        QVERIFY(OpenLesson(saved).Task->Solution.size() == 1);
        // Saved after a step, the state saved is the start of the task it holds.
        f.RadioGroup1->SetItemIndex(0);
        Click(f.BitBtn5);
        f.SaveLessonTo(saved);
        const TOpenedLesson later = OpenLesson(saved);
        QVERIFY(later.Task.has_value());
        QVERIFY(later.Task->Solution.empty());
        QCOMPARE(later.Task->Task.Steps, std::optional<std::uint64_t>(3));
    }

    void theHelpSaysTheTaskWindowAndItsKey()
    {
        TForm1& f = window_.Start();
        const QString help = f.HelpText();
        QVERIFY(help.contains(
            QStringLiteral("\nЗАДАНИЯ\n«Задание…» (Ctrl+T, меню рисунка) открывает окно «Задание»")));
        QVERIFY(help.contains(
            QStringLiteral("«Задание…» — Ctrl+T, в меню рисунка (правая кнопка мыши на рисунке)")));
        SetLanguage(*qApp, TLanguage::English);
        QVERIFY(f.HelpText().contains(
            QStringLiteral("\nTASKS\n“Task…” (Ctrl+T, the picture's menu) opens the window “Task”")));
    }

    void aFileWithoutATaskIsRefusedByOpenTask()
    {
        TForm1& f = window_.Start();
        QTemporaryDir folder;
        const QString plain = folder.filePath(QStringLiteral("plain.affinelab"));
        f.SaveLessonTo(plain);
        bool thrown = false;
        try {
            f.OpenTaskFile(plain);
        } catch (const std::exception& error) {
            thrown = true;
            QVERIFY(QString::fromUtf8(error.what()).contains(QStringLiteral("в уроке нет задания")));
        }
        QVERIFY(thrown);
        QVERIFY(f.TaskWindow == nullptr || !f.TaskWindow->isVisible());
        // A lesson with a task opens through it as through "Открыть".
        f.OpenTaskFile(SquareTask);
        QCOMPARE(f.TaskWindow->TitleLabel()->text(), QStringLiteral("Квадрат влево"));
    }

    void theTaskSpeaksEnglish()
    {
        TForm1& f = OpenSquareTask();
        SetLanguage(*qApp, TLanguage::English);
        QCoreApplication::processEvents();
        QCOMPARE(f.TaskWindow->windowTitle(), QStringLiteral("Task"));
        QCOMPARE(f.TaskWindow->TitleLabel()->text(), QStringLiteral("The square to the left"));
        QCOMPARE(State(f), QStringLiteral("Target not reached"));
        QCOMPARE(f.BitBtn6->toolTip(), QStringLiteral("Unavailable: the task does not allow this command"));
        f.RadioGroup1->SetItemIndex(0);
        Click(f.BitBtn5);
        Click(f.TaskWindow->HintButton());
        QCOMPARE(f.TaskWindow->LinesLabel()->text(), QStringLiteral("left: rotation"));
        Click(f.TaskWindow->HintButton());
        QVERIFY2(f.TaskWindow->LinesLabel()->text().startsWith(QStringLiteral("left: rotation by 90°")),
                 qPrintable(f.TaskWindow->LinesLabel()->text()));
        Click(f.TaskWindow->CheckButton());
        QVERIFY(f.TaskWindow->LinesLabel()->text().endsWith(QStringLiteral("\nTarget not reached")));
        Click(f.BitBtn4);
        Turn(f, 90);
        QCOMPARE(State(f), QStringLiteral("Target reached in 3 steps"));
        QCOMPARE(f.TaskWindow->CountsLabel()->text(), QStringLiteral("Steps taken: 3 of 3\nHints used: 2"));
        const QStringList texts = WindowTexts(*f.TaskWindow);
        for (const QString& text : texts)
            QVERIFY2(!text.contains(Cyrillic), qPrintable(text));
        SetLanguage(*qApp, TLanguage::Russian);
        QCOMPARE(State(f), QStringLiteral("Цель достигнута за 3 шага"));
        QCOMPARE(f.TaskWindow->CheckButton()->text(), QStringLiteral("Проверить"));
        QCOMPARE(f.BitBtn6->toolTip(), QStringLiteral("Недоступно: задание не разрешает эту команду"));
        // Closed, the buttons get back their own tooltips, in the language now.
        f.TaskWindow->close();
        QCOMPARE(f.BitBtn6->toolTip(), QStringLiteral("Масштаб: множитель 0.8"));
        QVERIFY(f.BitBtn6->isEnabled());
    }

    void everyControlHasANameAndAnExplanation()
    {
        TForm1& f = OpenSquareTask();
        for (QWidget* control : f.TaskWindow->findChildren<QWidget*>()) {
            // A line is named by its text, which a screen reader reads, and
            // described by what it is for.
            if (const auto* line = qobject_cast<QLabel*>(control)) {
                QCOMPARE(line->accessibleName(), line->text());
                QVERIFY(!line->accessibleDescription().isEmpty());
                QVERIFY(!line->toolTip().isEmpty());
                continue;
            }
            if (qobject_cast<QPushButton*>(control) == nullptr &&
                qobject_cast<QListWidget*>(control) == nullptr)
                continue;
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->metaObject()->className()));
            QVERIFY2(!f.ExplanationOf(control).isEmpty(), qPrintable(control->accessibleName()));
        }
        QCOMPARE(f.TaskWindow->TitleLabel()->accessibleName(), QStringLiteral("Квадрат влево"));
        // The keyboard starts on the title.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.TaskWindow->TitleLabel()));
        // Shift+F1 in the task window explains its focused control.
        f.TaskWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.TaskWindow));
        f.TaskWindow->HintButton()->setFocus();
        QTest::keyClick(f.TaskWindow->HintButton(), Qt::Key_F1, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        QVERIFY(f.ExplanationWindow != nullptr && f.ExplanationWindow->isVisible());
    }
};

QTEST_MAIN(TestForm1Tasks)
#include "tst_form1_tasks.moc"
