#pragma once

#include "geometry/task_runner.h"

// The core's task runner on Qt's global thread pool, with as many threads as
// the pool runs at once.
TTaskRunner QtPoolRunner();
