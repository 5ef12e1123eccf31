#pragma once

#include "binding/animated_values.h"
#include "binding/collection.h"
#include "features/daily_bonus/daily_bonus_tiles.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CommandExecutor;
class DailyBonusesData;
class IGameStateController;
class INotificationService;
class RewardsController;

/// The full-screen calendar: a tile a day, the strip between them, and the take of the current day. A take hides it,
/// and destroys it at the end, so that the states shown are always those of the moment it opened.
class DailyBonusesWindow final : public Window {
    DESCRIBED(DailyBonusesWindow);

public:
    DailyBonusesWindow() : Window("UI/DailyBonusWindow/DailyBonusWindow") {}

    /// Scrolls back to the current day, unless the view is still moving.
    void OnRecenterClick();
    void FocusOnCurrent(bool immediately);

    const Ref<Collection<DailyBonus>> Bonuses = New<Collection<DailyBonus>>();
    const Ref<Collection<DailyBonusProgressCell>> ProgressCells = New<Collection<DailyBonusProgressCell>>();
    const Ref<Property<Weak<SceneObject>>> FocusedBonusProperty = New<Property<Weak<SceneObject>>>();
    const Ref<Property<bool>> FocusImmediatelyProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsScrollingProperty = New<Property<bool>>();
    /// The current day is the last one.
    bool IsRightMascotVisible = false;
    const Ref<AnimationTriggerController> ProgressShowing = New<AnimationTriggerController>(5.0f);
    const Ref<AnimationTriggerController> RightMascotShowing = New<AnimationTriggerController>(5.0f);
    const Ref<AnimationTriggerController> TitleShowing = New<AnimationTriggerController>(5.0f);

private:
    void Setup() override;
    void OnActiveChanged(bool isActive) override;
    void Build();
    Task<> Open();
    void OnTakeReward(const Ref<DailyBonus>& tile);
    Task<> Take(Ref<DailyBonus> tile);

    Inject<Container> _container;
    Inject<DailyBonusesData> _data;
    Inject<IDailyBonusController> _controller;
    Inject<IFunnelAnalyticsService> _funnel;
    Inject<INotificationService> _notifications;
    bool _isBuilt = false;
    int _taken = 0;
};

/// The claim of an item day. Its claim applies the items, counts the day and saves; closed unclaimed, it gives
/// nothing and the day stays to take.
class ItemDailyBonusWindow final : public Window {
    DESCRIBED(ItemDailyBonusWindow);

public:
    explicit ItemDailyBonusWindow(Ref<ItemDailyBonusDef> def);

    /// True once the claim is applied; false when the window went without a claim.
    Task<bool> WaitForAcquisition() { co_return co_await _acquired.GetTask(); }
    /// Ends once the claimed items have flown to their places, or at once when the window went without a claim.
    Task<> WaitUntilPresented() { co_await _presented.GetTask(); }
    Task<> OnClaimClick();
    void Dispose() override;

    std::string IconPath;
    std::string ItemName;
    std::string ItemAmount;

private:
    Inject<CommandExecutor> _commands;
    Inject<IGameStateController> _state;
    Inject<RewardsController> _rewards;
    Inject<IDailyBonusController> _controller;
    Ref<ItemDailyBonusDef> _def;
    TaskSource<bool> _acquired;
    TaskSource<> _presented;
    bool _isClaiming = false;
};

} // namespace TansyBrook
