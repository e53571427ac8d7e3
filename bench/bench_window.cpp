/*
 * Brings up one application and one shown TForm1, lends the window to the registered benchmarks
 * through the caller's pointer, and takes it back once they have run.
 */
#include "bench/bench_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/controls/error_report.h"
#include "app/core_hooks.h"
#include "app/unit1.h"

namespace {

// At namespace scope because the error reporter's lambda captures nothing.
const char* ProgramName = "";

}  // namespace

int RunWindowBenchmarks(int argc, char** argv, const char* program, TForm1*& form)
{
    ProgramName = program;
    // Must precede the QApplication, which picks its platform plugin on construction.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", AFFINELAB_BENCH_PLATFORM);
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    SetErrorReporter([](const QString&, const QString& text) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, qPrintable(text));
        std::exit(1);
    });
    // The window reads House.txt from the working directory at start-up.
    QDir::setCurrent(QStringLiteral(AFFINELAB_SAMPLE_DATA));
    InstallCoreHooks();
    // Declared after the application, so destroyed before it, as Qt requires of widgets.
    auto window = std::make_unique<TForm1>();
    form = window.get();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::fprintf(stderr, "%s: the window was not shown\n", program);
        return 1;
    }
    // Handles events still queued from showing, which could otherwise fall into the first timing.
    QCoreApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so anything left is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    form = nullptr;
    return 0;
}
