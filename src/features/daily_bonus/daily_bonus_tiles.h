#pragma once

#include <string>

#include "binding/animated_values.h"
#include "binding/linked_context.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CommandExecutor;
class IDailyBonusController;
class IFunnelAnalyticsService;
class IWindowsService;
class LootBoxData;
class LootBoxesController;
class Window;
struct DailyBonusDef;
struct ItemDailyBonusDef;
struct LootboxDailyBonusDef;
struct LuckyPaintingDailyBonusDef;

/// One day's tile of the calendar. Only the current day's tile takes its reward; a tap on any other does nothing.
class DailyBonus : public Context, public virtual IPageContext {
    DESCRIBED(DailyBonus);

public:
    enum class DailyBonusStateType { Completed, CompletedRecently, Current, Future };

    DailyBonus(DailyBonusStateType state, int dayNumber);

    DailyBonusStateType State() const { return static_cast<DailyBonusStateType>(CurrentStateProperty->GetValue()); }
    /// Starts the take of the current day once, then raises OnTakeRewardEvent.
    void OnTakeRewardClick();
    /// True once the day's reward is applied and the day counted; false when the take ended without it.
    virtual Task<bool> WaitUntilRewardAcquired() = 0;
    /// Ends when what the take shows has gone.
    virtual Task<> WaitUntilFinished() = 0;

    /// 1 for the first day.
    const int DayNumber;
    /// A DailyBonusStateType, set once.
    const Ref<Property<int>> CurrentStateProperty = New<Property<int>>();
    const Ref<AnimationTriggerController> ShowingAnimation = New<AnimationTriggerController>(5.0f);
    const Ref<AnimationTriggerController> ActivatingAnimation = New<AnimationTriggerController>(5.0f);
    const Ref<AnimationTriggerController> CompletingAnimation = New<AnimationTriggerController>(5.0f);
    Event<Ref<DailyBonus>> OnTakeRewardEvent;

protected:
    virtual void OnTakeReward() {}

    Inject<IDailyBonusController> _controller;
    Inject<IWindowsService> _windows;

private:
    bool _isTaking = false;
};

/// A day of items: its claim window applies them.
class ItemDailyBonus final : public DailyBonus {
    DESCRIBED(ItemDailyBonus);

public:
    ItemDailyBonus(Ref<ItemDailyBonusDef> def, DailyBonusStateType state, int dayNumber);

    std::string TemplatePath() const override { return "UI/DailyBonusWindow/ItemDailyBonus"; }
    Task<bool> WaitUntilRewardAcquired() override;
    Task<> WaitUntilFinished() override;

    const Ref<ItemDailyBonusDef> Def;
    std::string IconPath;
    std::string TitleKey;
    std::string ItemAmount;

private:
    void OnTakeReward() override;

    Ref<class ItemDailyBonusWindow> _claim;
};

/// A day that opens a loot box.
class LootboxDailyBonus final : public DailyBonus {
    DESCRIBED(LootboxDailyBonus);

public:
    LootboxDailyBonus(Ref<LootboxDailyBonusDef> def, DailyBonusStateType state, int dayNumber);

    std::string TemplatePath() const override { return "UI/DailyBonusWindow/LootboxDailyBonus"; }
    Task<bool> WaitUntilRewardAcquired() override { co_return co_await _acquired.GetTask(); }
    Task<> WaitUntilFinished() override { co_await _finished.GetTask(); }

    const Ref<LootboxDailyBonusDef> Def;

private:
    void Setup() override;
    void OnTakeReward() override;
    Task<> Open();

    Inject<CommandExecutor> _commands;
    Inject<LootBoxesController> _lootBoxes;
    Inject<IFunnelAnalyticsService> _funnel;
    Ref<LootBoxData> _box;
    TaskSource<bool> _acquired;
    TaskSource<> _finished;
};

/// A day of the lucky painting's cards.
class LuckyPaintingDailyBonus final : public DailyBonus {
    DESCRIBED(LuckyPaintingDailyBonus);

public:
    LuckyPaintingDailyBonus(Ref<LuckyPaintingDailyBonusDef> def, DailyBonusStateType state, int dayNumber);

    std::string TemplatePath() const override { return "UI/DailyBonusWindow/LuckyPaintingDailyBonus"; }
    Task<bool> WaitUntilRewardAcquired() override;
    Task<> WaitUntilFinished() override { co_await _finished.GetTask(); }

    const Ref<LuckyPaintingDailyBonusDef> Def;

private:
    void OnTakeReward() override;
    Task<> Play();

    Ref<class LuckyPaintingDailyBonusWindow> _cards;
    TaskSource<> _finished;
};

/// The segment of the progress strip that leads into a day.
class DailyBonusProgressCell final : public Context, public virtual IPageContext {
    DESCRIBED(DailyBonusProgressCell);

public:
    enum class PinState { None, Left, Right };

    /// Throws std::out_of_range for a pin state that is none of the three.
    DailyBonusProgressCell(int dayIndex, bool isLast, bool isInitiallyFilled, PinState pinState);

    std::string TemplatePath() const override { return "UI/DailyBonusWindow/ProgressCell"; }

    /// The 1-based number of the day it leads into.
    const int DayIndex;
    const bool IsLast;
    const bool IsInitiallyFilled;
    /// The day the pin shows; 0 without a pin.
    int PinDayIndex = 0;
    bool HasPin = false;
    /// -1 for the left end, 1 for the right.
    float PinRelativePosition = -1;
    const Ref<AnimationTriggerController> PinShowing = New<AnimationTriggerController>(60.0f);
    const Ref<AnimationTriggerController> FillingAnimation = New<AnimationTriggerController>(60.0f);
};

} // namespace TansyBrook
