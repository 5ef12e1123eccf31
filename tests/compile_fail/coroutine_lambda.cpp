// expect: A coroutine outlives its caller
#include "runtime/tasks/task.h"

auto later = [count = 0]() -> Engine::Task<int> { co_return count; };
