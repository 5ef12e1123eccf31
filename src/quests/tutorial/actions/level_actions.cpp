/*
 * Sets up a lesson's pictures by passing their ids through a short chain of helpers: one looks the
 * picture up, the next warns about an unknown id, the next wipes its progress, and another puts it
 * into the default collection. Actions built on that chain treat an unknown id as nothing to do
 * and still finish, while ResetPaintingProgress throws before it reaches Finish. A picture is
 * reset before it is added or started, so the later steps work on a clean one. StartGameAction
 * stands apart: it keeps weak references taken in OnInit and finishes from a callback, which a
 * visit number ties to the entry that started the load.
 */
#include "quests/tutorial/actions/level_actions.h"

#include <fmt/format.h>

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "core/commands/command_executor.h"
#include "core/events/global_events.h"
#include "core/logging/log.h"
#include "core/service_locator.h"
#include "defs/catalogue/level_mutators.h"
#include "defs/catalogue/levels_collection_def.h"
#include "level/gameplay_energy/gameplay_energy_controller.h"
#include "level/level_commands.h"
#include "level/lobby_controller.h"
#include "level/story_game_mode.h"
#include "main_screen/main_screen.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

DESCRIBE(AddLevelsToDefaultCollectionAction, FsmStateAction) {
    FIELD(LevelIds);
}
DESCRIBE(ResetPaintingProgress, FsmStateAction) {
    FIELD(LevelId);
}
DESCRIBE(ResetLastPlayedLevelAction, FsmStateAction) {}
DESCRIBE(SetNextLevelAction, FsmStateAction) {
    FIELD(LevelId);
}
DESCRIBE(PlayNextLevelAction, FsmStateAction) {
    FIELD(LevelId);
}
DESCRIBE(StartGameAction, FsmStateAction) {}
DESCRIBE(SetNextRouletteLevelAction, FsmStateAction) {
    FIELD(LevelId);
}
DESCRIBE(ResetRouletteLevelAction, FsmStateAction) {}

namespace {

constexpr char TutorialReason[] = "tutorial";

// Resolves anew at each call, so an action that uses it inside OnEnter keeps no service from one
// state to the next.
template <class T>
Ref<T> Service() {
    return ServiceLocatorHack::Resolve<T>();
}

// Silent about an unknown id; the caller decides what a null means. FindNamedLevel turns it into a
// warning, ResetPaintingProgress into an exception.
Ref<LevelData> FindLevel(const std::string& id) {
    return Service<LevelsData>()->GetLevel(id);
}

/// Clears all of the picture's progress and its file. A lesson paints while saving is off, yet the picture's own file
/// is written as it goes; without this, a lesson played again after a kill would find its cells painted.
void ResetLevel(LevelData& level) {
    level.Reset(true, true);
}

// The mutator is optional: when the collection's definition has none, the picture is only added.
// When there is one, it is applied after the add, to the same object that the collection was
// given.
void AddToDefaultCollection(const Ref<LevelData>& level) {
    Service<ILevelsCollectionController>()->Add({level}, nullptr, {TutorialReason, TutorialReason});
    if (const Ref<LevelDataMutatorDef> mutator = Service<LevelsCollectionData>()->Def()->LevelsDataMutator)
        mutator->Apply(level);
}

/// None, with a warning, when there is no such picture.
Ref<LevelData> FindNamedLevel(const std::string& id) {
    const Ref<LevelData> level = FindLevel(id);
    if (!level)
        Log::Warning(fmt::format("The lesson names the picture [{}], which the game does not have", id));
    return level;
}

/// The picture, reset; none when there is no such picture.
Ref<LevelData> ResetFound(const std::string& id) {
    // The null of an unknown id is handed on, so callers need a single test of the result and the
    // warning is logged in one place.
    const Ref<LevelData> level = FindNamedLevel(id);
    if (level)
        ResetLevel(*level);
    return level;
}

} // namespace

void AddLevelsToDefaultCollectionAction::OnEnter() {
    // With the ids a, x, b, where x is unknown, a and b are reset and added and x costs only a
    // warning. An empty list goes straight to Finish.
    for (const std::string& id : LevelIds) {
        if (const Ref<LevelData> level = ResetFound(id))
            AddToDefaultCollection(level);
    }
    Finish();
}

void ResetPaintingProgress::OnEnter() {
    // Uses the silent lookup because the exception below already reports the id; Finish is not
    // reached in that case.
    const Ref<LevelData> level = FindLevel(LevelId);
    if (!level)
        throw std::runtime_error(fmt::format("There is no picture [{}] to reset", LevelId));
    ResetLevel(*level);
    Finish();
}

void ResetLastPlayedLevelAction::OnEnter() {
    // A null here is what StartGameAction::OnEnter rejects, so a picture has to be played or set
    // as the last one before that action can start anything.
    Service<LobbyData>()->SetLastPlayedLevel(nullptr);
    Finish();
}

void SetNextLevelAction::OnEnter() {
    if (const Ref<LevelData> level = ResetFound(LevelId)) {
        AddToDefaultCollection(level);
        const Ref<MainScreen> screen = Service<WindowManager>()->GetWindow<MainScreen>();
        if (!screen)
            throw std::runtime_error(fmt::format("There is no main screen to play the picture [{}] from", LevelId));
        // The screen owns its override, so the press still works after the lesson has moved on.
        const Weak<CommandExecutor> commands = Service<CommandExecutor>();
        // The callback captures nothing of this action, only the picture and a weak reference to
        // the executor, so it does not depend on the state still being active. It is no coroutine:
        // it runs the command and returns an empty task.
        screen->OverridePlayOnce({screen, [commands, level]() -> Task<> {
                                      commands->Execute<PlayLevelCommand>(level);
                                      return {};
                                  }});
    }
    Finish();
}

// Finishes as soon as the start command has been issued, without waiting for the load as
// StartGameAction does. The picture is not added to the default collection here.
void PlayNextLevelAction::OnEnter() {
    if (const Ref<LevelData> level = ResetFound(LevelId))
        Service<CommandExecutor>()->Execute<StartLevelCommand>(Service<StoryGameModeFactory>()->Create(level));
    Finish();
}

void StartGameAction::OnInit() {
    _lobby = Service<LobbyController>();
    _gameModes = Service<StoryGameModeFactory>();
    _lobbyData = Service<LobbyData>();
    _globalEvents = Service<IGlobalEventsService>();
}

void StartGameAction::OnEnter() {
    // Checked before anything is announced: when no picture was played last, the exception comes
    // before MetaEnded is raised and before the lobby is asked to start.
    const Ref<LevelData> level = _lobbyData->LastPlayedLevel();
    if (!level)
        throw std::runtime_error("There is no picture played last to start");
    const Ref<IGameMode> gameMode = _gameModes->Create(level);
    _globalEvents->RaiseEvent(GlobalEventType::MetaEnded);
    // Set before StartGame, so that a load completing within that call would still be accepted by
    // OnLoaded.
    _isEntered = true;
    _lobby->StartGame(gameMode, {this, [this, visit = ++_visit] { return OnLoaded(visit); }});
}

void StartGameAction::OnExit() {
    _isEntered = false;
}

// Both tests are needed. If entry 1 is left and the state is not entered again, _visit is still 1
// and only _isEntered rejects the late load. If the state is entered again, _isEntered is true
// once more, but the old callback carries 1 while _visit is 2, so only the second load finishes
// the action.
Task<> StartGameAction::OnLoaded(uint64_t visit) {
    if (_isEntered && visit == _visit)
        Finish();
    return {};
}

// Goes through FindNamedLevel and not ResetFound, so the picture keeps its progress. The check
// keeps an unknown id from being forced on the roulette.
void SetNextRouletteLevelAction::OnEnter() {
    if (FindNamedLevel(LevelId))
        Service<GameplayEnergyController>()->ForceNextLevel(LevelId);
    Finish();
}

void ResetRouletteLevelAction::OnEnter() {
    Service<GameplayEnergyController>()->ResetCurrentLevel();
    Finish();
}

} // namespace TansyBrook
