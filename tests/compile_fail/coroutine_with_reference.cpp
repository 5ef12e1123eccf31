// expect: A coroutine outlives its caller
#include "runtime/tasks/task.h"

Engine::Task<size_t> LengthLater(const std::string& text) {
    co_await Engine::NextFrame();
    co_return sizeof text;
}
