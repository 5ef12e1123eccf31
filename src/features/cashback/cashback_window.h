#pragma once

#include "binding/collection.h"
#include "binding/context.h"
#include "binding/property.h"
#include "model/cashback/cashback_data.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class ResourcesData;
struct CashbackMilestoneDef;

/// One milestone of the row: its threshold and what it gives, as it gave it once it is reached.
class CashbackMilestoneItem final : public Context {
public:
    enum class State { Default = 0, Current = 1, Completed = 2 };

    CashbackMilestoneItem(Ref<CashbackMilestoneDef> def, State state, CashbackRewardedType rewardedType);

    const Ref<CashbackMilestoneDef> Def;
    const int CouponsAmount;
    /// Pictures, or gold when IsGold.
    int Amount = 0;
    bool IsGold = false;
    /// Pixel bucks beside the main reward; 0 for none.
    int PBAmount = 0;
    const bool IsCompleted;
    const bool IsCurrent;
    const bool IsDefault = false;
    /// Set when the coupons reach the milestone, to play its completion.
    const Ref<Property<bool>> PlayCompletedProperty = New<Property<bool>>();
};

/// The part of the bar that leads to one milestone.
class CashbackProgressItem final : public Context {
public:
    enum class State { Hidden = 0, Filling = 1, Filled = 2 };

    /// Throws for a state that is none of the above.
    CashbackProgressItem(State state, int coupons, float progress);
    void SetContent(int coupons, float progress);

    const Ref<Property<bool>> IsActiveProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsActiveCouponsProperty = New<Property<bool>>();
    const Ref<Property<int>> CouponsProperty = New<Property<int>>();
    /// From 0 to 1.
    const Ref<Property<float>> ProgressProperty = New<Property<float>>();
};

/// Shows the running cashback period and counts the coupons credited since it was last seen, up to the next milestone
/// at most. It pays nothing: the controller reads its result, and shows it again after a milestone or the bank.
class CashbackWindow final : public Window {
    DESCRIBED(CashbackWindow);

public:
    enum class ResultType { Unknown = 0, Closed = 1, ToBank = 2, MilestoneHit = 3 };
    struct Result {
        ResultType Type = ResultType::Unknown;
        /// The count that the last animation reached; 0 until one ran.
        int CouponsProcessed = 0;
        Ref<CashbackMilestoneDef> MilestoneHit;
    };

    CashbackWindow() : Window("Cashback/CashbackWindow", true) {}

    /// Shows the window and counts the new coupons; ends when it has hidden. A show that ends without a button, as by
    /// the back key, reads as closed.
    Task<Result> Show();

    void OnCloseButtonClick() { Answer(ResultType::Closed); }
    void OnBankButtonClick() { Answer(ResultType::ToBank); }

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    const Ref<Property<bool>> FirstMilestoneProperty = New<Property<bool>>();
    /// Counts up while the coupons fill the bar. The data keeps the count from before until the result is stored, so
    /// that a save in the meantime loses no milestone.
    const Ref<Property<int>> CurrentCouponsProperty = New<Property<int>>();
    const Ref<Property<bool>> BlockClicksProperty = New<Property<bool>>();
    const Ref<Collection<CashbackMilestoneItem>> Milestones = New<Collection<CashbackMilestoneItem>>();
    const Ref<Collection<CashbackProgressItem>> ProgressItems = New<Collection<CashbackProgressItem>>();

    static constexpr double PauseSeconds = 0.5;
    static constexpr float FillSeconds = 1.0f;
    static constexpr double CompletionSeconds = 1.0;

private:
    void UpdateUI();
    Task<> TryProcessCoupons();
    void ShowCount(float progress);
    void Answer(ResultType type);

    Inject<CashbackData> _data;
    Inject<ResourcesData> _resources;
    Result _result;
    // The segment being filled, between these two counts.
    int _previous = 0;
    int _next = 0;
    int _nextIndex = 0;
};

} // namespace TansyBrook
