// "Сохранить как задание…" as a teacher meets it: the item in the picture's
// menu, the dialog that asks for the task and refuses what is missing, and
// the file it writes, which opens as that task with its target and, when
// kept, the steps that reached it.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>
#include <vector>

#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/language.h"
#include "app/save_task_dialog.h"
#include "form1_fixture.h"
#include "geometry/matrix.h"
#include "geometry/model.h"
#include "lesson/lesson_file.h"
#include "tasks/task.h"

// Checks the save-as-task path at three levels: the picture menu's action, TSaveTaskDialog driven
// through its fields, and SaveTaskTo given a task built by hand, whose file is read back with
// OpenLesson. Each test starts the window through the one fixture, and the tests that save or
// cancel also require its list of reports to stay empty. The matrix and the vertices are globals
// shared with the window, so expected values are copied from them before saving. The language
// belongs to the whole application: tests that switch it rely on cleanup to bring Russian back,
// since most expected texts are Russian.
Q_DECLARE_METATYPE(std::vector<TTaskCommand>)

namespace {

// One character from U+0400 to U+04FF is enough to count a text as untranslated.
const QRegularExpression Cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// Every text the dialog shows or names, by where it is.
QMap<QString, QString> DialogTexts(TSaveTaskDialog& d)
{
    // Text typed into the line edits or the statement is not collected, so a user's Russian title
    // would not count as an untranslated text of the dialog.
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("title"), d.windowTitle());
    // Counts all widgets, not those of one class, so no two share a key: a QLabel found third gets
    // keys such as "QLabel2 text". Two snapshots can be compared only while the dialog keeps the
    // same widgets in the same order.
    int i = 0;
    for (QWidget* widget : d.findChildren<QWidget*>()) {
        const QString where = QString::fromLatin1(widget->metaObject()->className()) + QString::number(i++);
        texts.insert(where + QStringLiteral(" name"), widget->accessibleName());
        texts.insert(where + QStringLiteral(" tip"), widget->toolTip());
        texts.insert(where + QStringLiteral(" what"), widget->whatsThis());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.insert(where + QStringLiteral(" text"), button->text());
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.insert(where + QStringLiteral(" text"), label->text());
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            texts.insert(where + QStringLiteral(" group"), box->title());
        // The entries of a combo box live in its model and are not child widgets, so the search
        // above does not reach them.
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int item = 0; item < combo->count(); ++item)
                texts.insert(where + QStringLiteral(" item %1").arg(item), combo->itemText(item));
    }
    return texts;
}

// Leaves the target and the solution unset: SaveTaskTo has to supply them from the window's
// session. The texts go under an empty language key, and the tests expect TextFor to find them
// when asked for "ru". The tolerance differs from the dialog's initial 1e-9.
TTask TaskNamed(const char* title, std::vector<TTaskCommand> commands)
{
    TTask task;
    task.Title.ByLanguage = {{std::string(), title}};
    task.Statement.ByLanguage = {{std::string(), "Поверните дом"}};
    task.Check = TTargetCheckKind::Figure;
    task.Tolerance = 1e-3;
    task.Commands = std::move(commands);
    return task;
}

}  // namespace

class TestSaveTask : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

    // Three steps: two translations and a turn about (0, 0).
    static void MakeSteps(TForm1& f)
    {
        f.BitBtn5->click();
        f.BitBtn5->click();
        f.BitBtn13->click();
        // The history also holds the starting state, so three steps make four entries. A failed
        // comparison here leaves only this helper, and the calling test goes on.
        QCOMPARE(f.History.Size(), 4u);
    }

private slots:
    // Qt Test runs this after each test and each data row, a failed one too, so a test that stops
    // while the language is English does not spoil the next.
    void cleanup() { SetLanguage(*qApp, TLanguage::Russian); }

    void theItemStandsAfterTheLessonInThePictureMenu()
    {
        TForm1& f = window_.Start();
        const QList<QList<QAction*>> groups = f.PictureMenuGroups();
        const auto group = std::find_if(groups.begin(), groups.end(), [&f](const QList<QAction*>& g) {
            return g.contains(f.ProtocolAction);
        });
        // Must come before the iterator is dereferenced: a failed QVERIFY returns from the test.
        QVERIFY(group != groups.end());
        const qsizetype lesson = group->indexOf(f.SaveLessonAction);
        QCOMPARE(group->indexOf(f.SaveTaskAction), lesson + 1);
        // "Матрица по точкам…" ends the group.
        QCOMPARE(group->last(), f.PointPairsAction);
        QCOMPARE(f.SaveTaskAction->text(), QStringLiteral("Сохранить как задание…"));
        // In the help with its place, in Russian and in English.
        QVERIFY(f.HelpText().contains(QStringLiteral("Сохранить как задание…")));
        QVERIFY(f.HelpText().contains(QStringLiteral("СВОЁ ЗАДАНИЕ")));
        // The window stays open across the switch, so the existing action has to change its text
        // in place.
        SetLanguage(*qApp, TLanguage::English);
        QCOMPARE(f.SaveTaskAction->text(), QStringLiteral("Save as task…"));
        QVERIFY(f.HelpText().contains(QStringLiteral("Save as task…")));
    }

    // An empty "missing" means the input is accepted. Apart from the last row, each refused row
    // has a single fault, so its message can come from that fault alone.
    void theDialogSaysWhatIsMissing_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<bool>("anyCommand");
        QTest::addColumn<QString>("missing");
        QTest::newRow("all given") << "Дом"
                                   << "1e-9" << true << "";
        QTest::newRow("no title") << ""
                                  << "1e-9" << true << "Введите название задания.";
        QTest::newRow("a title of spaces") << "   "
                                           << "1e-9" << true << "Введите название задания.";
        // The upper limit is inclusive: 0.1 passes here and 0.10000001 in the next row does not.
        QTest::newRow("the largest tolerance") << "Дом"
                                               << "0.1" << true << "";
        QTest::newRow("a tolerance above it")
            << "Дом"
            << "0.10000001" << true << "Допуск — число больше 0 и не больше 0.1.";
        QTest::newRow("a tolerance of 0") << "Дом"
                                          << "0" << true << "Допуск — число больше 0 и не больше 0.1.";
        QTest::newRow("a negative tolerance")
            << "Дом"
            << "-1e-3" << true << "Допуск — число больше 0 и не больше 0.1.";
        // Only a point separates decimals, even with the Russian interface; the comma gets the
        // same message as a number out of range.
        QTest::newRow("a comma") << "Дом"
                                 << "0,001" << true << "Допуск — число больше 0 и не больше 0.1.";
        QTest::newRow("no command") << "Дом"
                                    << "1e-3" << false << "Отметьте хотя бы одну разрешённую команду.";
        // All three parts are wrong here, yet one message is shown: the title is reported before
        // the tolerance and the commands.
        QTest::newRow("nothing given") << ""
                                       << "" << false << "Введите название задания.";
    }

    void theDialogSaysWhatIsMissing()
    {
        QFETCH(QString, title);
        QFETCH(QString, tolerance);
        QFETCH(bool, anyCommand);
        QFETCH(QString, missing);
        TForm1& f = window_.Start();
        TSaveTaskDialog dialog(&f);
        dialog.TitleField()->setText(title);
        dialog.ToleranceField()->setText(tolerance);
        // Set both ways, because a new dialog starts with every command ticked.
        for (TTaskCommand command : AllTaskCommands)
            dialog.CommandBox(command)->setChecked(anyCommand);
        // The message, the OK button and Task() must agree: an empty message goes with an enabled
        // button and a task, any other with neither.
        QCOMPARE(dialog.MessageLine()->text(), missing);
        QCOMPARE(dialog.OkButton()->isEnabled(), missing.isEmpty());
        QCOMPARE(dialog.Task().has_value(), missing.isEmpty());
        // One command is enough.
        if (!anyCommand) {
            dialog.CommandBox(TTaskCommand::Reset)->setChecked(true);
            // Looks for the word about commands, not for an empty line, because two rows arrive
            // here. With "no command" the message is gone; with "nothing given" the one about the
            // title remains, and it does not contain that word.
            QVERIFY(!dialog.MessageLine()->text().contains(QStringLiteral("команд")));
        }
    }

    void theDialogGivesTheTaskAsChosen()
    {
        TForm1& f = window_.Start();
        TSaveTaskDialog dialog(&f);
        // At first: no title, the figure check, 1e-9, every command, no solution.
        QVERIFY(!dialog.OkButton()->isEnabled());
        QCOMPARE(dialog.CheckChoice()->currentText(), QStringLiteral("фигура"));
        QCOMPARE(dialog.ToleranceField()->text(), QStringLiteral("1e-9"));
        QVERIFY(!dialog.KeepSolution());
        // The spaces around the title are there to be trimmed; the title is compared without them
        // further down.
        dialog.TitleField()->setText(QStringLiteral("  Найдите матрицу "));
        std::optional<TTask> task = dialog.Task();
        QVERIFY(task);
        QCOMPARE(task->Commands,
                 std::vector<TTaskCommand>(std::begin(AllTaskCommands), std::end(AllTaskCommands)));
        QCOMPARE(task->Tolerance, DefaultTolerance);
        QCOMPARE(task->Check, TTargetCheckKind::Figure);
        // A statement left blank does not block the task, and it is stored as no entry at all, not
        // as an entry with empty text.
        QVERIFY(task->Statement.ByLanguage.empty());

        dialog.StatementField()->setPlainText(
            QStringLiteral("Введите матрицу,\nкоторая переводит дом в цель."));
        // Index 0 is the figure check seen above, index 1 the matrix check.
        dialog.CheckChoice()->setCurrentIndex(1);
        dialog.ToleranceField()->setText(QStringLiteral("1e-3"));
        for (TTaskCommand command : AllTaskCommands)
            dialog.CommandBox(command)->setChecked(command == TTaskCommand::Matrix ||
                                                   command == TTaskCommand::Reset);
        dialog.SolutionBox()->setChecked(true);
        task = dialog.Task();
        QVERIFY(task);
        QCOMPARE(TextFor(task->Title, "ru"), std::string("Найдите матрицу"));
        // The dialog takes one text and does not ask for its language, so the same title must
        // answer for English as well.
        QCOMPARE(TextFor(task->Title, "en"), std::string("Найдите матрицу"));
        QCOMPARE(TextFor(task->Statement, "ru"),
                 std::string("Введите матрицу,\nкоторая переводит дом в цель."));
        QCOMPARE(task->Check, TTargetCheckKind::Matrix);
        QCOMPARE(task->Tolerance, 1e-3);
        // The extra parentheses keep the preprocessor from splitting the braced list at its comma
        // into another macro argument.
        QCOMPARE(task->Commands, (std::vector<TTaskCommand>{TTaskCommand::Matrix, TTaskCommand::Reset}));
        QVERIFY(dialog.KeepSolution());
    }

    void theSavedTaskOpensWithItsTargetAndSolution_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("undone");
        QTest::newRow("without the solution") << false << 0;
        QTest::newRow("with the solution") << true << 0;
        // Of three steps one is undone, so the target is the matrix after the two translations and
        // the solution holds two steps, although the history still holds the turn.
        QTest::newRow("with the solution, a step undone") << true << 1;
    }

    void theSavedTaskOpensWithItsTargetAndSolution()
    {
        QFETCH(bool, keep);
        QFETCH(int, undone);
        TForm1& f = window_.Start();
        MakeSteps(f);
        for (int i = 0; i < undone; ++i)
            f.UndoAction->trigger();
        // A copy, so that the last check can tell whether saving changed the global matrix.
        const TMatrix target = CurrentMatrix;
        // The starting state has position 0, so the cursor equals the number of steps in force: 3,
        // or 2 after one undo.
        const std::size_t steps = f.History.Cursor();
        const std::vector<TVertex> figure(SourceVertices.begin(),
                                          SourceVertices.begin() + UsedEntries(VertexCount, SourceVertices));
        const TTask task = TaskNamed("Дом на месте", {TTaskCommand::Translation, TTaskCommand::Rotation});
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("дом.affinelab"));
        f.SaveTaskTo(name, task, keep);
        QVERIFY(window_.reports.isEmpty());

        const TOpenedLesson opened = OpenLesson(name);
        QVERIFY(opened.Task);
        // Refers into opened, which lives to the end of the test; the check above makes the
        // dereference valid.
        const TTask& read = opened.Task->Task;
        // The target is compared without the task's tolerance: writing and reading must not alter
        // the numbers.
        QVERIFY(SameBits(read.Target, target));
        QCOMPARE(TextFor(read.Title, "ru"), std::string("Дом на месте"));
        QCOMPARE(TextFor(read.Statement, "ru"), std::string("Поверните дом"));
        QCOMPARE(read.Check, task.Check);
        QCOMPARE(read.Tolerance, task.Tolerance);
        QCOMPARE(read.Commands, task.Commands);
        // The learner starts from the loaded figure.
        QCOMPARE(opened.History.Size(), 1u);
        QCOMPARE(opened.History.Cursor(), 0u);
        QVERIFY(SameBits(opened.History.CurrentState().Matrix, IdentityMatrix));
        QCOMPARE(static_cast<std::size_t>(opened.Figure.VertexCount), figure.size());
        // The sizes were found equal just above, so the index stays within both figures.
        for (std::size_t i = 0; i < figure.size(); ++i) {
            QCOMPARE(opened.Figure.Vertices[i].X, figure[i].X);
            QCOMPARE(opened.Figure.Vertices[i].Y, figure[i].Y);
        }
        // The steps up to the state shown, and only those, when kept; the
        // reader has replayed them onto the target.
        QCOMPARE(opened.Task->Solution.size(), keep ? steps : 0u);
        // back() needs a non-empty solution; the size check above and the two or three steps of
        // the rows ensure that.
        if (keep)
            QVERIFY(SameBits(opened.Task->Solution.back().Matrix, target));
        // The window's own session is left as it was.
        QCOMPARE(f.History.Cursor(), steps);
        QVERIFY(SameBits(CurrentMatrix, target));
    }

    void aNameThatIsNoLessonIsRefused()
    {
        TForm1& f = window_.Start();
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("дом.txt"));
        try {
            // SaveTaskTo throws its refusal to the caller, so the message is taken from the
            // exception and not from the window's reports.
            f.SaveTaskTo(name, TaskNamed("Дом", {TTaskCommand::Scaling}), false);
            QFAIL("saved");
        } catch (const std::runtime_error& error) {
            QCOMPARE(
                QString::fromUtf8(error.what()),
                QStringLiteral("Не удалось сохранить задание в файл «%1»: имя файла урока должно кончаться "
                               "на .affinelab")
                    .arg(name));
        }
        QVERIFY(!QFile::exists(name));
    }

    void theMenuItemOpensTheDialogForTheKeyboard()
    {
        TForm1& f = window_.Start();
        bool seen = false;
        // Queued before the action is triggered, because trigger() does not return while the modal
        // dialog is open; the timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<TSaveTaskDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                // If the modal widget is not the expected dialog, or is not up yet, one more turn
                // of the loop closes whatever is there. Then trigger() can return and the check of
                // "seen" fails, where the test would otherwise hang.
                QTimer::singleShot(0, [] {
                    if (QWidget* modal = QApplication::activeModalWidget())
                        modal->close();
                });
                return;
            }
            seen = true;
            // Closed whatever a failed check leaves, so that the test ends.
            const std::unique_ptr<QDialog, void (*)(QDialog*)> closing(dialog, [](QDialog* d) {
                // The deleter closes and does not delete, since the dialog belongs to the code
                // that opened it. After the final Escape it is already hidden and nothing is left
                // to do.
                if (d->isVisible())
                    d->reject();
            });
            // The title first; typed, OK is enabled.
            QTRY_COMPARE(QApplication::focusWidget(), dialog->TitleField());
            QVERIFY(!dialog->OkButton()->isEnabled());
            QTest::keyClicks(dialog->TitleField(), QStringLiteral("House"));
            QVERIFY(dialog->OkButton()->isEnabled());
            // Tab leaves the statement as every field.
            QTest::keyClick(dialog->TitleField(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog->StatementField());
            // A plain text edit inserts a tab character by default, so the dialog has to override
            // that for the focus to move.
            QTest::keyClick(dialog->StatementField(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog->CheckChoice());
            // Shift+F1 explains the focused control, as Qt's "What's This?".
            QTest::keyClick(dialog->CheckChoice(), Qt::Key_F1, Qt::ShiftModifier);
            bool explained = false;
            // Qt's explanation popup is of a private class, so it can be recognised only by its
            // class name among the visible top-level widgets.
            for (QWidget* top : QApplication::topLevelWidgets())
                explained = explained ||
                            (top->isVisible() && QByteArray(top->metaObject()->className()) == "QWhatsThat");
            QVERIFY(explained);
            QVERIFY(dialog->CheckChoice()->whatsThis().contains(QStringLiteral("«матрица»")));
            QTest::keyClick(dialog->CheckChoice(), Qt::Key_Escape);
            // Escape cancels: no file is asked for.
            QTest::keyClick(dialog->CheckChoice(), Qt::Key_Escape);
        });
        f.SaveTaskAction->trigger();
        // A failed check inside the timer's function leaves only that function; this line catches
        // the case where the expected dialog never came up.
        QVERIFY(seen);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(window_.reports.isEmpty());
    }

    void everyTextOfTheDialogFollowsTheLanguage()
    {
        TForm1& f = window_.Start();
        TSaveTaskDialog dialog(&f);
        // Shown before the first snapshot and kept open, so that all the snapshots describe the
        // dialog in the same state.
        dialog.show();
        const QMap<QString, QString> russian = DialogTexts(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Сохранить как задание"));
        QCOMPARE(dialog.MessageLine()->text(), QStringLiteral("Введите название задания."));
        // Every control is named for screen readers and explained.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 dialog.TitleField(), dialog.StatementField(), dialog.CheckChoice(), dialog.ToleranceField(),
                 dialog.CommandBox(TTaskCommand::Shear), dialog.SolutionBox(), dialog.OkButton()}) {
            QVERIFY(!control->accessibleName().isEmpty());
            QVERIFY(!control->whatsThis().isEmpty());
            QCOMPARE(control->toolTip(), control->whatsThis());
        }

        SetLanguage(*qApp, TLanguage::English);
        const QMap<QString, QString> english = DialogTexts(dialog);
        for (auto i = english.begin(); i != english.end(); ++i)
            QVERIFY2(!i.value().contains(Cyrillic), qPrintable(i.key() + QStringLiteral(": ") + i.value()));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save as task"));
        QCOMPARE(dialog.MessageLine()->text(), QStringLiteral("Enter the task’s title."));
        QCOMPARE(dialog.CommandBox(TTaskCommand::Rotation)->text(), QStringLiteral("Rotation"));

        SetLanguage(*qApp, TLanguage::Russian);
        // The way back must restore every text exactly, which also catches one that is translated
        // only in the direction of English.
        QCOMPARE(DialogTexts(dialog), russian);
    }
};

// Makes the QApplication that qApp refers to and runs the private slots as tests, feeding each the
// rows of its _data slot. The moc output is included below because the Q_OBJECT class is defined
// in a source file and not in a header.
QTEST_MAIN(TestSaveTask)
#include "tst_save_task.moc"
