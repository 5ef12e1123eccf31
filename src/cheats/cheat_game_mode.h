#pragma once

#include "model/level/game_mode.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ILocalizationService;

/// A picture played with none of its rules: no ad before it, no reward after it, and no result kept. It starts again
/// from nothing, keeping its progress file.
class CheatStoryGameMode final : public IGameMode {
public:
    explicit CheatStoryGameMode(Ref<LevelData> level) : _level(std::move(level)) {}

    std::string GetName() const override;
    bool NeedToShowAd() const override { return false; }
    void ChangeLevel(Ref<LevelData> level) override { _level = std::move(level); }
    GameCheckResult Check() const override { return GameCheckResult::Success; }
    StartGameResult StartGame() override;
    Ref<EndGameResult> EndGame(bool isCompleted, bool isFailed) override;

private:
    Inject<ILocalizationService> _localization;
    Ref<LevelData> _level;
};

/// Gives the menu's start of a picture its cheat game mode.
class CheatGameModeFactory final : public virtual Object {
public:
    Ref<IGameMode> Create(const Ref<LevelData>& level) const;

private:
    Inject<Container> _container;
};

} // namespace TansyBrook
