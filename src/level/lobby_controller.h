#pragma once

#include "catalogue/pictures/playing_level_data.h"
#include "model/level/game_mode.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class BoostersData;
class CommandExecutor;
class ICoreGameplayController;
class ICoreGameplayLoader;
class ILocalizationService;
class INativeToasts;
class LevelsCollectionData;
class LobbyData;
struct RuntimeCoreDef;
struct SessionStats;

/// Starts, ends and unloads the painting of one picture, a "game" (docs/level_flow.md). The three calls come in that
/// order; one out of turn throws and changes nothing. The current game is LobbyData::CurrentColoring.
class LobbyController final : public virtual Object {
public:
    /// Returns while the scene is still loading. `onCompleteAsync` is awaited behind the curtain, once it has loaded.
    void StartGame(const Ref<IGameMode>& gameMode, Callback<Task<>()> onCompleteAsync = {});
    /// Neither completed nor failed is a picture put aside.
    Ref<EndGameResult> EndGame(bool isCompleted, bool isFailed);
    Task<> UnloadGame();

    /// Counts the picture's PaintTime up, a second at a time.
    void StartPaintTimeTracker(const Ref<LevelData>& level) { TrackTimeAsync(level, _tracking.Restart()); }
    void StopPaintTimeTracker() { _tracking.Cancel(); }

    Event<StartGameResult> OnGameStarted;
    Event<Ref<PlayingLevelData>> OnGameEnded;
    /// Also raised, with an empty result, when a game could not be loaded; the player is then told so.
    Event<Ref<EndGameResult>> OnGameLeft;

private:
    Ref<PlayingLevelData> CurrentGame() const;
    Ref<RuntimeCoreDef> CreateCoreDef(const LevelData& level) const;
    Task<> Load(StartGameResult start, Callback<Task<>()> onCompleteAsync);
    Task<> AnnounceStart(StartGameResult start, Callback<Task<>()> onCompleteAsync);
    Task<> TrackTimeAsync(Ref<LevelData> level, CancellationToken token);

    Inject<CommandExecutor> _commands;
    Inject<LobbyData> _lobby;
    Inject<BoostersData> _boosters;
    Inject<SessionStats> _sessionStats;
    Inject<LevelsCollectionData> _collections;
    LazyInject<ICoreGameplayController> _gameplay;
    LazyInject<ICoreGameplayLoader> _loader;
    LazyInject<INativeToasts> _toasts;
    LazyInject<ILocalizationService> _localization;
    CancellationSource _tracking;
    double _startTime = 0;
};

void InstallLevelFlow(Container& container);

} // namespace TansyBrook
