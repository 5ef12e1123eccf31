#include "engine/game.h"

#include <chrono>

#include <malloc.h>

#include "engine/engine_installer.h"
#include "engine/frame_pacing.h"
#include "engine/scene/scene.h"
#include "runtime/data/files.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/scheduler.h"
#include "runtime/types/container.h"

namespace Engine {
namespace {

constexpr int PausedFrameRate = 4;
constexpr int DefaultFrameRate = 60;
constexpr int LargeBlockBytes = 4 << 20;
/// The main thread's heap and one that the other threads share.
constexpr int HeapArenas = 2;

/// Left to itself, the allocator takes ever larger blocks from the heap, where every decoded image then leaves a hole
/// that stays resident. It would also give each of the many threads that allocate (the workers that decode pictures,
/// the driver's) a heap of its own, each keeping what it once held: a few megabytes while a picture is painted.
void ReturnLargeBlocksToSystem() {
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * LargeBlockBytes);
    mallopt(M_ARENA_MAX, HeapArenas);
}

std::vector<std::filesystem::path> ContentFolders(const GameOptions& options) {
    std::vector<std::filesystem::path> folders = options.ContentOverlays;
    folders.push_back(ExecutableFolder().parent_path() / "content");
    return folders;
}

struct Pacing {
    double SleptSeconds = 0;
};

template <class... Args>
void RaiseGuarded(const Event<Args...>& event, Args... args) {
    Console::Guard([&] { event.Raise(args...); });
}

} // namespace

Game::Game(GameOptions options)
    : Runtime(options),
      _gameOptions(std::move(options)),
      _steppedClock(dynamic_cast<SteppedClock*>(_gameOptions.DeviceClock.get())),
      _content(ContentFolders(_gameOptions)) {
    ReturnLargeBlocksToSystem();
    InstallEngine(Root());
}

Game::~Game() {
    if (!IsTearingDown())
        TearDown();
}

Game& Game::Current() {
    return dynamic_cast<Game&>(Runtime::Current());
}

void Game::RunFrame() {
    if (_steppedClock) {
        Tasks().FinishBackgroundWork();
        _steppedClock->Advance(StepSeconds);
    }
    Scene& scene = Scene::Current();
    BeginFrame();
    RaiseGuarded(InputPhase);
    scene.Update();
    TickServices();
    Tasks().ResumeDueWaits();
    RaiseGuarded(AnimationPhase);
    scene.LateUpdate();
    scene.Settle();
    RaiseGuarded(LayoutPhase);
    RaiseGuarded(DrawPhase);
    Tasks().ResumeFrameEndWaits();
    scene.Settle();
    EndFrame();
}

void Game::Run() {
    using Steady = std::chrono::steady_clock;
    Steady::time_point nextFrame = Steady::now();
    while (!_quitRequested && !_restartRequested) {
        RunFrame();
        if (IsStepped())
            continue;
        // With no rate of its own the game follows the vertical sync, or the usual rate without one.
        if (!_paused && _targetFrameRate <= 0 && _vSyncCount > 0)
            continue;
        const int rate = _paused ? PausedFrameRate : _targetFrameRate > 0 ? _targetFrameRate : DefaultFrameRate;
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
        nextFrame = std::max(nextFrame + period, Steady::now());
        // The background work that ends meanwhile is handed over at once, as the next frame would: a chain of loads,
        // each waiting for a read, then goes on without waiting a frame for each.
        for (Steady::time_point waited = Steady::now();; waited = Steady::now()) {
            const bool hasEnded = Tasks().AwaitBackgroundWork(nextFrame);
            GameLocal<Pacing>().SleptSeconds += std::chrono::duration<double>(Steady::now() - waited).count();
            if (!hasEnded)
                break;
            Tasks().DeliverBackgroundWork();
        }
    }
    if (_quitRequested)
        Quit();
}

double FramePacing::SleptSeconds() {
    return GameLocal<Pacing>().SleptSeconds;
}

void Game::Quit() {
    if (!std::exchange(_hasQuit, true))
        RaiseGuarded(Quitting);
}

std::vector<std::string> Game::TearDown() {
    return Runtime::TearDown([this] {
        Scene::Current().Clear();
        for (Event<>* phase : {&InputPhase, &AnimationPhase, &LayoutPhase, &DrawPhase, &Quitting})
            phase->Clear();
        FocusChanged.Clear();
        PauseChanged.Clear();
    });
}

void Game::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        RaiseGuarded(FocusChanged, focused);
}

void Game::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused)
        RaiseGuarded(PauseChanged, paused);
}

Json Game::Config(std::string_view name, Json fallback) const {
    if (const Json* value = _gameOptions.Config.Find(name))
        return *value;
    return fallback;
}

} // namespace Engine
