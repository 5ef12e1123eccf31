#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/objects/console.h"
#include "runtime/objects/game_local.h"
#include "runtime/objects/object.h"
#include "runtime/tasks/clock.h"

namespace Engine {

class ObjectHeap;
class Scheduler;

struct RuntimeOptions {
    /// Outlives a game, so that time goes on across a restart.
    std::shared_ptr<Clock> DeviceClock = std::make_shared<SystemClock>();
    /// Seeds every source of chance.
    uint32_t Seed = 0;
    bool PrintConsole = true;
};

/// Everything that one running game owns at the lowest level: its objects, tasks, time and root container. Only one
/// exists at a time, and only the main thread uses it. The frame loop drives it; game code goes through the facades.
class Runtime {
public:
    struct FrameTimes {
        int64_t Frame = 0;
        double StartedAt = 0;
        double Now = 0;
        double UnscaledNow = 0;
        float Delta = 0;
        float UnscaledDelta = 0;
        float Scale = 1;
    };
    struct ConsoleListeners {
        std::recursive_mutex Mutex;
        std::map<int, Console::Listener> ById;
        int LastId = 0;
    };

    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    virtual ~Runtime();

    static Runtime& Current();
    static Runtime* TryCurrent();

    /// Reads the clock and delivers finished background work.
    void BeginFrame();
    void TickServices();
    /// Disposes the containers that asked for it, reports unobserved failures and frees abandoned objects.
    void EndFrame();

    /// Frees all tasks without resuming any, calls `clearScene`, then disposes the services and the game-local state.
    /// Returns the classes of the objects still alive, which only a cycle of Refs can leave behind.
    std::vector<std::string> TearDown(const std::function<void()>& clearScene = {});
    bool IsTearingDown() const { return _tearingDown; }

    const RuntimeOptions& Options() const { return _options; }
    Container& Root() const { return *_root; }
    ObjectHeap& Heap() const { return *_heap; }
    Scheduler& Tasks() const { return *_scheduler; }
    FrameTimes& Times() { return _times; }
    ConsoleListeners& Listeners() { return _listeners; }
    uint32_t NewScope() { return ++_lastScope; }

private:
    friend void* Detail::LocalInSlot(size_t slot, void* (*make)(), void (*destroy)(void*));

    void DestroyLocals();

    RuntimeOptions _options;
    FrameTimes _times;
    ConsoleListeners _listeners;
    std::unique_ptr<ObjectHeap> _heap;
    std::unique_ptr<Scheduler> _scheduler;
    Ref<Container> _root;
    std::vector<void*> _locals;
    std::vector<std::pair<size_t, void (*)(void*)>> _localDestructors;
    uint32_t _lastScope = 0;
    bool _tearingDown = false;
};

} // namespace Engine
