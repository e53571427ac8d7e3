#pragma once

#include "geometry/task_runner.h"

// The core's task runner on Qt's global thread pool, with as many threads as
// the pool runs at once. What the caller wrote before a run happens before
// every task, and every task before the run returns, in primitives that
// ThreadSanitizer sees as well as in Qt's own.
TTaskRunner QtPoolRunner();
