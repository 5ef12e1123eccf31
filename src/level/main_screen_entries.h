#pragma once

#include "main_screen/entry_points.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CommandExecutor;
class WindowManager;

/// Starts the main screen's picture, or offers to continue it, through the level's commands.
class MainScreenLevels final : public IMainScreenLevels {
public:
    void Play(Ref<LevelData> level) override;
    void OfferToContinue(Ref<LevelData> level) override;

private:
    Inject<CommandExecutor> _commands;
};

/// The gameplay energy shop behind the resource bar's counter.
class GameplayEnergyShopEntry final : public IGameplayEnergyShop {
public:
    bool IsOpen() const override;
    void Open(std::string referralSource) override;

private:
    Inject<CommandExecutor> _commands;
    Inject<WindowManager> _windowManager;
};

} // namespace TansyBrook
