/*
 * Fills the bar's view-model from the injected models and answers the presses on it. Setup stores
 * the references that templates bind to and watches whether gameplay energy is full or infinite,
 * which decides if its timer shows. All presses share one time threshold, and those on the
 * counters open a window or shop only if it is not open already. Dispose takes back the
 * subscriptions and the scheduled task.
 */
#include "main_screen/resource_bar_component.h"

#include "core/commands/command_executor.h"
#include "core/time/time_provider.h"
#include "main_screen/entry_points.h"
#include "main_screen/main_screen.h"
#include "main_screen/stars_info.h"
#include "main_screen/widgets/social_icons_widget.h"
#include "model/generators/generator_data.h"
#include "model/resources/resource_reserves.h"
#include "model/resources/resources_data.h"
#include "notices/meta_notices.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "settings/settings_window.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr double ClickThreshold = 0.2;
constexpr char TimerTask[] = "ResourceBarComponent.UpdateGameplayEnergyTimer";

} // namespace

DESCRIBE(ResourceBarComponent, Context) {
    PROPERTY(Gold);
    PROPERTY(Stars);
    PROPERTY(PixelBucks);
    PROPERTY(Energy);
    PROPERTY(GameplayEnergy);
    PROPERTY(EnergyGenerator);
    PROPERTY(GameplayEnergyGenerator);
    PROPERTY(EnergyReserve);
    PROPERTY(GameplayEnergyReserve);
    PROPERTY(SocialIconsWidget);
    PROPERTY(GameplayEnergyTimerShowing);
    PROPERTY(GameplayEnergyTimerHiding);
    COMMAND(OnStarsResourceClick);
    COMMAND(OnPixelBucksResourceClick);
    COMMAND(OnGameplayEnergyResourceClick);
    COMMAND(OnSettingsButtonClick);
    COMMAND(OnEnergyResourceClick);
    COMMAND(OnGoldResourceClick);
}

void ResourceBarComponent::Setup() {
    Gold = _resources->Gold();
    Stars = _resources->Star();
    PixelBucks = _resources->PixelBucks();
    Energy = _resources->Energy();
    GameplayEnergy = _resources->GameplayEnergy();
    EnergyGenerator = _energyGenerator;
    GameplayEnergyGenerator = _gameplayEnergyGenerator;
    EnergyReserve = _energyReserve;
    GameplayEnergyReserve = _gameplayEnergyReserve;
    SocialIconsWidget = _container->Create<TansyBrook::SocialIconsWidget>();

    // Comes after the assignments above, since it reads GameplayEnergy and
    // GameplayEnergyGenerator.
    UpdateGameplayEnergyTimer();
    GameplayEnergy->IsFullProperty->OnChange.Subscribe(this, &ResourceBarComponent::UpdateGameplayEnergyTimer);
    GameplayEnergy->IsInfiniteProperty->OnChange.Subscribe(this, &ResourceBarComponent::UpdateGameplayEnergyTimer);
}

// Uses GameplayEnergy without a null check, so Setup must have run first. The scheduled callback
// points at this object and has to go with it.
void ResourceBarComponent::Dispose() {
    GameplayEnergy->IsFullProperty->OnChange.UnsubscribeAll(this);
    GameplayEnergy->IsInfiniteProperty->OnChange.UnsubscribeAll(this);
    _scheduler->RemoveTask(TimerTask);
}

// Only an accepted press moves _lastPressTime. With presses at 10.0, 10.15 and 10.25, the second
// is dropped, and the third passes because it is measured from the first.
bool ResourceBarComponent::AcceptPress() {
    const double now = Time::UnscaledNow();
    if (now - _lastPressTime < ClickThreshold)
        return false;
    _lastPressTime = now;
    return true;
}

// An absent window gives an empty name. The lookup goes by IMainScreen rather than MainScreen, so
// an adventure's screen can be named as the origin too.
std::string ResourceBarComponent::ReferralSource(WindowManager& windows, HistoryWindowManager& history) {
    const Ref<IMainScreen> screen = windows.GetWindow<IMainScreen>();
    const Ref<Window> top = history.GetCurrentWindow();
    return CombinedContextUtilities::CombineContext(screen ? screen->ClassName() : "", top ? top->ClassName() : "",
                                                    "ResourcesBar");
}

void ResourceBarComponent::OnStarsResourceClick() {
    // The counter stays above the explanation when a screen below asks for it.
    if (AcceptPress() && !_windowManager->IsWindowExists<StarsInfoWindow>())
        _windows->GetScreen<StarsInfoWindow>()->Activate();
}

void ResourceBarComponent::OnPixelBucksResourceClick() {
    if (AcceptPress() && !_windowManager->IsWindowExists<PixelBucksInfoWindow>())
        _windows->GetScreen<PixelBucksInfoWindow>()->CreateAndActivateAsync();
}

// AcceptPress is tested first, so a tap while the shop is open still restarts the threshold for
// the other buttons.
void ResourceBarComponent::OnGameplayEnergyResourceClick() {
    if (AcceptPress() && !_gameplayEnergyShop->IsOpen())
        _gameplayEnergyShop->Open(ReferralSource());
}

Task<> ResourceBarComponent::OnSettingsButtonClick() {
    if (!AcceptPress() || std::exchange(_isOpeningSettings, true))
        co_return;
    // Made only after the guard, so a press turned away cannot clear the flag of an opening still
    // under way. It clears the flag on an exception as well.
    const Finally always([this] { _isOpeningSettings = false; });
    co_await _commands->ExecuteAsync<ShowSettingsWindowCommand>();
}

void ResourceBarComponent::OnEnergyResourceClick() {
    if (AcceptPress() && !_energyShop->IsOpen())
        _energyShop->Open(ReferralSource());
}

void ResourceBarComponent::OnGoldResourceClick() {
    if (AcceptPress() && !_bank->IsOpen())
        _bank->Open(ReferralSource());
}

void ResourceBarComponent::UpdateGameplayEnergyTimer() {
    _scheduler->RemoveTask(TimerTask);
    const bool isFull = GameplayEnergy->IsFull();
    const bool isRefilling = !isFull && !GameplayEnergy->IsInfinite();
    // _isTimerShown starts true, so the first call animates only if energy is full or infinite,
    // and later calls only when the state flips. Going from refilling to full plays the hiding
    // once; becoming infinite while full plays nothing.
    if (std::exchange(_isTimerShown, isRefilling) != isRefilling)
        (isRefilling ? GameplayEnergyTimerShowing : GameplayEnergyTimerHiding)->Animate();

    const int now = _time->GetUtcTime();
    const int next = std::min(isFull ? now : GameplayEnergyGenerator->NextGenTime(),
                              GameplayEnergyGenerator->InfiniteEnergyEndTime());
    if (next > now)
        _scheduler->AddTask(TimerTask, next - now, {this, &ResourceBarComponent::UpdateGameplayEnergyTimer});
}

} // namespace TansyBrook
