#pragma once

#include <vector>

#include "binding/context.h"
#include "binding/property.h"
#include "runtime/types/inject.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

class GameDef;
struct CashbackDef;
struct CashbackMilestoneDef;

/// What a paid milestone gave.
enum class CashbackRewardedType { Unknown = 0, Pictures = 1, Gold = 2 };

struct CashbackSave {
    bool IsActive = false;
    int EndTimeUtc = 0;
    int CouponsProcessed = 0;
    int CompletedCount = 0;
    std::vector<CashbackRewardedType> RewardedTypes;
};

/// The running cashback period: how many of its coupons have been shown and counted, and which milestones it has paid.
class CashbackData final : public Context {
public:
    /// Sorts the milestones by their amounts and reads the schedules; throws when a date cannot be read.
    void Initialize();
    CashbackSave Save() const;
    void Restore(const CashbackSave& save);

    const Ref<CashbackDef>& Def() const;
    /// The milestone with the most coupons; none without milestones, and then no period starts.
    const Ref<CashbackMilestoneDef>& LastMilestone() const { return _lastMilestone; }

    bool IsActive() const { return IsActiveProperty->GetValue(); }
    void SetIsActive(bool isActive) { IsActiveProperty->SetValue(isActive); }
    int CouponsProcessed() const { return CouponsProcessedProperty->GetValue(); }
    void SetCouponsProcessed(int coupons) { CouponsProcessedProperty->SetValue(coupons); }
    /// UTC Unix seconds.
    int EndTimeUtc() const { return EndTimeUtcProperty->GetValue(); }
    void SetEndTimeUtc(int seconds);
    DateTime EndTime() const { return _endTime; }

    /// Periods ended so far.
    int CompletedCount = 0;
    /// One entry a paid milestone, in the milestones' order.
    std::vector<CashbackRewardedType> RewardedTypes;

    const Ref<Property<bool>> IsActiveProperty = New<Property<bool>>();
    const Ref<Property<int>> CouponsProcessedProperty = New<Property<int>>();
    const Ref<Property<int>> EndTimeUtcProperty = New<Property<int>>();

private:
    Inject<GameDef> _gameDef;
    Ref<CashbackMilestoneDef> _lastMilestone;
    DateTime _endTime = DateTime::UnixEpoch();
};

} // namespace TansyBrook
