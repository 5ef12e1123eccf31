// expect: A coroutine outlives its caller
#include "runtime/task.h"

auto later = [count = 0]() -> Engine::Task<int> { co_return count; };
