/*
 * Registers with the geometry core a task runner and two window callbacks.
 */
#include "app/core_hooks.h"

#include "app/qt_task_runner.h"
#include "app/unit1.h"
#include "geometry/model.h"
#include "geometry/task_runner.h"

void InstallCoreHooks()
{
    SetTaskRunner(QtPoolRunner());
    SetDisplaySteps(
        [] {
            // Looked up at each call, so installing needs no window to exist yet.
            if (TForm1* window = TForm1::ModelWindow())
                window->DrawFigure();
        },
        [] {
            if (TForm1* window = TForm1::ModelWindow())
                window->ShowMatrixAndTable();
        });
}
