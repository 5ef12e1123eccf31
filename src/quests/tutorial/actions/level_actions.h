// The actions of a lesson's graph that set its pictures up: which the player holds and with what progress, which comes
// next on the main screen, in the roulette or at once (docs/tutorial.md). Each takes its services as its state is
// entered and is done at once, but StartGameAction, which is done once the picture has loaded.
#pragma once

#include <string>
#include <vector>

#include "engine/graphs/state_machine.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class IGlobalEventsService;
class LevelData;
class LobbyController;
class LobbyData;
class StoryGameModeFactory;

/// Resets each picture, in order, and adds it to the player's default collection. An unknown id is skipped.
class AddLevelsToDefaultCollectionAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    std::vector<std::string> LevelIds;
};

/// Resets the picture of that id, which must exist.
class ResetPaintingProgress final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    std::string LevelId;
};

/// The main screen has no last picture to continue.
class ResetLastPlayedLevelAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;
};

/// Resets the picture, adds it to the default collection, and makes the next press of the main screen's play button,
/// and that one only, open its start window.
class SetNextLevelAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    std::string LevelId;
};

/// Resets the picture and starts it at once, as a story picture.
class PlayNextLevelAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    std::string LevelId;
};

/// Starts the picture that was played last, and is done once it has loaded.
class StartGameAction final : public Engine::FsmStateAction {
public:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;

private:
    Task<> OnLoaded(uint64_t visit);

    Weak<LobbyController> _lobby;
    Weak<StoryGameModeFactory> _gameModes;
    Weak<LobbyData> _lobbyData;
    Weak<IGlobalEventsService> _globalEvents;
    /// Counts the entries into the state, so that a load that ends after the state was left finishes nothing.
    uint64_t _visit = 0;
    bool _isEntered = false;
};

/// The roulette offers this picture next.
class SetNextRouletteLevelAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    std::string LevelId;
};

/// The roulette forgets its offer and draws a new one when it is next shown.
class ResetRouletteLevelAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;
};

} // namespace TansyBrook
