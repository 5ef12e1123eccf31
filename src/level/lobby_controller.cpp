/*
 * Takes one picture from start to unload, while the shared lobby data holds the current game
 * between the calls. StartGame resets what belongs to an attempt, records the game and leaves Load
 * running unawaited; the loader calls back into AnnounceStart. EndGame stores a result in the
 * game, and UnloadGame requires that result before it saves, clears the current game and takes the
 * scene down. A failed load puts the level's state back and reports the game as left.
 */
#include "level/lobby_controller.h"

#include <fmt/format.h>

#include "analytics/trackers/analytics_core_collector.h"
#include "analytics/trackers/analytics_core_names.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/catalogue/level_mutators.h"
#include "defs/definition.h"
#include "defs/records/runtime_core_def.h"
#include "level/ad_continue/ad_continue_controller.h"
#include "level/core_gameplay_loader.h"
#include "level/finish/finish_game_handlers.h"
#include "level/level_flow.h"
#include "level/main_screen_entries.h"
#include "level/story_game_mode.h"
#include "model/boosters/boosters_data.h"
#include "model/player/session_stats.h"
#include "painting/gameplay/core_gameplay.h"
#include "painting/gameplay/game_events.h"
#include "runtime/tasks/time.h"
#include "runtime/values/numbers.h"
#include "services/localization/localization_service.h"
#include "services/toasts/native_toasts.h"

namespace TansyBrook {
namespace {

// Clones the def of the first booster that has this type and ignores later ones; with no match
// `copy` stays as it was. The template argument is deduced from the field passed in.
template <class Def>
void CopyBoosterDef(const BoostersData& boosters, Ref<Def>& copy) {
    for (const Ref<BoosterData>& booster : boosters.Boosters()) {
        if (const Ref<Def> def = booster->Def().As<Def>()) {
            copy = CloneDef(def);
            return;
        }
    }
}

} // namespace

void LobbyController::StartGame(const Ref<IGameMode>& gameMode, Callback<Task<>()> onCompleteAsync) {
    if (_lobby->CurrentColoring)
        throw std::logic_error("Игра уже запущена");
    if (const GameCheckResult check = gameMode->Check(); check != GameCheckResult::Success)
        throw std::logic_error(fmt::format("Game cannot be started: {}", static_cast<int>(check)));

    // What the last attempt collected is dropped here, before the heatmeter values of this one are
    // written below.
    GameEvents::Clear();
    AnalyticsCoreCollector::Clear();
    _lobby->SetNumPlayingAttempts(_lobby->NumPlayingAttempts() + 1);
    _startTime = Time::Now();
    _commands->SetHandler<FinishGameSuccessCommandHandler>();
    _commands->SetHandler<FinishGameFailCommandHandler>();

    // The mode decides which level is played, so everything from here on uses the level in its
    // result.
    const StartGameResult start = gameMode->StartGame();
    StartPaintTimeTracker(start.Level);
    // The game is recorded before Load is called, because a failing load sets CurrentColoring back
    // to null and has to have the last word.
    _lobby->CurrentColoring = New<PlayingLevelData>();
    _lobby->CurrentColoring->Level = start.Level;
    _lobby->CurrentColoring->Mode = gameMode;
    AnalyticsCoreCollector::SetFloatStat(AnalyticsCoreNames::HeatmeterAttemptStart, start.Level->HeatProgress);
    AnalyticsCoreCollector::SetLastHeatmeter(start.Level->HeatProgress);
    Load(start, std::move(onCompleteAsync));
}

Ref<RuntimeCoreDef> LobbyController::CreateCoreDef(const LevelData& level) const {
    const auto core = New<RuntimeCoreDef>();
    CopyBoosterDef(*_boosters, core->DogBoosterDef);
    CopyBoosterDef(*_boosters, core->CatBoosterDef);
    CopyBoosterDef(*_boosters, core->BrushBoosterDef);
    CopyBoosterDef(*_boosters, core->SearchBoosterDef);
    CopyBoosterDef(*_boosters, core->BombBoosterDef);
    core->Boosters = _boosters->Boosters();
    // Mutators come last, as they work on the defs filled in above. Those are clones, so a change
    // for this level does not reach the boosters' own defs.
    LevelMutatorDefUtils::Apply(level.Def->Mutators, *core);
    return core;
}

Task<> LobbyController::Load(StartGameResult start, Callback<Task<>()> onCompleteAsync) {
    const Ref<RuntimeCoreDef> core = CreateCoreDef(*start.Level);
    // Kept for the failure branch, since the next line overwrites it.
    const Ref<LevelData> previous = _lobby->LastPlayedLevel();
    _lobby->SetLastPlayedLevel(start.Level);
    const Task<> loading = _loader->LoadGameAsync(
        start.Level, core, {this, [this, start, onCompleteAsync] { return AnnounceStart(start, onCompleteAsync); }});
    // Only now, so that whoever hears the loading begin still sees a new picture.
    if (start.Level->ProgressState == ProgressStateType::New)
        start.Level->SetProgressState(ProgressStateType::InProgress);

    // A failure is undone in full before anyone hears of it. A picture that went from New to
    // InProgress above becomes New again through start.ProgressState, and CurrentColoring is null
    // by the time OnGameLeft is raised, so a listener may start another game.
    try {
        co_await loading;
    } catch (const std::exception&) { // The loader has logged it and brought the meta game back.
        StopPaintTimeTracker();
        start.Level->SetProgressState(start.ProgressState);
        _lobby->SetLastPlayedLevel(previous);
        _lobby->CurrentColoring = nullptr;
        OnGameLeft.Raise(New<EndGameResult>());
        _toasts->ShowLongToast(_localization->Localize("ui.startgamewindow.failed"));
    }
}

// An error in the callback, such as a failing advert, is logged and goes no further: the picture
// has loaded, so OnGameStarted is raised all the same.
Task<> LobbyController::AnnounceStart(StartGameResult start, Callback<Task<>()> onCompleteAsync) {
    try {
        co_await onCompleteAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    OnGameStarted.Raise(start);
}

Ref<PlayingLevelData> LobbyController::CurrentGame() const {
    if (!_lobby->CurrentColoring)
        throw std::logic_error("Игра не запущена");
    return _lobby->CurrentColoring;
}

Ref<EndGameResult> LobbyController::EndGame(bool isCompleted, bool isFailed) {
    const Ref<PlayingLevelData> game = CurrentGame();
    // A stored result marks the game as ended, so a second call stops here before any counter is
    // touched twice.
    if (game->Result)
        throw std::logic_error("Игра уже завершена");

    StopPaintTimeTracker();
    _lobby->SetLastCompletedLevelIdx(_collections->Stats.Completed);
    game->Result = game->Mode->EndGame(isCompleted, isFailed);
    AnalyticsCoreCollector::SetFloatStat(AnalyticsCoreNames::HeatmeterAttemptEnd,
                                         AnalyticsCoreCollector::LastHeatmeter());

    LevelData& level = *game->Level;
    // The mode's verdict counts here, not the `isCompleted` argument that was passed to it.
    if (game->Result->IsCompleted) {
        level.SetProgressState(ProgressStateType::Completed);
        _lobby->SetLastCompletedLevel(game->Level);
        ++_sessionStats->CompletedLevelsCount;
    }
    ++level.AttemptsCount;
    // Adds this attempt's wall-clock seconds, rounded: 12.6 seconds add 13. It is measured from
    // StartGame, so loading time is included, unlike a pause of the paint time tracker would be.
    level.TotalTime += RoundToInt(static_cast<float>(Time::Now() - _startTime));
    if (game->Result->SaveResults)
        ++level.SavedTimesCount;

    _gameplay->StopPainting();
    OnGameEnded.Raise(game);
    return game->Result;
}

Task<> LobbyController::UnloadGame() {
    const Ref<PlayingLevelData> game = CurrentGame();
    if (!game->Result)
        throw std::logic_error("Игра не завершена");

    if (game->Result->SaveResults)
        game->Level->SaveToDisk();
    // Cleared before the wait, so a second UnloadGame during the unloading throws. The local
    // `game` keeps the result alive for OnGameLeft, which is raised only after the scene is gone.
    _lobby->CurrentColoring = nullptr;
    co_await _loader->UnloadGameAsync();
    OnGameLeft.Raise(game->Result);
}

// Recomputes the total from the start time on each tick instead of adding one, so late ticks do
// not add up to an error. With 40 seconds painted before, a tick at 3.2 seconds gives 43. The loop
// has no exit of its own and ends only through the token passed to Delay.
Task<> LobbyController::TrackTimeAsync(Ref<LevelData> level, CancellationToken token) {
    const double start = Time::Now();
    const int initial = level->PaintTime;
    for (;;) {
        co_await Delay(1, token);
        level->PaintTime = initial + static_cast<int>(Time::Now() - start);
    }
}

// Most types are bound under an interface, so that the painting and the main screen can ask for
// them without including the level's headers.
void InstallLevelFlow(Container& container) {
    container.Bind<LobbyController>();
    container.Bind<StoryGameModeFactory>();
    container.Bind<CoreGameplayLoader>().As<ICoreGameplayLoader>();
    container.Bind<AdContinueController>().As<IAdContinueController>();
    container.Bind<LevelFlow>().As<ILevelFlow>();
    container.Bind<MainScreenLevels>().As<IMainScreenLevels>();
    container.Bind<GameplayEnergyShopEntry>().As<IGameplayEnergyShop>();
}

} // namespace TansyBrook
