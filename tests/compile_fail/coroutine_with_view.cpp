// expect: A coroutine outlives its caller
#include "runtime/tasks/task.h"

Engine::Task<size_t> LengthLater(std::optional<std::string_view> text) {
    co_await Engine::NextFrame();
    co_return sizeof text;
}
