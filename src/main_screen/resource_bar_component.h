#pragma once

#include "binding/animated_values.h"
#include "binding/context.h"
#include "core/time/time_scheduler.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CommandExecutor;
class EnergyReserve;
class GameplayEnergyReserve;
class GameplayEnergyGeneratorData;
class GeneratorData;
class HistoryWindowManager;
class IBank;
class IEnergyShop;
class IGameplayEnergyShop;
class ITimeProvider;
class IWindowsService;
class ResourceData;
class ResourcesData;
class SocialIconsWidget;
class WindowManager;

/// The view-model of the strip of counters, and the settings button, at the top of a main screen.
class ResourceBarComponent final : public Context {
public:
    void OnStarsResourceClick();
    void OnPixelBucksResourceClick();
    void OnGameplayEnergyResourceClick();
    Task<> OnSettingsButtonClick();
    void OnEnergyResourceClick();
    void OnGoldResourceClick();
    // Each of these begins with AcceptPress, and a shop is told the ReferralSource.

    /// Where a purchase begun on the bar comes from, as in "MainScreen>BankWindow>ResourcesBar".
    static std::string ReferralSource(WindowManager& windows, HistoryWindowManager& history);
    std::string ReferralSource() const { return ReferralSource(*_windowManager, *_history); }

    void Dispose() override;

    Ref<ResourceData> Gold;
    Ref<ResourceData> Stars;
    Ref<ResourceData> PixelBucks;
    Ref<ResourceData> Energy;
    Ref<ResourceData> GameplayEnergy;
    Ref<GeneratorData> EnergyGenerator;
    Ref<GameplayEnergyGeneratorData> GameplayEnergyGenerator;
    /// What the energy counters show: the amounts less what a payment under way holds back.
    Ref<TansyBrook::EnergyReserve> EnergyReserve;
    Ref<TansyBrook::GameplayEnergyReserve> GameplayEnergyReserve;
    Ref<TansyBrook::SocialIconsWidget> SocialIconsWidget;
    const Ref<AnimationTriggerController> GameplayEnergyTimerShowing = New<AnimationTriggerController>(0.5f);
    const Ref<AnimationTriggerController> GameplayEnergyTimerHiding = New<AnimationTriggerController>(0.5f);

private:
    void Setup() override;
    /// False for a press that follows another, on any button of the bar, too closely.
    bool AcceptPress();
    void UpdateGameplayEnergyTimer();

    Inject<Container> _container;
    Inject<CommandExecutor> _commands;
    Inject<IBank> _bank;
    Inject<IEnergyShop> _energyShop;
    Inject<IGameplayEnergyShop> _gameplayEnergyShop;
    Inject<IWindowsService> _windows;
    Inject<WindowManager> _windowManager;
    LazyInject<HistoryWindowManager> _history;
    Inject<ResourcesData> _resources;
    Inject<ITimeProvider> _time;
    Inject<GeneratorData> _energyGenerator;
    Inject<GameplayEnergyGeneratorData> _gameplayEnergyGenerator;
    Inject<TansyBrook::EnergyReserve> _energyReserve;
    Inject<TansyBrook::GameplayEnergyReserve> _gameplayEnergyReserve;
    const Ref<ITimeScheduler> _scheduler = New<CoroutineTimeScheduler>();

    double _lastPressTime = 0;
    bool _isTimerShown = true;
    bool _isOpeningSettings = false;
};

} // namespace TansyBrook
