/*
 * Holds the one running game and drives its clock, services, scheduler and heap. Construction
 * publishes the game globally before making the root container, and teardown empties everything
 * while that pointer is still set, because objects reach their heap through it. Game-local state
 * lives in slots numbered for the whole process but filled per game.
 */
#include "runtime/objects/runtime.h"

#include <algorithm>
#include <atomic>

#include "runtime/objects/object_heap.h"
#include "runtime/tasks/scheduler.h"
#include "runtime/types/container.h"

namespace Engine {
namespace {

/// After a stall, game time moves on by at most this much, so that nothing jumps.
constexpr double LongestFrame = 1.0 / 3;

/// The one global: which game the facades forward to.
std::atomic<Runtime*> current = nullptr;

} // namespace

Runtime::Runtime(RuntimeOptions options)
    : _options(std::move(options)), _heap(std::make_unique<ObjectHeap>()), _scheduler(std::make_unique<Scheduler>()) {
    if (current)
        throw std::logic_error("Another game is still running");
    // Must precede New, whose Object constructor looks up the heap through Current().
    current = this;
    _times.StartedAt = _options.DeviceClock->MonotonicSeconds();
    _root = New<Container>();
}

Runtime::~Runtime() {
    if (!_tearingDown)
        TearDown();
    current = nullptr;
}

Runtime& Runtime::Current() {
    Runtime* runtime = TryCurrent();
    if (!runtime)
        throw std::logic_error("No game is running");
    return *runtime;
}

Runtime* Runtime::TryCurrent() {
    return current.load(std::memory_order_acquire);
}

void Runtime::BeginFrame() {
    const double now = _options.DeviceClock->MonotonicSeconds() - _times.StartedAt;
    const double elapsed = now - _times.UnscaledNow;
    // The cap comes before the scale: a 2 second stall at scale 0.5 moves game time by about
    // 0.167, while UnscaledDelta still reports 2.
    const double scaled = std::min(elapsed, LongestFrame) * _times.Scale;
    ++_times.Frame;
    _times.UnscaledNow = now;
    _times.UnscaledDelta = static_cast<float>(elapsed);
    _times.Now += scaled;
    _times.Delta = static_cast<float>(scaled);
    _scheduler->DeliverBackgroundWork();
}

void Runtime::TickServices() {
    _root->Tick();
}

void Runtime::EndFrame() {
    _root->RunRequestedDisposals();
    _scheduler->ReportUnobservedFailures();
    // Collected last, so objects released by the disposals above are freed in the same frame.
    _heap->Collect();
}

std::vector<std::string> Runtime::TearDown(const std::function<void()>& clearScene) {
    _tearingDown = true;
    _scheduler->EndEverything();
    if (clearScene)
        clearScene();
    _root->TearDown();
    // Disposing may have started more tasks, and freeing anything may touch game-local state.
    do {
        _scheduler->EndEverything();
        _heap->Collect();
        DestroyLocals();
        _heap->Collect();
    } while (!_localDestructors.empty());
    _root = nullptr;
    _heap->Collect();
    // Whatever is still listed after the last collection has an owner left, so the result names
    // leaked objects.
    return _heap->LiveClassNames();
}

void Runtime::DestroyLocals() {
    while (!_localDestructors.empty()) {
        const auto [slot, destroy] = _localDestructors.back();
        _localDestructors.pop_back();
        // The slot is emptied before the destructor runs; if that asks for the same state, a new
        // instance is made and registered, and the loop destroys it too.
        destroy(std::exchange(_locals[slot], nullptr));
    }
}

size_t Detail::NewLocalSlot() {
    static std::atomic<size_t> next = 0;
    return next++;
}

void* Detail::LocalInSlot(size_t slot, void* (*make)(), void (*destroy)(void*)) {
    Runtime& runtime = Runtime::Current();
    if (slot >= runtime._locals.size())
        runtime._locals.resize(slot + 1);
    if (!runtime._locals[slot]) {
        // Kept in a variable because making one local may ask for another and resize the vector.
        // The inner one registers first and is therefore destroyed after the outer.
        void* local = make();
        runtime._locals[slot] = local;
        runtime._localDestructors.emplace_back(slot, destroy);
    }
    return runtime._locals[slot];
}

} // namespace Engine
