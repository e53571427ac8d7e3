// A lesson's task without a window: written and read back to the same value
// (its languages in the teacher's order, a negative zero's sign), its members'
// defaults, every refusal naming its member, and a lesson file that holds one,
// its solution replayed after the lesson's current state.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <string>

#include "history/lesson.h"
#include "lesson/lesson_file.h"
#include "lesson/lesson_task.h"
#include "tasks/task.h"

namespace {

// what() carries UTF-8 bytes and the reasons are in Russian, so they are decoded explicitly before
// being compared as QString.
QString Message(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

// The matrix is stored as given and not worked out from the command, so such a state need not
// replay. That suits the round-trip test, where ReadLessonTask alone reads it back; replaying
// happens when a whole lesson is opened.
TLessonState CommandState(TCommandKind command, int mode, double amount, const TMatrix& matrix)
{
    TLessonState state;
    state.Step.Kind = TLessonStep::TKind::Command;
    state.Step.Press.Command = command;
    state.Step.Press.Mode = mode;
    state.Step.Press.Amount = amount;
    state.Matrix = matrix;
    return state;
}

// A triangle moved by 1 along X, turned by 90° and reset; the current state
// is the move, so that a task starts there. The task is put in for "TASK".
const QByteArray LessonText = R"({
  "format": "affinelab-lesson",
  "version": 1,
  "figure": {
    "file": "Triangle.txt",
    "vertices": [[0, 0], [1, 0], [0, 1]],
    "edges": [[1, 2], [2, 3], [3, 1]]
  },
  "states": [
    {"step": {"kind": "load"}, "matrix": [[1, 0, 0], [0, 1, 0], [0, 0, 1]]},
    {"step": {"kind": "command", "command": "translation", "mode": 0, "amount": 1}, "matrix": [[1, 0, 0], [0, 1, 0], [1, 0, 1]]},
    {"step": {"kind": "command", "command": "rotation", "mode": 0, "angle": 90}, "matrix": [[0, 1, 0], [-1, 0, 0], [0, 1, 1]]},
    {"step": {"kind": "reset"}, "matrix": [[1, 0, 0], [0, 1, 0], [0, 0, 1]]}
  ],
  "current": 1,
  "dropped": 0,
  "task": TASK
}
)";

// The turn by 90° after the move: the third state of the lesson.
const char TurnState[] = R"({"step": {"kind": "command", "command": "rotation", "mode": 0, "angle": 90}, )"
                         R"("matrix": [[0, 1, 0], [-1, 0, 0], [0, 1, 1]]})";

}  // namespace

// Tasks are checked at two levels: ReadLessonTask takes the task's JSON alone, and OpenLesson
// takes it inside a lesson file, where the figure and the current state also count. The tests
// write their files to the one temporary folder and reuse names, so each write must replace the
// old contents.
class TestLessonTask : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // Puts the task's JSON into the lesson template, writes it over the previous file and opens
    // it. Refusals from OpenLesson pass through to the caller. A failed write is also a
    // runtime_error, but its text has neither the prefix nor the reason that the tests look for,
    // so it cannot pass as a refusal.
    TOpenedLesson OpenWithTask(const QByteArray& task)
    {
        const QString name = folder_.filePath(QStringLiteral("task.affinelab"));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write the lesson");
        // A copy, because replace() changes the array in place and the template is needed again.
        // The match is case sensitive, so the member name "task" stays and only TASK is replaced.
        QByteArray text = LessonText;
        file.write(text.replace("TASK", task));
        file.close();
        return OpenLesson(name);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so a row does
    // not start from what the row before it left.
    void init() { ResetModelToProgramStart(); }

    void TasksReadBackToTheSameValue()
    {
        TLessonTask full;
        // Russian comes before English, so sorting the languages would show. The quotes and the
        // backslash must be escaped in the JSON and restored on reading.
        full.Task.Title.ByLanguage = {{"ru", "Поворот «на месте»"}, {"en", "A \"turn\"\\in place"}};
        full.Task.Statement.ByLanguage = {{"", "Поверните фигуру.\nДва шага."}};
        // The cells are hard to write exactly: 0.1 and -2/3 have no finite binary form, 1e300 is
        // very large, 5e-324 is the smallest positive double, and -0.0 differs from 0.0 in its
        // sign alone.
        full.Task.Target = TMatrix{{{0.1, -0.0, 0.0}, {-2.0 / 3, 1e300, 5e-324}, {0.0, -0.0, 1.0}}};
        full.Task.Check = TTargetCheckKind::Matrix;
        full.Task.Tolerance = 1e-3;
        // The order differs from the one in which the refusal of an unknown command lists them
        // (matrix, then reset last), so the round trip also shows that the given order is kept.
        full.Task.Commands = {TTaskCommand::Reset, TTaskCommand::Rotation, TTaskCommand::Matrix};
        full.Task.Steps = 7;
        full.Solution = {CommandState(TCommandKind::Rotation, 0, 90, full.Task.Target),
                         CommandState(TCommandKind::Translation, 1, -0.0, IdentityMatrix)};

        // Only the title is set here, so the other members must survive the round trip at their
        // default values.
        TLessonTask plain;
        plain.Task.Title.ByLanguage = {{"en", "Only English"}, {"de", "Deutsch"}, {"ru", "Русский"}};

        for (const TLessonTask& task : {full, plain}) {
            const std::string json = LessonTaskJson(task);
            const TLessonTask read = ReadLessonTask(json);
            QVERIFY2(read == task, json.c_str());
            // The zeros' signs, which == does not tell.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    QCOMPARE(std::signbit(read.Task.Target(r, c)), std::signbit(task.Task.Target(r, c)));
            // Writing what was read gives the same text, which also catches differences that ==
            // passes over.
            QCOMPARE(LessonTaskJson(read), json);
        }
        // The sign is tested by signbit because -0.0 == 0.0 holds, so the comparison in the loop
        // would accept a lost sign.
        QVERIFY(std::signbit(ReadLessonTask(LessonTaskJson(full)).Solution[1].Step.Press.Amount));
        // A title of no text is written so that it reads back.
        TLessonTask untitled;
        // This round trip is not an identity: an empty list of languages comes back as one empty
        // text under an empty language name. An empty object could not be written instead, since
        // the reader refuses a title with no language.
        QVERIFY(ReadLessonTask(LessonTaskJson(untitled)).Task.Title.ByLanguage ==
                (std::vector<std::pair<std::string, std::string>>{{"", ""}}));
        // Written as a teacher would read it: a member a line, in the
        // README's order.
        const std::string json = LessonTaskJson(full);
        // A negative zero is written as -0.0, while a plain zero and one are written as 0 and 1.
        // The other cells have just enough digits to read back to the same double.
        QVERIFY2(json.find("\"target\": [[0.1, -0.0, 0], [-0.6666666666666666, 1e+300, 5e-324], [0, -0.0, "
                           "1]]") != std::string::npos,
                 json.c_str());
        // Each find gives the offset of the first match, so the chain compares positions in the
        // text. Text that is not found gives npos, the largest offset, and fails a comparison
        // where it stands on the left.
        QVERIFY(json.find("\"title\"") < json.find("\"statement\"") &&
                json.find("\"statement\"") < json.find("\"target\"") &&
                json.find("\"target\"") < json.find("\"check\": \"matrix\"") &&
                json.find("\"check\"") < json.find("\"tolerance\": 0.001") &&
                json.find("\"tolerance\"") < json.find(R"("commands": ["reset", "rotation", "matrix"])") &&
                json.find("\"commands\"") < json.find("\"steps\": 7") &&
                json.find("\"steps\"") < json.find("\"solution\": [\n      {\"step\""));
    }

    void MembersLeftOutTakeTheirDefaults()
    {
        // Only the two required members are given, and the target stands before the title, so
        // reading does not depend on the order in which members are written.
        const TLessonTask read = ReadLessonTask(R"({"target": [[1, 0, 0], [0, 1, 0], [2, -0.0, 1]],
            "title": {"ru": "Перенос", "en": "Translation"}})");
        QCOMPARE(read.Task.Title.ByLanguage.size(), std::size_t{2});
        // The file's order, not Qt's sorted one.
        QCOMPARE(read.Task.Title.ByLanguage[0].first, std::string("ru"));
        QCOMPARE(TextFor(read.Task.Title, "en"), std::string("Translation"));
        QVERIFY(read.Task.Statement.ByLanguage.empty());
        // The row index comes first and the shift is in the bottom row: cell (2, 0) is the move
        // along X, here 2.
        QCOMPARE(read.Task.Target(2, 0), 2.0);
        QVERIFY(std::signbit(read.Task.Target(2, 1)));
        QVERIFY(read.Task.Check == TTargetCheckKind::Figure);
        QCOMPARE(read.Task.Tolerance, DefaultTolerance);
        QVERIFY(read.Task.Commands ==
                std::vector<TTaskCommand>(std::begin(AllTaskCommands), std::end(AllTaskCommands)));
        // Steps left out means no value, not 0; a 0 in the file is refused.
        QVERIFY(!read.Task.Steps);
        QVERIFY(read.Solution.empty());
        // A language named with an escape keeps its place too.
        const TLessonTask escaped = ReadLessonTask(R"({"target": [[1, 0, 0], [0, 1, 0], [0, 0, 1]],
            "title": {"\u0065n": "E", "ru": "R"}})");
        QVERIFY(escaped.Task.Title.ByLanguage ==
                (std::vector<std::pair<std::string, std::string>>{{"en", "E"}, {"ru", "R"}}));

        // The bounds that are allowed, and a command named twice kept once.
        const TLessonTask bounds =
            ReadLessonTask(R"({"title": "t", "target": [[1, 0, 0], [0, 1, 0], [0, 0, 1]],
            "tolerance": 0.1, "steps": 1, "commands": ["shear", "shear", "reflection"]})");
        // The upper bound itself is accepted. The next double above it, 0.10000000000000002, is
        // among the refused rows.
        QCOMPARE(bounds.Task.Tolerance, 0.1);
        QCOMPARE(bounds.Task.Steps, std::optional<std::uint64_t>(1));
        // The repeated command keeps its first place: shear, shear, reflection becomes shear,
        // reflection.
        QVERIFY(bounds.Task.Commands == (std::vector{TTaskCommand::Shear, TTaskCommand::Reflection}));
    }

    // Qt Test runs RefusedTasks once for each row. The "from" texts must match the good task there
    // character for character, spaces included, so a change to that task means a change here.
    void RefusedTasks_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("reason");
        // Each row changes one thing in a good task (the text "from" replaced
        // by "to", the whole task when "from" is empty) and names the reason.
        const auto row = [](const char* name, const char* from, const char* to, const char* reason) {
            // The values are converted first because a row's types must match its columns exactly.
            QTest::newRow(name) << QByteArray(from) << QByteArray(to) << QString::fromUtf8(reason);
        };
        row("not an object", "", "[1]", "«task»: ожидался объект {…}");
        // The trailing comma goes with the member, so the JSON stays well formed and the refusal
        // is about the missing title, not the syntax.
        row("no title", "\"title\": {\"ru\": \"Поворот\", \"en\": \"Turn\"},", "",
            "«task.title»: такого члена нет, а он нужен");
        row("a title of a number", "{\"ru\": \"Поворот\", \"en\": \"Turn\"}", "5",
            "«task.title»: ожидалась строка или объект языков {\"ru\": \"…\", \"en\": \"…\"}");
        row("a language's text of a number", "\"en\": \"Turn\"", "\"en\": 5",
            "«task.title.en»: ожидалась строка");
        row("no language", "{\"ru\": \"Поворот\", \"en\": \"Turn\"}", "{}",
            "«task.title»: ожидался хотя бы один язык");
        row("a statement of an array", "\"Поверните\"", "[\"Поверните\"]",
            "«task.statement»: ожидалась строка или объект языков {\"ru\": \"…\", \"en\": \"…\"}");
        row("no target", "\"target\": [[0, 1, 0], [-1, 0, 0], [0, 1, 1]],", "",
            "«task.target»: такого члена нет, а он нужен");
        // Indexes in the reasons start at 0: [-1, 0, 0] is the second row of the target and is
        // named target[1].
        row("a target row too short", "[-1, 0, 0]", "[-1, 0]",
            "«task.target[1]»: ожидался массив из 3 чисел");
        row("a target cell of a string", "[-1, 0, 0]", "[-1, 0, \"0\"]",
            "«task.target[1][2]»: ожидалось число");
        row("an unknown check", "\"check\": \"figure\"", "\"check\": \"vertices\"",
            "«task.check»: «vertices» — не способ проверки; способы: figure, matrix");
        row("a check of a number", "\"check\": \"figure\"", "\"check\": 1", "«task.check»: ожидалась строка");
        row("a tolerance of 0", "\"tolerance\": 0.001", "\"tolerance\": 0",
            "«task.tolerance»: ожидалось число больше 0 и не больше 0.1");
        row("a tolerance below 0", "\"tolerance\": 0.001", "\"tolerance\": -0.001",
            "«task.tolerance»: ожидалось число больше 0 и не больше 0.1");
        row("a tolerance above a tenth", "\"tolerance\": 0.001", "\"tolerance\": 0.10000000000000002",
            "«task.tolerance»: ожидалось число больше 0 и не больше 0.1");
        row("a tolerance of a string", "\"tolerance\": 0.001", "\"tolerance\": \"0.001\"",
            "«task.tolerance»: ожидалось число");
        row("no commands", "[\"rotation\", \"reset\"]", "[]",
            "«task.commands»: ожидалась хотя бы одна команда");
        row("an unknown command", "[\"rotation\", \"reset\"]", "[\"rotation\", \"turn\"]",
            "«task.commands[1]»: «turn» — не команда; команды: translation, scaling, shear, reflection, "
            "rotation, "
            "matrix, reset");
        row("commands of a string", "[\"rotation\", \"reset\"]", "\"rotation\"",
            "«task.commands»: ожидался массив […]");
        row("a command of a number", "[\"rotation\", \"reset\"]", "[\"rotation\", 4]",
            "«task.commands[1]»: ожидалась строка");
        // The upper limit is 2 to the power 53, up to which a double holds every whole number
        // exactly.
        row("steps below 1", "\"steps\": 2", "\"steps\": 0",
            "«task.steps»: ожидалось целое число от 1 до 9007199254740992");
        row("steps not whole", "\"steps\": 2", "\"steps\": 1.5",
            "«task.steps»: ожидалось целое число от 1 до 9007199254740992");
        row("an unknown member", "\"steps\": 2", "\"steps\": 2, \"hint\": \"поверните\"",
            "«task.hint»: неизвестный член");
        row("a solution of an object", "\"steps\": 2", "\"steps\": 2, \"solution\": {}",
            "«task.solution»: ожидался массив […]");
        // The fault lies inside a state of the solution, and its path still starts from the task:
        // solution[0].matrix.
        row("a solution's state without its matrix", "\"steps\": 2",
            "\"steps\": 2, \"solution\": [{\"step\": {\"kind\": \"reset\"}}]",
            "«task.solution[0].matrix»: такого члена нет, а он нужен");
        row("a repeated member", "\"steps\": 2", "\"steps\": 2, \"steps\": 3", "член «task.steps» повторён");
    }

    // The good task is first read alone and from a file. After that, a refusal can only come from
    // the row's one change.
    void RefusedTasks()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, reason);
        const QByteArray good = R"({"title": {"ru": "Поворот", "en": "Turn"}, "statement": "Поверните",
    "target": [[0, 1, 0], [-1, 0, 0], [0, 1, 1]], "check": "figure", "tolerance": 0.001,
    "commands": ["rotation", "reset"], "steps": 2})";
        QCOMPARE(TextFor(ReadLessonTask(good.toStdString()).Task.Title, "en"), std::string("Turn"));
        QCOMPARE(OpenWithTask(good).Task->Task.Steps, std::optional<std::uint64_t>(2));

        // Without this check a row that no longer matches would give indexOf -1 and change nothing
        // it meant to. An empty "from" is contained in any text, so the row that replaces the
        // whole task passes.
        QVERIFY2(good.contains(from), from.constData());
        QByteArray bad = from.isEmpty() ? to : good;
        if (!from.isEmpty())
            bad.replace(bad.indexOf(from), from.size(), to);
        // QFAIL records the failure and returns from the test, so it does not reach the catch.
        // Read alone, the task gives the bare reason, which is compared whole.
        try {
            ReadLessonTask(bad.toStdString());
            QFAIL("the task was read");
        } catch (const TLessonError& error) {
            QCOMPARE(Message(error), reason);
        }
        // In a file, refused as any bad lesson is.
        try {
            OpenWithTask(bad);
            QFAIL("the lesson was opened");
        } catch (const std::runtime_error& error) {
            // From a file, the same reason comes wrapped in a message about the lesson. Its start
            // and its end are checked, and what stands between them is left open.
            QVERIFY2(Message(error).startsWith(QStringLiteral("Не удалось открыть урок «")),
                     qPrintable(Message(error)));
            QVERIFY2(Message(error).endsWith(QStringLiteral("»: ") + reason), qPrintable(Message(error)));
        }
    }

    void ALessonFileGivesItsTask()
    {
        // The task starts at the lesson's current state, the move by 1 along X. Turning that by
        // 90° takes the shift (1, 0) to (0, 1), so the matrix becomes [[0, 1, 0], [-1, 0, 0], [0,
        // 1, 1]], which is the target, and the lesson opens.
        const TOpenedLesson lesson = OpenWithTask(
            QByteArray(
                R"({"title": "Поворот", "target": [[0, 1, 0], [-1, 0, 0], [0, 1, 1]], "solution": [)") +
            TurnState + "]}");
        QVERIFY(lesson.Task.has_value());
        QCOMPARE(TextFor(lesson.Task->Task.Title, "ru"), std::string("Поворот"));
        QCOMPARE(lesson.Task->Solution.size(), std::size_t{1});
        // The file calls this number "angle", and it is read into the same Amount that holds a
        // translation's "amount".
        QCOMPARE(lesson.Task->Solution[0].Step.Press.Amount, 90.0);
        // The cursor is still at the file's "current": replaying the solution leaves the lesson's
        // own history where it was.
        QCOMPARE(lesson.History.Cursor(), std::size_t{1});

        // Saved with the session and opened again: the same task.
        const QByteArray saved = SessionLessonBytes(lesson.History, lesson.Figure, &*lesson.Task);
        const QString name = folder_.filePath(QStringLiteral("saved.affinelab"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(saved);
        file.close();
        const TOpenedLesson again = OpenLesson(name);
        QVERIFY(again.Task == lesson.Task);
        QCOMPARE(SessionLessonBytes(again.History, again.Figure, &*again.Task), saved);
        // Without a task, none is saved, and none is read.
        QVERIFY(!SessionLessonBytes(lesson.History, lesson.Figure).contains("\"task\""));
        QByteArray plain = LessonText;
        // The comma before the member is removed too, or the JSON would end in a stray one. The
        // text must match the template's line break and indent exactly.
        plain.replace(",\n  \"task\": TASK", "");
        QFile plainFile(name);
        QVERIFY(plainFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        plainFile.write(plain);
        plainFile.close();
        QVERIFY(!OpenLesson(name).Task.has_value());
    }

    // These tasks are well formed by themselves and fail only against the lesson: its figure and
    // its current state.
    void ASolutionIsReplayedFromTheTasksStart_data()
    {
        QTest::addColumn<QByteArray>("task");
        QTest::addColumn<QString>("reason");
        const QByteArray head = R"({"title": "Поворот", "target": [[0, 1, 0], [-1, 0, 0], [0, 1, 1]], )";
        // The solution ends with a shift of 1 along Y and the target asks for 1.5. The gap of 0.5
        // is beyond even the largest tolerance a task may set, 0.1.
        QTest::newRow("a solution that misses the target")
            << QByteArray(R"({"title": "t", "target": [[0, 1, 0], [-1, 0, 0], [0, 1.5, 1]], "solution": [)") +
                   TurnState + "]}"
            << QStringLiteral("«task.solution»: решение не достигает цели");
        // The command turns by 45°, but the matrix recorded with it is that of a 90° turn. The
        // fault is in the solution's first entry, which the reason calls step 2, so the count does
        // not begin at the solution.
        QTest::newRow("a solution that does not replay")
            << head +
                   R"("solution": [{"step": {"kind": "command", "command": "rotation", "mode": 0, "angle": 45},)"
                   R"( "matrix": [[0, 1, 0], [-1, 0, 0], [0, 1, 1]]}]})"
            << QStringLiteral("«task.solution»: шаг 2: повтор шага даёт другую матрицу, чем записано");
        QTest::newRow("a solution that loads the figure")
            << head +
                   R"("solution": [{"step": {"kind": "load"}, "matrix": [[1, 0, 0], [0, 1, 0], [0, 0, 1]]}]})"
            << QStringLiteral("«task.solution»: шаг 2: загрузка фигуры бывает только первым состоянием");
        // Each cell is a finite double, so the task reads well alone. The figure's vertex (1, 0)
        // would go to X = 1e308 + 1e308 = 2e308, above the largest double, about 1.8e308.
        QTest::newRow("a target beyond the doubles")
            << QByteArray(R"({"title": "t", "target": [[1e308, 0, 0], [0, 1, 0], [1e308, 0, 1]]})")
            << QStringLiteral("«task.target»: цель уводит фигуру за пределы чисел double");
    }

    void ASolutionIsReplayedFromTheTasksStart()
    {
        QFETCH(QByteArray, task);
        // A refusal here would escape as an exception and fail the test, which proves that the
        // later one comes from opening the lesson.
        QFETCH(QString, reason);
        // Read alone, the task is well formed.
        ReadLessonTask(task.toStdString());
        try {
            OpenWithTask(task);
            QFAIL("the lesson was opened");
        } catch (const std::runtime_error& error) {
            QVERIFY2(Message(error).endsWith(QStringLiteral("»: ") + reason), qPrintable(Message(error)));
        }
    }
};

// Runs the tests under QCoreApplication, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLessonTask)
#include "tst_lesson_task.moc"
