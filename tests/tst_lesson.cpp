// Lessons without a window: a random session saved, opened and saved again
// gives the same bytes and the same history, bit for bit; and each refused
// document is refused with its one message, the model left as it was.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "figure_builder.h"
#include "geometry/model.h"
#include "history/history.h"
#include "history/last_action.h"
#include "history/lesson.h"
#include "history/lesson_replay.h"
#include "lesson/lesson_file.h"
#include "lesson/lesson_json.h"
#include "transforms/commands.h"
#include "transforms/factors.h"

namespace {

// The figure is compared by value, but the matrix through SameBits, so a model whose matrix had
// 0.0 where -0.0 was expected counts as changed. It reads the model's globals, so the caller has
// to copy the expected figure and matrix before the action it checks.
bool SameModel(const TFigure& figure, const TMatrix& matrix)
{
    return VertexCount == figure.VertexCount && EdgeCount == figure.EdgeCount &&
           SourceVertices == figure.Vertices && Edges == figure.Edges && SameBits(CurrentMatrix, matrix);
}

// A session as the window makes one, on a random figure: presses of every
// command and mode, typed matrices (some of random bits, negative zeros and
// the smallest doubles among them), "Начальная", undo, redo and moves to a
// row. A failed press or apply changes nothing and records nothing.
class TRandomSession {
public:
    // Builds the figure straight into the global model and then starts the history from it. The
    // session and the model are tied from here on: Act changes CurrentMatrix and history_
    // together, and a second session or a reset of the model would break the first one.
    TRandomSession(std::uint32_t seed, std::size_t limit) : random_(seed), history_({}, limit)
    {
        // At least one vertex and one edge, because Press draws numbers from 1 to VertexCount and
        // from 1 to EdgeCount, and the distribution needs a range that is not empty.
        const int n = Between(1, 9);
        std::vector<TVertex> vertices;
        vertices.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            vertices.push_back({Real(-5, 5), Real(-5, 5), 1.0});
        std::vector<TEdge> edges;
        edges.reserve(static_cast<std::size_t>(n));
        // The edges form a closed ring, numbered from 1: n = 3 gives 1-2, 2-3 and 3-1, since 3 % 3
        // + 1 is 1. With n = 1 the one edge is a loop from vertex 1 to itself.
        for (int i = 1; i <= n; ++i)
            edges.push_back({i, i % n + 1});
        ReplaceFigure(FigureOf(vertices, edges));
        CurrentMatrix = IdentityMatrix;
        UpdateAll();
        // The load is state 0 of the history and takes the matrix set just above, so undoing down
        // to it brings back the identity.
        history_.Start({CurrentMatrix, TLastAction::FigureLoaded("Random.txt")});
    }

    const THistory& History() const { return history_; }
    // A copy taken from the globals at the time of the call, not from the session. The session's
    // actions move only the matrix, so the copy is right at any point until something else
    // replaces the figure.
    TFigure Figure() const { return {VertexCount, SourceVertices, EdgeCount, Edges}; }

    // One number from 0 to 99 picks the action: 60 in 100 are presses, 10 typed matrices, 4
    // resets, 10 undos, 8 redos and 8 moves to a row. Steps outweigh undos, so the history tends
    // to grow, while the moves back let later steps be recorded from the middle of it.
    void Act()
    {
        const int what = Between(0, 99);
        if (what < 60)
            Press();
        else if (what < 70)
            Replace(TLastAction::MatrixTyped(TypedMatrix()));
        else if (what < 74)
            Replace(TLastAction::IdentityReset());
        else if (what < 84)
            Show(history_.Undo());
        else if (what < 92)
            Show(history_.Redo());
        else
            Show(
                history_.MoveTo(static_cast<std::size_t>(Between(0, static_cast<int>(history_.Size()) - 1))));
    }

private:
    // Both ends are included. The generator's numbers are fixed by the C++ standard but the
    // distribution's are not, so a seed repeats its session with the same standard library, and
    // may give another session with a different one.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double Real(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    // Draws 64 bits and takes them as a double, again and again until the value is finite and
    // below 1e6 in size. As 1e6 lies just under 2^20, about half of the draws pass. The exponents
    // are spread evenly, so many of the values are extremely small and have long decimal texts,
    // which is hard on the writer and the reader of numbers.
    double RandomBits()
    {
        for (;;) {
            const std::uint64_t bits = random_() | (std::uint64_t{random_()} << 32);
            double value;
            // Copying the bytes is the defined way to read an integer's bits as a double; a
            // pointer cast would break the aliasing rules.
            std::memcpy(&value, &bits, sizeof value);
            if (std::isfinite(value) && std::abs(value) < 1e6)
                return value;
        }
    }

    // Fills the first two columns and leaves the third as 0, 0, 1, so the matrix stays affine and
    // keeps W at 1 for a vertex whose W is 1.
    TMatrix TypedMatrix()
    {
        TMatrix m = IdentityMatrix;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) {
                // Of ten kinds, 0 gives a negative zero, 1 gives one to nine times the smallest
                // positive double, 2 to 4 give random bits, and 5 to 9, half of the cases, an
                // ordinary number from -3 to 3.
                const int kind = Between(0, 9);
                m(r, c) = kind == 0   ? -0.0
                          : kind == 1 ? 5e-324 * Between(1, 9)
                          : kind < 5  ? RandomBits()
                                      : Real(-3, 3);
            }
        return m;
    }

    // Draws the command, the mode, the button side and the inputs a plan may ask for, then lets
    // the plan read those it needs. The draws come before the switch, so an input the mode ignores
    // still uses up random numbers.
    void Press()
    {
        // The cast relies on the five commands having the values 0 to 4; a new command needs this
        // range widened and a case in the switch below.
        const auto command = static_cast<TCommandKind>(Between(0, 4));
        // Rotation has modes 0 to 2, the other groups are drawn from 0 to 3.
        const int mode = Between(0, command == TCommandKind::Rotation ? 2 : 3);
        const auto side = Between(0, 1) == 0 ? TButtonSide::Left : TButtonSide::Right;
        // One press in ten gets a point exactly at the origin, a value that drawing from the range
        // would hardly ever give.
        const TPoint p = Between(0, 9) == 0 ? TPoint{0, 0} : TPoint{Real(-3, 3), Real(-3, 3)};
        const std::int32_t vertex = Between(1, VertexCount);
        const std::int32_t edge = Between(1, EdgeCount);
        // The inputs are functions holding copies of the drawn values, so a plan that asks twice
        // gets the same answer and the action records what the factors were built from.
        const TCommandInputs inputs{[=] { return p; }, [=] { return vertex; }, [=] { return edge; }};
        // Covers the plan as well as the commit. A plan that throws has not touched the model, and
        // Commit puts the matrix back before it throws on, so swallowing the exception leaves
        // model and history in step.
        try {
            TCommandPlan plan;
            switch (command) {
            case TCommandKind::Translation:
                plan = TranslationPlan(mode, TranslationStep(side), inputs);
                break;
            case TCommandKind::Scaling:
                plan = ScalingPlan(mode, ScaleFactor(side), inputs);
                break;
            case TCommandKind::Shear:
                plan = ShearPlan(mode, ShearStep(side), inputs);
                break;
            case TCommandKind::Reflection:
                plan = ReflectionPlan(mode, inputs);
                break;
            case TCommandKind::Rotation:
                // Angles go from 0 to 180 degrees in steps of 15, and the button side is passed
                // along with them.
                plan = RotationPlan(mode, RotationDegrees(Between(0, 12) * 15, side), inputs);
                break;
            }
            Commit(plan.Factors, TLastAction::Command(plan));
        } catch (const std::exception&) {
        }
    }

    // For the actions that set the matrix instead of multiplying it. The factors come from the
    // action itself, so the matrix shown follows from the very data that is recorded.
    void Replace(const TLastAction& action)
    {
        try {
            Commit(action.Factors(), action);
        } catch (const std::exception&) {
        }
    }

    // Applies the factors, brings the derived data up to date and records the state, in that
    // order. On a failure the matrix is put back and the derived data rebuilt from it before the
    // exception goes on, so a caller sees either the whole step or none of it.
    void Commit(const TFactorList& factors, const TLastAction& action)
    {
        const TMatrix before = CurrentMatrix;
        try {
            ApplyFactors(factors);
            UpdateAll();
        } catch (...) {
            CurrentMatrix = before;
            UpdateAll();
            throw;
        }
        // Recorded last: a step that failed above never gets into the history, and the matrix
        // stored is the one actually reached.
        history_.Record({CurrentMatrix, action});
    }

    // The argument is evaluated first, so the history has already moved when the body runs. What
    // changed is ignored and the current state is read instead; after an undo at the first state
    // or a redo at the last this just sets the same matrix again.
    void Show(const THistoryChange&)
    {
        CurrentMatrix = history_.CurrentState().Matrix;
        UpdateAll();
    }

    std::mt19937 random_;
    THistory history_;
};

// The messages are Russian text in UTF-8, so they are decoded as such, whatever the system's
// locale.
QString Message(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

}  // namespace

// The slots share the global model, so none may rely on what another left there. Some go through a
// file and OpenLesson; others call the parser, the figure check or the replay directly, to reach
// one stage without the rest.
class TestLesson : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init() { ResetModelToProgramStart(); }

    void RandomSessionsSaveOpenAndSaveTheSameBytes()
    {
        // Fixed seeds, so a failure repeats; the sessions grow longer, and
        // every third keeps so few steps that the oldest are dropped and the
        // lesson starts after a gap.
        QTemporaryDir folder;
        int withGap = 0;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            // A limit of 20 makes dropped steps likely within a session, while the default of
            // 10000 is far above the longest one.
            const std::size_t limit = seed % 3 == 0 ? 20 : THistory::DefaultStepLimit;
            TRandomSession session(seed, limit);
            // From 28 actions for seed 1 to 340 for seed 40. Undos, moves and failed presses count
            // as actions, so the history holds fewer steps than that.
            for (int i = 0; i < 20 + 8 * static_cast<int>(seed); ++i)
                session.Act();
            const THistory& history = session.History();
            // The figure and the matrix are copied before the lesson is opened, since the check
            // after it compares the globals with them.
            const TFigure figure = session.Figure();
            const TMatrix shown = CurrentMatrix;
            const QByteArray saved = SessionLessonBytes(history, figure);

            const QString name = folder.filePath(QStringLiteral("session%1.affinelab").arg(seed));
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(saved);
            // QFile buffers what it writes, so the file has to be closed before OpenLesson reads
            // it by name.
            file.close();
            const TOpenedLesson opened = OpenLesson(name);
            // Opening leaves the model it found.
            QVERIFY2(SameModel(figure, shown), qPrintable(QStringLiteral("seed %1").arg(seed)));

            QCOMPARE(opened.Figure, figure);
            QCOMPARE(opened.History.Size(), history.Size());
            QCOMPARE(opened.History.Cursor(), history.Cursor());
            QCOMPARE(opened.History.DroppedSteps(), history.DroppedSteps());
            // A gap is allowed only in a session with the short limit; steps missing from one with
            // the default limit would mean the history lost them.
            if (history.DroppedSteps() > 0) {
                QVERIFY(limit < THistory::DefaultStepLimit);
                ++withGap;
            }
            for (std::size_t i = 0; i < history.Size(); ++i) {
                const QString where = QStringLiteral("seed %1, state %2").arg(seed).arg(i);
                // Compared bit by bit, as a replay that came close but not exactly would still
                // pass a comparison with a tolerance, and a lost sign of zero would pass a plain
                // one.
                QVERIFY2(SameBits(opened.History.State(i).Matrix, history.State(i).Matrix),
                         qPrintable(where));
                // The step itself: the press, what it read, its factors.
                QVERIFY2(opened.History.State(i).Action == history.State(i).Action, qPrintable(where));
            }
            // The second save also covers what the comparisons above do not name, as far as it is
            // written to the file.
            QCOMPARE(SessionLessonBytes(opened.History, opened.Figure), saved);
        }
        // 13 of the 40 seeds are divisible by 3. At least five of them must really have dropped
        // steps, or the test would pass without trying a lesson that starts after a gap.
        QVERIFY(withGap >= 5);
    }

    void NumbersReadBackToTheSameBits()
    {
        // The shortest texts, with the doubles whose texts are the longest
        // and the zeros whose sign must survive.
        const double numbers[] = {0.0,
                                  -0.0,
                                  5e-324,
                                  -5e-324,
                                  2.2250738585072009e-308,
                                  1.7976931348623157e308,
                                  0.1,
                                  1.0 / 3,
                                  -2.0 / 3,
                                  123456789012345680.0,
                                  1e16,
                                  9007199254740993.0};
        // This lesson goes through LessonJson and ParseLesson but is never replayed, so its
        // matrices may be filled with numbers no figure could be shown under.
        TLesson lesson;
        lesson.States.push_back({TLessonStep{}, IdentityMatrix});
        for (const double number : numbers) {
            TLessonState state;
            state.Step.Kind = TLessonStep::TKind::TypedMatrix;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    state.Step.Typed(r, c) = number;
            // The number stands both in the typed matrix and in the state's own one, so both
            // places in the format are read back.
            state.Matrix = state.Step.Typed;
            lesson.States.push_back(state);
        }
        const TLesson read = ParseLesson(LessonJson(lesson));
        QCOMPARE(read.States.size(), lesson.States.size());
        for (std::size_t i = 0; i < read.States.size(); ++i) {
            QVERIFY2(SameBits(read.States[i].Matrix, lesson.States[i].Matrix),
                     qPrintable(QString::number(i)));
            QVERIFY2(SameBits(read.States[i].Step.Typed, lesson.States[i].Step.Typed),
                     qPrintable(QString::number(i)));
        }
        // The texts themselves are checked too: a negative zero keeps its sign and its decimal
        // point, and the smallest double is written in its short form, not with some seventeen
        // digits.
        QVERIFY(LessonJson(lesson).contains("[-0.0, -0.0, -0.0]"));
        QVERIFY(LessonJson(lesson).contains("[5e-324, 5e-324, 5e-324]"));
    }

    void ATasksMemberIsKeptAsItIs()
    {
        // Only a task has it; a lesson carries it through reading and
        // writing as the file writes it: its members' order and a negative
        // zero, which Qt's own text of it would lose, are the task's to read.
        TLesson lesson;
        lesson.States.push_back({TLessonStep{}, IdentityMatrix});
        QByteArray text = LessonJson(lesson);
        const char* task = "{\"say\": \"перенос\",\n    \"goal\": [[1, 0, 0], [0, 1, 0], [-0.0, 0, 1]]}";
        // The task goes in after the last member, with extra spaces before and after it and a line
        // break inside it. QByteArray::replace does nothing when the text is not found, so this
        // relies on "dropped" being written last.
        text.replace("\"dropped\": 0\n", "\"dropped\": 0,\n  \"task\":  " + QByteArray(task) + "  \n");
        const TLesson read = ParseLesson(text);
        // The spaces around the value are not part of the task, while the line break and the -0.0
        // within it are kept.
        QCOMPARE(read.Task, std::optional<std::string>(task));
        const QByteArray written = LessonJson(read);
        // On writing, the task is the last member, after one space, whatever spacing the text it
        // was read from had.
        QVERIFY(written.contains("  \"task\": " + QByteArray(task) + "\n}"));
        // From the first rewriting on the text is stable: reading and writing it again changes
        // nothing.
        QCOMPARE(LessonJson(ParseLesson(written)), written);
        // The last member as well as one among others.
        text.replace("\"current\": 0,\n  \"dropped\": 0,", "\"dropped\": 0,");
        // Puts "current" back after the task, using the two spaces left behind it as the place to
        // cut. The check that follows makes sure that both replacements took place.
        text.replace("  \n}", ",\n  \"current\": 0\n}");
        QVERIFY(text.indexOf("\"current\"") > text.indexOf("\"task\""));
        QCOMPARE(ParseLesson(text).Task, std::optional<std::string>(task));
    }

    void RefusedDocuments_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("reason");

        // Each row changes one thing in a good lesson (the text "from"
        // replaced by "to", the whole text when "from" is empty) and names
        // the reason of the refusal.
        const auto row = [](const char* name, const char* from, const char* to, const char* reason) {
            QTest::newRow(name) << QByteArray(from) << QByteArray(to) << QString::fromUtf8(reason);
        };
        row("not JSON", "\"states\": [", "\"states\": [[", "это не JSON: ");
        row("an array, not an object", "", "[1, 2]", "урок — это один объект JSON {…}");
        row("another format", "affinelab-lesson", "affinelab-figure",
            "это не урок: нет члена «format» со значением «affinelab-lesson»");
        row("a newer version", "\"version\": 1", "\"version\": 2",
            "урок записан в версии 2 формата, а эта программа читает только версию 1");
        row("a version that is no number", "\"version\": 1", "\"version\": \"1\"",
            "«version»: ожидалось число");
        row("a misspelt member", "\"dropped\"", "\"droped\"", "«droped»: неизвестный член");
        row("a repeated member", "\"current\": 3,", "\"current\": 3, \"current\": 2,",
            "член «current» повторён");
        // The path counts from 0, as the JSON arrays do, so states[3] is the fourth state, the
        // reset.
        row("a repeated member of a step", "{\"kind\": \"reset\"}",
            "{\"kind\": \"reset\", \"kind\": \"load\"}", "член «states[3].step.kind» повторён");
        // An object of many members is checked as well as one of a few.
        row("a repeated member among many", "{\"kind\": \"reset\"}",
            "{\"kind\": \"reset\", \"m1\": 1, \"m2\": 2, \"m3\": 3, \"m4\": 4, \"m5\": 5, \"m6\": 6, \"m7\": "
            "7, \"m8\": 8, \"m9\": 9, \"m10\": 10, \"m11\": 11, \"m12\": 12, \"m13\": 13, \"m14\": 14, "
            "\"m15\": 15, \"m16\": 16, \"m17\": 17, \"m18\": 18, \"m19\": 19, \"m20\": 20, \"m7\": 0}",
            "член «states[3].step.m7» повторён");
        row("a member missing", "\"current\": 3,", "", "«current»: такого члена нет, а он нужен");
        row("an unknown member of a step", "{\"kind\": \"reset\"}", "{\"kind\": \"reset\", \"angle\": 5}",
            "«states[3].step.angle»: неизвестный член");
        row("P for a mode that reads none", "\"mode\": 0, \"angle\": 90",
            "\"mode\": 0, \"angle\": 90, \"P\": [1, 2]",
            "«states[2].step.P»: неизвестный член у этой команды и режима");
        row("an unknown command", "\"command\": \"rotation\"", "\"command\": \"turn\"",
            "«states[2].step.command»: «turn» — не команда; команды: translation, scaling, shear, "
            "reflection, "
            "rotation");
        // The same mode 3 that other commands have is out of range here, because rotation has
        // three modes.
        row("a mode beyond the group", "\"mode\": 0, \"angle\": 90", "\"mode\": 3, \"angle\": 90",
            "«states[2].step.mode»: ожидалось целое число от 0 до 2");
        row("a number beyond the doubles", "\"angle\": 90", "\"angle\": 1e999",
            "число 1e999 не конечно: оно больше наибольшего числа double");
        row("a matrix row too short", "[[0, 1, 0], [-1, 0, 0], [0, 1, 1]]", "[[0, 1, 0], [-1, 0], [0, 1, 1]]",
            "«states[2].matrix[1]»: ожидался массив из 3 чисел");
        // Edges and vertices are counted from 1 in messages about the figure's meaning: the edge
        // at index 2 is called edge 3. The next row, refused for its form, gives the index path
        // instead.
        row("an edge to a vertex the figure lacks", "[3, 1]", "[3, 4]",
            "ребро 3 ссылается на вершину 4, которой нет в фигуре");
        row("a vertex number below 1", "[3, 1]", "[3, 0]",
            "«figure.edges[2][1]»: ожидалось целое число от 1 до 2147483647");
        // The move puts the origin at (1, 0) and the quarter turn takes that to (0, 1), hence the
        // last row [0, 1, 1] of the good lesson. A 1.5 in it cannot come from these steps.
        row("a replay that differs", "[[0, 1, 0], [-1, 0, 0], [0, 1, 1]]",
            "[[0, 1, 0], [-1, 0, 0], [1.5, 1, 1]]", "шаг 2: повтор шага даёт другую матрицу, чем записано");
        // The replay gives 1.000001 where 1 is written, so a difference of one millionth is
        // already too much.
        row("a replay that differs by more than rounding", "\"amount\": 1}", "\"amount\": 1.000001}",
            "шаг 1: повтор шага даёт другую матрицу, чем записано");
        // The vertex number is well formed, so parsing lets it through; only the figure, with its
        // three vertices, shows that 9 does not exist.
        row("a vertex the figure lacks", "\"mode\": 0, \"angle\": 90}",
            "\"mode\": 2, \"angle\": 90, \"vertex\": 9, \"point\": [0, 0]}", "шаг 2: в фигуре нет вершины 9");
        // Vertex 1 starts at (0, 0) and the first step moves it to (1, 0), so a record that puts
        // it at (5, 5) contradicts the replay.
        row("a vertex read elsewhere", "\"mode\": 0, \"angle\": 90}",
            "\"mode\": 2, \"angle\": 90, \"vertex\": 1, \"point\": [5, 5]}",
            "шаг 2: вершина 1 стоит не там, где записано");
        row("a load after the first state", "{\"kind\": \"reset\"}", "{\"kind\": \"load\"}",
            "шаг 3: загрузка фигуры бывает только первым состоянием");
        // Current counts from 0, so the four states allow 0 to 3.
        row("the current state beyond the last", "\"current\": 3", "\"current\": 4",
            "текущее состояние 4, а последнее — 3");
        // The matrix is changed along with the angle to the one a turn by 0 really gives, so the
        // replay agrees and the refusal is for the empty step alone.
        row("a step that changes nothing", "\"angle\": 90}, \"matrix\": [[0, 1, 0], [-1, 0, 0], [0, 1, 1]]",
            "\"angle\": 0}, \"matrix\": [[1, 0, 0], [0, 1, 0], [1, 0, 1]]", "шаг 2 не меняет матрицу");
    }

    void RefusedDocuments()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, reason);

        // The good lesson: a triangle moved by 1 along X, turned by 90° and
        // reset; it opens.
        const QByteArray good = R"({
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
  "current": 3,
  "dropped": 0
}
)";
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("lesson.affinelab"));
        // Truncates, so nothing of the longer text before remains after a shorter one. The file is
        // closed when the local QFile goes out of scope, before the lesson is opened.
        const auto write = [&](const QByteArray& bytes) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        };

        // The window's model: a square under a matrix of its own.
        ReplaceFigure(FigureOf(PointsOf(std::vector<TPoint>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}),
                               {{1, 2}, {2, 3}, {3, 4}, {4, 1}}));
        // The 7 and the square differ from the lesson's triangle and its matrices, so if opening
        // left anything of the lesson in the model, SameModel would see it.
        TMatrix shown = IdentityMatrix;
        shown(2, 0) = 7;
        CurrentMatrix = shown;
        const TFigure before{VertexCount, SourceVertices, EdgeCount, Edges};

        // The unchanged lesson is opened first in each row: this shows that the refusal below
        // comes from the one change and not from the base text. Its four states are the load and
        // three steps.
        write(good);
        QCOMPARE(OpenLesson(name).History.Size(), std::size_t{4});
        QVERIFY(SameModel(before, shown));

        // A row whose text is no longer in the good lesson would change nothing, so it fails here
        // with that text named. An empty one passes, as it is contained in any text.
        QVERIFY2(good.contains(from), from.constData());
        // Only the first place where the text occurs is replaced, so a row must give enough of it
        // to hit the member it means.
        QByteArray bad = from.isEmpty() ? to : good;
        if (!from.isEmpty())
            bad.replace(bad.indexOf(from), from.size(), to);
        write(bad);
        try {
            OpenLesson(name);
            QFAIL("the lesson was opened");
        } catch (const std::runtime_error& error) {
            const QString expected = QStringLiteral("Не удалось открыть урок «%1»: ").arg(name) + reason;
            QVERIFY2(Message(error).startsWith(expected), qPrintable(Message(error)));
            // One message: the reason of a syntax error goes on with Qt's
            // words and the byte; any other is whole.
            if (!reason.endsWith(QStringLiteral(": ")))
                QCOMPARE(Message(error), expected);
        }
        // Reached only after a refusal, as QFAIL returns from the test. The replay may have failed
        // halfway, and the model must still be the square under its own matrix.
        QVERIFY(SameModel(before, shown));
    }

    void FilesThatAreNoLessonsAreRefusedBeforeTheyAreRead()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("missing.affinelab"));
        const struct {
            QString name;
            QString reason;
        } cases[] = {
            {missing, QStringLiteral("файл не найден")},
            {folder.path(), QStringLiteral("это папка, а не файл")},
            {QStringLiteral("/dev/null"), QStringLiteral("это не обычный файл")},
        };
        for (const auto& c : cases) {
            try {
                OpenLesson(c.name);
                QFAIL("opened");
            } catch (const std::runtime_error& error) {
                // Both arguments go into one call, so a percent sign in a path is not taken for a
                // place to fill.
                QCOMPARE(Message(error),
                         QStringLiteral("Не удалось открыть урок «%1»: %2").arg(c.name, c.reason));
            }
        }
        // A file over the limit, as a sparse file: refused by its size.
        const QString large = folder.filePath(QStringLiteral("large.affinelab"));
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sets the length without writing the data, one byte over the limit, so the smallest size
        // that must be refused is the one tried.
        QVERIFY(file.resize(MaxLessonBytes + 1));
        file.close();
        try {
            OpenLesson(large);
            QFAIL("opened");
        } catch (const std::runtime_error& error) {
            QCOMPARE(Message(error), QStringLiteral("Не удалось открыть урок «%1»: в файле %2 байт, а урок "
                                                    "занимает не больше %3")
                                         .arg(large)
                                         .arg(MaxLessonBytes + 1)
                                         .arg(MaxLessonBytes));
        }
    }

    void AFigureTheLoaderWouldRefuseIsRefused()
    {
        // By the loader's limits and in its words.
        const auto refusal = [](const TLessonFigure& figure) {
            try {
                CheckLessonFigure(figure);
            } catch (const TLessonError& error) {
                return Message(error);
            }
            return QString();
        };
        // Exactly the greatest number of vertices is accepted; one more, added below, is not.
        TLessonFigure figure{"Big.txt", std::vector<TPoint>(MaxVertices), {}};
        QCOMPARE(refusal(figure), QString());
        figure.Vertices.emplace_back();
        QCOMPARE(refusal(figure),
                 QStringLiteral("число вершин в фигуре — 1000001; загрузить можно не более 1000000"));
        // Back to a small figure before the edges are filled, or the number of vertices would
        // still be what is refused.
        figure.Vertices = {{0, 0}, {1, 1}};
        figure.Edges.assign(MaxEdges + 1, TEdge{1, 2});
        QCOMPARE(refusal(figure),
                 QStringLiteral("число рёбер в фигуре — 1000001; загрузить можно не более 1000000"));
        figure.Edges = {{1, 2}, {2, 0}};
        QCOMPARE(refusal(figure), QStringLiteral("ребро 2 ссылается на вершину 0, которой нет в фигуре"));
        // The edges are made valid again, so the infinite coordinate is the only thing left to
        // refuse. The message counts vertices from 1, so index 1 is vertex 2.
        figure.Edges = {{1, 2}};
        figure.Vertices[1].Y = std::numeric_limits<double>::infinity();
        QCOMPARE(refusal(figure), QStringLiteral("координата вершины 2 — не конечное число"));
    }

    void MoreStatesThanTheHistoryKeepsAreRefused()
    {
        TLesson lesson;
        lesson.States.push_back({TLessonStep{}, IdentityMatrix});
        for (std::size_t i = 1; i <= THistory::DefaultStepLimit + 1; ++i) {
            TLessonState state;
            state.Step.Kind = TLessonStep::TKind::TypedMatrix;
            // Each step gets a value of its own, since a step that leaves the matrix as it was is
            // refused for that reason.
            state.Step.Typed(2, 0) = static_cast<double>(i);
            state.Matrix = state.Step.Typed;
            lesson.States.push_back(state);
        }
        try {
            ReplayLesson(ParseLesson(LessonJson(lesson)));
            QFAIL("replayed");
        } catch (const TLessonError& error) {
            QCOMPARE(Message(error), QStringLiteral("в уроке 10001 шагов, а история хранит не больше 10000"));
        }
        // One fewer is a history, its limit reached.
        lesson.States.pop_back();
        // The last state has the index 10000: the load at 0 and 10000 steps after it. The size is
        // therefore one more than the limit, and the cursor equals the limit.
        lesson.Current = lesson.States.size() - 1;
        const THistory history = ReplayLesson(ParseLesson(LessonJson(lesson)));
        QCOMPARE(history.Size(), THistory::DefaultStepLimit + 1);
        QCOMPARE(history.Cursor(), THistory::DefaultStepLimit);
    }

    void EveryStateReplayedMustShowTheFigure()
    {
        // A state the figure cannot be shown in is refused wherever it stands,
        // not only as the current one; one whose matrix comes near the largest
        // double without taking a vertex beyond it opens.
        const auto typed = [](TMatrix m) {
            TLessonState state;
            state.Step.Kind = TLessonStep::TKind::TypedMatrix;
            state.Step.Typed = m;
            state.Matrix = m;
            return state;
        };
        TMatrix nearLargest = IdentityMatrix;
        nearLargest(0, 0) = 1e308;  // the vertex (1, 0) goes to 1e308
        TMatrix beyond = nearLargest;
        beyond(2, 0) = 1e308;  // and then to 2e308
        TMatrix beyondProjective = nearLargest;
        beyondProjective(2, 2) = 0.5;  // W' = 0.5, so X' / W' is 2e308
        TMatrix stretched = nearLargest;
        stretched(1, 1) = 2;
        TMatrix moved = IdentityMatrix;
        moved(2, 1) = 1;
        // The state under test is the third of four, and the current one is a harmless move after
        // it. A check of the current state alone would let the lesson through.
        const auto lessonWith = [&](const TMatrix& second) {
            TLesson lesson;
            lesson.Figure = {"Triangle.txt", {{0, 0}, {1, 0}, {0, 1}}, {{1, 2}, {2, 3}, {3, 1}}};
            lesson.States = {
                {TLessonStep{}, IdentityMatrix}, typed(nearLargest), typed(second), typed(moved)};
            lesson.Current = 3;
            return lesson;
        };
        // Doubling Y takes the vertex (0, 1) to 2 and leaves 1e308 as the largest coordinate,
        // still below the greatest double of about 1.8e308.
        QCOMPARE(ReplayLesson(lessonWith(stretched)).Size(), std::size_t{4});
        for (const TMatrix& second : {beyond, beyondProjective}) {
            try {
                ReplayLesson(lessonWith(second));
                QFAIL("replayed");
            } catch (const TLessonError& error) {
                // Only the beginning is compared; the cause that follows it is not pinned here.
                QVERIFY2(Message(error).startsWith(QStringLiteral("шаг 2 не воспроизводится: ")),
                         qPrintable(Message(error)));
            }
        }
    }

    void AfterAGapTheFirstKeptStepIsTakenAsWritten()
    {
        // The state before step 8 is gone: its matrix is not checked, and the
        // vertex it turned about is where the lesson says; step 9 is replayed
        // from it.
        ReplaceFigure(FigureOf(PointsOf(std::vector<TPoint>{{0, 0}, {1, 0}}), {{1, 2}}));
        TLesson lesson;
        lesson.Figure = {"Segment.txt", {{0, 0}, {1, 0}}, {{1, 2}}};
        // Seven steps are gone, so the state at index 1 is step 8 and the one at index 2 is step
        // 9.
        lesson.Dropped = 7;
        lesson.States.push_back({TLessonStep{}, IdentityMatrix});
        TLessonState turn;
        turn.Step.Kind = TLessonStep::TKind::Command;
        turn.Step.Press = {TCommandKind::Rotation, 2, 90.0, 2, false, {}};
        // The figure has vertex 2 at (1, 0), and no state is left to tell where it stood before
        // the turn, so the written point has to be taken.
        turn.Step.FramePoint = {5, 5};
        TMatrix written = IdentityMatrix;
        written(2, 0) = 3;  // no turn about (5, 5) gives this: it is not checked
        turn.Matrix = written;
        lesson.States.push_back(turn);
        TLessonState move;
        move.Step.Kind = TLessonStep::TKind::Command;
        move.Step.Press = {TCommandKind::Translation, 0, 0.5, 0, false, {}};
        move.Matrix = written;
        // The move adds 0.5 to the 3 written for the step before, so 3.5 is what the replay must
        // find.
        move.Matrix(2, 0) = 3.5;
        lesson.States.push_back(move);
        lesson.Current = 2;
        const THistory history = ReplayLesson(lesson);
        QCOMPARE(history.StepNumber(1), std::uint64_t{8});
        QVERIFY(SameBits(history.State(1).Matrix, written));
        // The point from the lesson reaches the action's factors, not the vertex's place in the
        // figure.
        QCOMPARE(history.State(1).Action.Factors().Frame().Point, (TPoint{5, 5}));

        // The replay still gives 3.5, so a written 4 is refused. The message says step 9, counting
        // the dropped steps, and not the index 2 in the file.
        move.Matrix(2, 0) = 4;
        lesson.States.back() = move;
        try {
            ReplayLesson(lesson);
            QFAIL("replayed");
        } catch (const TLessonError& error) {
            QCOMPARE(Message(error), QStringLiteral("шаг 9: повтор шага даёт другую матрицу, чем записано"));
        }
    }
};

// Runs under a QCoreApplication without a GUI, so these tests need no display and must not create
// widgets.
QTEST_GUILESS_MAIN(TestLesson)
#include "tst_lesson.moc"
