// The built-in tasks of data/tasks: each file read as the window reads it (the
// lesson, then its task), solved by the presses it intends, made through the
// step routine as the buttons make them and judged as the task window judges,
// and missed by a road that is nearly right. The roads are the table of
// builtin_task_roads.h, which the window's test walks through the controls.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "builtin_task_roads.h"
#include "geometry/matrix.h"
#include "geometry/model.h"
#include "history/step_routine.h"
#include "lesson/lesson_file.h"
#include "lesson/lesson_members.h"
#include "lesson/lesson_task.h"
#include "tasks/task.h"
#include "tasks/task_feedback.h"
#include "transforms/commands.h"
#include "transforms/factors.h"

namespace {

using namespace BuiltinTaskRoads;

QString TaskPath(const char* file)
{
    return QStringLiteral(AFFINELAB_SAMPLE_DATA "/tasks/") + QString::fromLatin1(file);
}

// A built-in task, opened as the window opens a lesson file.
TOpenedLesson OpenTask(const char* file)
{
    return OpenLesson(TaskPath(file));
}

TCommandInputs InputsOf(const TRoadStep& step)
{
    return {[p = step.P] { return p; }, [n = step.Number] { return n; }, [n = step.Number] { return n; }};
}

// The step one press of the road makes, planned on the figure as it is now,
// as the window plans it when the button is pressed.
TStep StepOf(const TRoadStep& step)
{
    const TCommandInputs inputs = InputsOf(step);
    switch (step.Command) {
    case Translation:
        return TCommandStep{TranslationPlan(step.Mode, TranslationStep(step.Side), inputs)};
    case Scaling:
        return TCommandStep{ScalingPlan(step.Mode, ScaleFactor(step.Side), inputs)};
    case Shear:
        return TCommandStep{ShearPlan(step.Mode, ShearStep(step.Side), inputs)};
    case Reflection:
        return TCommandStep{ReflectionPlan(step.Mode, inputs)};
    case Rotation:
        return TCommandStep{RotationPlan(step.Mode, RotationDegrees(step.Degrees, step.Side), inputs)};
    case Matrix:
        return TTypedMatrixStep{step.Typed};
    case TTaskCommand::Reset:
        return TIdentityStep{};
    }
    return TIdentityStep{};
}

// A step's own product, its factors kept whole.
TMatrix OwnProduct(const TFactorList& factors)
{
    TMatrix product = IdentityMatrix;
    for (const TFactor& factor : factors) {
        TMatrix next;
        MultMatrix(product, FactorMatrix(factor), next);
        product = next;
    }
    return product;
}

// A task opened as the window opens it: the lesson's figure in the model, its
// history in the routine, the cursor on the task's start.
class BuiltinTaskTest : public ::testing::TestWithParam<TTaskCase> {
protected:
    void SetUp() override
    {
        ResetModelToProgramStart();
        TOpenedLesson lesson = OpenTask(GetParam().File);
        ASSERT_TRUE(lesson.Task) << "no task in " << GetParam().File;
        task_ = lesson.Task->Task;
        ReplaceFigure(std::move(lesson.Figure));
        ASSERT_TRUE(steps_.Restore(std::move(lesson.History)).Made);
        start_ = CurrentMatrix;
        judge_.emplace(TFigureTables{SourceFigure(), Edges}, task_.Target, task_.Check, task_.Tolerance);
    }
    void TearDown() override { ResetModelToProgramStart(); }

    static std::span<const TVertex> SourceFigure()
    {
        return {SourceVertices.data(), UsedEntries(VertexCount, SourceVertices)};
    }
    static std::span<const TVertex> ReachedFigure()
    {
        return {CurrentVertices.data(), UsedEntries(VertexCount, CurrentVertices)};
    }
    bool Reached() const { return judge_->Reaches(CurrentMatrix, ReachedFigure()); }

    // Makes the road from the task's start, press by press, each a command
    // the task allows; whether the target was reached at its end, and never
    // before it. The road since the last replacement is kept for "Проверить".
    ::testing::AssertionResult Walk(const std::vector<TRoadStep>& road)
    {
        steps_.Make(TMoveToStep{0});
        EXPECT_TRUE(SameBits(CurrentMatrix, start_));
        made_ = 0;
        since_ = {start_, {}, start_};
        for (const TRoadStep& step : road)
            for (int i = 0; i < step.Times; ++i) {
                if (!task_.Allows(step.Command))
                    return ::testing::AssertionFailure()
                           << TaskCommandName(step.Command) << " is not allowed";
                if (Reached())
                    return ::testing::AssertionFailure() << "reached after " << made_ << " steps already";
                const TStepResult result = steps_.Make(StepOf(step));
                if (!result.Made || !result.HistoryChanged())
                    return ::testing::AssertionFailure() << "step " << made_ + 1 << " changed nothing";
                ++made_;
                if (step.Command == Matrix || step.Command == TTaskCommand::Reset)
                    since_ = {CurrentMatrix, {}, CurrentMatrix};
                else
                    since_.Steps.push_back(OwnProduct(result.Action.Factors()));
                since_.Now = CurrentMatrix;
            }
        if (task_.Steps && made_ > *task_.Steps)
            return ::testing::AssertionFailure() << made_ << " steps, more than the task's " << *task_.Steps;
        return Reached() ? ::testing::AssertionSuccess() << "reached in " << made_ << " steps"
                         : ::testing::AssertionFailure() << "not reached in " << made_ << " steps";
    }

    TTask task_;
    TStepRoutine steps_;
    TMatrix start_ = IdentityMatrix;
    std::optional<TTaskJudge> judge_;
    std::uint64_t made_ = 0;
    TTaskRoad since_;
};

TEST_P(BuiltinTaskTest, EveryRoadReachesTheTargetAndTheNearMissDoesNot)
{
    EXPECT_FALSE(Reached()) << "the task is reached at its start";
    for (std::size_t r = 0; r < GetParam().Roads.size(); ++r) {
        EXPECT_TRUE(Walk(GetParam().Roads[r])) << "road " << r + 1;
    }
    const ::testing::AssertionResult nearMiss = Walk(GetParam().NearMiss);
    EXPECT_FALSE(nearMiss) << "the near miss";
    // Other mistakes may apply as well: a turn by −90° is also the transpose
    // of one by +90°.
    const TMissReport report = DiagnoseMiss(*judge_, since_);
    if (GetParam().Mistake == TMistake::Order) {
        EXPECT_TRUE(report.OrderReversed);
    }
    if (GetParam().Mistake == TMistake::Columns) {
        EXPECT_TRUE(report.ColumnVectors);
        EXPECT_FALSE(report.OrderReversed);
    }
}

// The roads of a symmetric figure end in different maps, each covering the
// target figure; the judge holds to it for a matrix whose figure it works out
// itself.
TEST_P(BuiltinTaskTest, TwoRoadsOfASymmetricFigureEndInDifferentMaps)
{
    std::vector<TMatrix> ends;
    for (const auto& road : GetParam().Roads) {
        ASSERT_TRUE(Walk(road));
        ends.push_back(CurrentMatrix);
        EXPECT_TRUE(judge_->Reaches(CurrentMatrix));
    }
    if (!GetParam().TwoMaps)
        return;
    ASSERT_EQ(task_.Check, TTargetCheckKind::Figure);
    ASSERT_EQ(ends.size(), 2U);
    const TTaskJudge sameMap({SourceFigure(), Edges}, ends[0], TTargetCheckKind::Matrix, 1e-3);
    EXPECT_FALSE(sameMap.Reaches(ends[1]));
}

std::string CaseName(const ::testing::TestParamInfo<TTaskCase>& info)
{
    std::string name = info.param.File;
    name = name.substr(0, name.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return "task" + name;
}

INSTANTIATE_TEST_SUITE_P(DataTasks, BuiltinTaskTest, ::testing::ValuesIn(TaskCases), CaseName);

QStringList TaskFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.affinelab")}, QDir::Files, QDir::Name);
}

// Every file of data/tasks is in the table, in its order, numbered from 01
// without a gap, and at least twelve.
TEST(BuiltinTasks, TheTableHoldsEveryFileInOrder)
{
    const QStringList files = TaskFiles(QStringLiteral(AFFINELAB_SAMPLE_DATA "/tasks"));
    ASSERT_GE(files.size(), 12);
    ASSERT_EQ(static_cast<std::size_t>(files.size()), TaskCases.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i].toStdString(), TaskCases[static_cast<std::size_t>(i)].File);
        EXPECT_TRUE(files[i].startsWith(QStringLiteral("%1-").arg(i + 1, 2, 10, QLatin1Char('0'))))
            << files[i].toStdString();
    }
}

bool AllLatin(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool HasCyrillic(const std::string& text)
{
    // Cyrillic letters are U+0400…U+04FF: UTF-8 lead bytes 0xD0…0xD3.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD0 && byte <= 0xD3;
    });
}

// Each text in Russian and in a teacher's English; the start is the load of
// the figure; a tolerance of 10⁻³ wherever the target is written rounded.
TEST(BuiltinTasks, EachFileIsALessonWithATaskInBothLanguages)
{
    for (const TTaskCase& c : TaskCases) {
        SCOPED_TRACE(c.File);
        const TOpenedLesson lesson = OpenTask(c.File);
        ASSERT_TRUE(lesson.Task);
        const TTask& task = lesson.Task->Task;
        EXPECT_EQ(lesson.History.Cursor(), 0U);
        for (const TTaskText* text : {&task.Title, &task.Statement}) {
            ASSERT_EQ(text->ByLanguage.size(), 2U);
            EXPECT_EQ(text->ByLanguage[0].first, "ru");
            EXPECT_TRUE(HasCyrillic(text->ByLanguage[0].second));
            EXPECT_EQ(text->ByLanguage[1].first, "en");
            EXPECT_TRUE(AllLatin(text->ByLanguage[1].second)) << text->ByLanguage[1].second;
            EXPECT_FALSE(text->ByLanguage[1].second.empty());
        }
        EXPECT_LT(task.Commands.size(), std::size(AllTaskCommands)) << "every task limits its commands";
    }
}

// Between them the intended roads press every mode of every command, type a
// matrix and reset; one task is found by a typed matrix alone and checked as
// a matrix, one is projective, one is reached by two different maps, one
// turns on the order of a product.
TEST(BuiltinTasks, TheTasksCoverEveryCommandAndMode)
{
    std::set<std::pair<TTaskCommand, int>> pressed;
    for (const TTaskCase& c : TaskCases)
        for (const auto& road : c.Roads)
            for (const TRoadStep& step : road)
                pressed.insert({step.Command, step.Command == Matrix || step.Command == TTaskCommand::Reset
                                                  ? 0
                                                  : step.Mode});
    const std::pair<TTaskCommand, TCommandKind> commands[] = {{Translation, TCommandKind::Translation},
                                                              {Scaling, TCommandKind::Scaling},
                                                              {Shear, TCommandKind::Shear},
                                                              {Reflection, TCommandKind::Reflection},
                                                              {Rotation, TCommandKind::Rotation}};
    for (const auto& [command, kind] : commands)
        for (int mode = 0; mode < ModeCount(kind); ++mode)
            EXPECT_TRUE(pressed.contains({command, mode})) << TaskCommandName(command) << " mode " << mode;
    EXPECT_TRUE(pressed.contains({Matrix, 0}));
    EXPECT_TRUE(pressed.contains({TTaskCommand::Reset, 0}));

    bool findTheMatrix = false, projective = false, order = false, twoMaps = false;
    for (const TTaskCase& c : TaskCases) {
        const TTask task = OpenTask(c.File).Task->Task;
        findTheMatrix |= task.Check == TTargetCheckKind::Matrix && task.Commands == std::vector{Matrix};
        projective |= task.Target(0, 2) != 0.0 || task.Target(1, 2) != 0.0;
        order |= c.Mistake == TMistake::Order;
        twoMaps |= c.TwoMaps && task.Check == TTargetCheckKind::Figure;
    }
    EXPECT_TRUE(findTheMatrix);
    EXPECT_TRUE(projective);
    EXPECT_TRUE(order);
    EXPECT_TRUE(twoMaps);
}

// Some tasks show a solution once reached: the states the reader has
// replayed from the task's start, the last of them on the target.
TEST(BuiltinTasks, TheSolutionsGivenReachTheTarget)
{
    std::size_t solved = 0;
    for (const TTaskCase& c : TaskCases) {
        SCOPED_TRACE(c.File);
        ResetModelToProgramStart();
        TOpenedLesson lesson = OpenTask(c.File);
        ASSERT_TRUE(lesson.Task);
        const std::vector<TLessonState>& solution = lesson.Task->Solution;
        if (solution.empty())
            continue;
        ++solved;
        const TTask& task = lesson.Task->Task;
        const TFigure figure = lesson.Figure;
        const TTaskJudge judge({figure.Vertices, figure.Edges}, task.Target, task.Check, task.Tolerance);
        EXPECT_TRUE(judge.Reaches(solution.back().Matrix));
        if (task.Steps) {
            EXPECT_LE(solution.size(), *task.Steps);
        }
    }
    EXPECT_GE(solved, 4U);
}

// The first hint at each task's start names the kind of map its target is,
// so that a target written by hand reads as the map the statement means (a
// turn rounded cell by cell would read as some affine map).
TEST(BuiltinTasks, TheFirstHintNamesTheMapTheStatementMeans)
{
    const std::pair<const char*, const char*> firstHints[] = {
        {"01-move-house.affinelab", "осталось: перенос"},
        {"02-stretch-house.affinelab", "осталось: масштаб"},
        {"03-lean-house.affinelab", "осталось: сдвиг"},
        {"04-lift-square.affinelab", "осталось: сдвиг"},
        {"05-quarter-turn.affinelab", "осталось: поворот"},
        {"06-arrow-left.affinelab", "осталось: отражение"},
        {"07-upside-down.affinelab", "осталось: отражение"},
        {"08-turn-about-p.affinelab", "осталось: поворот"},
        {"09-roof-mirror.affinelab", "осталось: отражение"},
        {"10-two-mirrors.affinelab", "осталось: поворот"},
        {"11-slant-move.affinelab", "осталось: перенос"},
        {"12-roof-slide.affinelab", "осталось: перенос"},
        {"13-square-rhombus.affinelab", "осталось: масштаб"},
        {"14-roof-squeeze.affinelab", "осталось: масштаб"},
        {"15-diagonal-shear.affinelab", "осталось: сдвиг"},
        {"16-roof-shear.affinelab", "осталось: сдвиг"},
        {"17-find-matrix.affinelab", "осталось: поворот"},
        {"18-projective.affinelab", "осталось: проективное преобразование"},
    };
    ASSERT_EQ(std::size(firstHints), TaskCases.size());
    for (const auto& [file, hint] : firstHints) {
        SCOPED_TRACE(file);
        const TOpenedLesson lesson = OpenTask(file);
        ASSERT_TRUE(lesson.Task);
        EXPECT_EQ(HintText(lesson.History.CurrentState().Matrix, lesson.Task->Task.Target, 1), hint);
    }
}

// The program's resources hold every file of data/tasks under :/tasks/, byte
// for byte, and nothing else, so the list is there whether or not the program
// is installed.
TEST(BuiltinTasks, TheResourcesHoldEveryFile)
{
    const QString folder = QStringLiteral(AFFINELAB_SAMPLE_DATA "/tasks");
    const QStringList files = TaskFiles(folder);
    EXPECT_EQ(QDir(QStringLiteral(":/tasks")).entryList(QDir::Files, QDir::Name), files);
    for (const QString& name : files) {
        QFile built(QStringLiteral(":/tasks/") + name);
        QFile source(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << name.toStdString();
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(built.readAll(), source.readAll()) << name.toStdString();
    }
}

}  // namespace
