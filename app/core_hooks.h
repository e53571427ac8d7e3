#pragma once

// The only calls that go from the core up into the window, installed once by
// the program's entry (main.cpp), and by the tests that start the window
// without it:
//   - the task runner (geometry/task_runner.h): Qt's thread pool, for
//     ApplyMatrix and the rasterizer's layers;
//   - the two display steps of UpdateAll (geometry/model.h): DrawFigure and
//     ShowMatrixAndTable of the window that shows the model
//     (TForm1::ModelWindow), doing nothing while there is none.
void InstallCoreHooks();
