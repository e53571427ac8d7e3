// The core's task runner on Qt's thread pool: every task runs once, sees
// what the caller wrote before the run, and the caller sees what every task
// wrote once the run returns. Plain data is written and read on both sides,
// so that a thread checker (scripts/test-tsan.sh) sees a hand-off it cannot
// follow as a race.
#include <QThreadPool>
#include <QtTest>

#include <algorithm>
#include <cstddef>
#include <set>
#include <thread>
#include <vector>

#include "app/qt_task_runner.h"
#include "geometry/task_runner.h"

namespace {

// The threads the pool runs at once, which the runner takes.
std::size_t PoolThreads()
{
    return static_cast<std::size_t>(std::max(1, QThreadPool::globalInstance()->maxThreadCount()));
}

}  // namespace

class TestQtTaskRunner : public QObject {
    Q_OBJECT

private slots:
    void init() { SetTaskRunner(QtPoolRunner()); }
    void cleanup() { SetTaskRunner({}); }

    void usesThePoolsThreads();
    void everyTaskRunsOnceAndHandsItsWorkBack_data();
    void everyTaskRunsOnceAndHandsItsWorkBack();
    void runsInRangesOverThePool();
};

void TestQtTaskRunner::usesThePoolsThreads()
{
    QCOMPARE(TaskThreads(), PoolThreads());
}

void TestQtTaskRunner::everyTaskRunsOnceAndHandsItsWorkBack_data()
{
    QTest::addColumn<std::size_t>("tasks");
    QTest::newRow("two") << std::size_t{2};
    QTest::newRow("three, one start-up level") << std::size_t{3};
    QTest::newRow("as many as the pool's threads") << std::max<std::size_t>(PoolThreads(), 2);
    QTest::newRow("more than the pool's threads") << 4 * PoolThreads() + 3;
}

void TestQtTaskRunner::everyTaskRunsOnceAndHandsItsWorkBack()
{
    QFETCH(std::size_t, tasks);
    // Many runs in a row, so that the pool's threads go from one run's tasks
    // to the next one's.
    for (int round = 0; round < 50; ++round) {
        std::vector<std::size_t> input(tasks);
        for (std::size_t task = 0; task < tasks; ++task)
            input[task] = task * 7 + static_cast<std::size_t>(round);
        std::vector<std::size_t> output(tasks, 0);
        std::vector<int> runs(tasks, 0);
        std::vector<std::thread::id> threads(tasks);
        RunTasks(tasks, [&](std::size_t task) {
            output[task] = input[task] * 3 + 1;
            ++runs[task];
            threads[task] = std::this_thread::get_id();
        });
        for (std::size_t task = 0; task < tasks; ++task) {
            QCOMPARE(runs[task], 1);
            QCOMPARE(output[task], input[task] * 3 + 1);
        }
        // The first task is the caller's own.
        QCOMPARE(threads[0], std::this_thread::get_id());
    }
}

void TestQtTaskRunner::runsInRangesOverThePool()
{
    // Each entry written by exactly one range, with what the caller wrote.
    constexpr std::size_t Count = 100'003;
    std::vector<std::size_t> source(Count);
    for (std::size_t i = 0; i < Count; ++i)
        source[i] = i ^ 0x5A5AU;
    std::vector<std::size_t> doubled(Count, 0);
    std::vector<std::set<std::size_t>> rangesOfWorker(TaskThreads());
    RunInRanges(Count, 1000, [&](std::size_t worker, std::size_t range, std::size_t begin, std::size_t end) {
        rangesOfWorker[worker].insert(range);
        for (std::size_t i = begin; i < end; ++i)
            doubled[i] += 2 * source[i];
    });
    for (std::size_t i = 0; i < Count; ++i)
        QCOMPARE(doubled[i], 2 * source[i]);
    std::set<std::size_t> ranges;
    for (const std::set<std::size_t>& own : rangesOfWorker)
        for (const std::size_t range : own)
            QVERIFY(ranges.insert(range).second);
    QCOMPARE(ranges.size(), RangeCount(Count, 1000));
}

QTEST_GUILESS_MAIN(TestQtTaskRunner)
#include "tst_qt_task_runner.moc"
