#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/content_store.h"
#include "runtime/data/json.h"
#include "runtime/objects/event.h"
#include "runtime/objects/runtime.h"
#include "runtime/values/math.h"

namespace Engine {

struct GameOptions : RuntimeOptions {
    /// Stored settings, the log and the progress files.
    std::filesystem::path DataFolder;
    /// Laid over the baked content, the first on top.
    std::vector<std::filesystem::path> ContentOverlays;
    /// The configuration file: addresses, keys and the behaviour of the stand-ins.
    Json Config = Json::Object();
    Vector2Int WindowSize{540, 960};
    /// Logs an error for a binding path that names no member. For tests and the scripted player.
    bool StrictBindings = false;
};

/// One run of the game, from start to teardown, and its frame loop. Given a SteppedClock it is headless: each frame
/// advances that clock by 1/60 s and first waits for pending background work.
class Game final : public Runtime {
public:
    static constexpr double StepSeconds = 1.0 / 60;

    explicit Game(GameOptions options);
    ~Game() override;

    static Game& Current();

    void RunFrame();
    /// Runs frames, in real time unless stepped, until a quit (which it carries out) or a restart is requested.
    void Run();
    /// Raises Quitting, once. Tearing down without it is what a crash looks like to the next start.
    void Quit();
    /// Ends the game and returns the classes of any objects left alive.
    std::vector<std::string> TearDown();

    void RequestQuit() { _quitRequested = true; }
    /// Asks the host to tear this game down after the frame and to start another.
    void RequestRestart() { _restartRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    bool IsRestartRequested() const { return _restartRequested; }

    bool IsFocused() const { return _focused; }
    void SetFocused(bool focused);
    /// A paused game is one whose window is minimised.
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);

    /// Frames a second that a real-time run aims at; -1 leaves it to the vertical sync.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }
    /// Vertical syncs a frame waits for: 0 none, 1 every one, 2 every other.
    int VSyncCount() const { return _vSyncCount; }
    void SetVSyncCount(int count) { _vSyncCount = std::clamp(count, 0, 4); }

    bool IsStepped() const { return _steppedClock != nullptr; }
    const GameOptions& Options() const { return _gameOptions; }
    const std::filesystem::path& DataFolder() const { return _gameOptions.DataFolder; }
    const ContentStore& Content() const { return _content; }
    /// A value of the configuration file, or `fallback` when it has none of that name.
    Json Config(std::string_view name, Json fallback = {}) const;

    // The engine's systems join the frame here. In order: InputPhase, component starts and updates, service ticks,
    // waits, AnimationPhase, late updates, LayoutPhase, DrawPhase, end-of-frame waits.
    Event<> InputPhase;
    Event<> AnimationPhase;
    Event<> LayoutPhase;
    Event<> DrawPhase;

    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;

private:
    GameOptions _gameOptions;
    SteppedClock* _steppedClock;
    ContentStore _content;
    int _targetFrameRate = 60;
    int _vSyncCount = 1;
    bool _focused = true;
    bool _paused = false;
    bool _quitRequested = false;
    bool _restartRequested = false;
    bool _hasQuit = false;
};

} // namespace Engine
