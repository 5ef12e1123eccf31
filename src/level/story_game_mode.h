#pragma once

#include "defs/records/reward_def.h"
#include "model/level/game_mode.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ICoreGameplayController;
class IGameStateController;
class ILevelsCollectionController;
class ILocalizationService;
class IHappyHoursController;
class IPiggyBankController;
class LeaguesData;
class ITimeProvider;
class ITutorials;
class LobbyData;
class RewardsController;

/// What a completed picture pays, by source.
struct EndGameRewards {
    /// All three lists, with like rewards merged.
    RewardList TotalRewards() const;

    RewardList BaseRewards;
    RewardList HappyHoursRewards;
    RewardList BuffRewards;
    int HappyHoursMultiplier = 1;
};

/// The game mode of a picture from the player's albums: completing it pays its rewards and moves it to the finished.
class LevelsCollectionStoryGameMode final : public IGameMode {
public:
    explicit LevelsCollectionStoryGameMode(Ref<LevelData> level) : _level(std::move(level)) {}

    std::string GetName() const override;
    bool NeedToShowAd() const override { return true; }
    void ChangeLevel(Ref<LevelData> level) override { _level = std::move(level); }
    GameCheckResult Check() const override { return GameCheckResult::Success; }
    StartGameResult StartGame() override;
    Ref<EndGameResult> EndGame(bool isCompleted, bool isFailed) override;

private:
    float BuffMultiplier() const;
    EndGameRewards CalculateRewards(float buffMultiplier) const;

    Inject<LobbyData> _lobby;
    Inject<ILevelsCollectionController> _collections;
    Inject<ITimeProvider> _time;
    Inject<ILocalizationService> _localization;
    Inject<RewardsController> _rewards;
    Inject<IPiggyBankController> _piggyBank;
    Inject<IHappyHoursController> _happyHours;
    Inject<LeaguesData> _leagues;
    LazyInject<IGameStateController> _state;
    LazyInject<ICoreGameplayController> _gameplay;
    /// None where the story's tutorial is not installed.
    OptionalInject<ITutorials> _tutorials;
    Ref<LevelData> _level;
};

/// Gives whoever is about to start a picture a new game mode for it.
class StoryGameModeFactory final : public virtual Object {
public:
    Ref<IGameMode> Create(const Ref<LevelData>& level) const;

private:
    Inject<Container> _container;
};

} // namespace TansyBrook
