#pragma once

#include <string>

#include "binding/context.h"
#include "binding/property.h"
#include "core/operation_info.h"
#include "defs/records/resource_type.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IAnalyticsService;

struct ResourceSave {
    ResourceType Type{};
    int Amount = 0;
    bool IsInfinite = false;
};

/// One currency or counter. Screens show the display values, which follow the real ones except while an effect holds
/// them back for icons in flight.
class ResourceData : public Context {
public:
    /// Every gain and spend of any resource: its name in analytics, the signed change, and why.
    static Event<std::string, int, AdditionalOperationInfo>& OnResourceChangedEvent();
    /// A resource became full (true) or ran out (false).
    static Event<ResourceType, bool, AdditionalOperationInfo>& OnResourceBoundsEvent();

    explicit ResourceData(ResourceType type);

    /// Returns the part that did not fit. Throws for a negative value.
    int Add(int value, bool overCapacity, const AdditionalOperationInfo& info);
    /// Costs nothing while infinite. Throws for a negative value and for more than there is.
    void Spend(int value, const AdditionalOperationInfo& info);
    /// Tops the amount up to `required`, whatever the capacity.
    void Charge(int required, const AdditionalOperationInfo& info);
    bool HasEnough(int value) const { return IsInfinite() || Amount() >= value; }
    /// `seconds` is the length of the infinite span, for analytics.
    void SetInfinite(bool value, int seconds, const AdditionalOperationInfo& info);

    /// Negative is unlimited. IsFull and IsLow follow at the next change of the amount.
    void SetCapacity(int capacity);
    /// Throws for an unlimited resource.
    void AddCapacity(int change);

    void ResetDisplayAmount() { SetDisplayAmount(Amount()); }
    void ResetDisplayInfinite() { SetDisplayInfinite(IsInfinite() ? 1 : 0); }
    void Reset();

    ResourceSave Save() const { return {Type(), Amount(), IsInfinite()}; }
    void Restore(const ResourceSave& save);
    std::string ToString() const override;

    ResourceType Type() const { return static_cast<ResourceType>(TypeProperty->GetValue()); }
    int Amount() const { return AmountProperty->GetValue(); }
    /// Updates the flags and the display amount, but raises neither event.
    void SetAmount(int amount);
    int DisplayAmount() const { return DisplayAmountProperty->GetValue(); }
    void SetDisplayAmount(int amount) { DisplayAmountProperty->SetValue(amount); }
    int Capacity() const { return CapacityProperty->GetValue(); }
    bool IsLimited() const { return IsLimitedProperty->GetValue(); }
    bool IsFull() const { return IsFullProperty->GetValue(); }
    /// At most a third of the capacity.
    bool IsLow() const { return IsLowProperty->GetValue(); }
    bool IsAvailable() const { return IsAvailableProperty->GetValue(); }
    void SetIsAvailable(bool available) { IsAvailableProperty->SetValue(available); }
    bool IsInfinite() const { return IsInfiniteProperty->GetValue(); }
    bool IsFinite() const { return IsFiniteProperty->GetValue(); }
    /// 1 or 0.
    int DisplayInfinite() const { return DisplayInfiniteProperty->GetValue(); }
    void SetDisplayInfinite(int infinite) { DisplayInfiniteProperty->SetValue(infinite); }
    /// A locked resource ignores plain rewards.
    bool IsLocked() const { return IsLockedProperty->GetValue(); }
    void SetIsLocked(bool locked) { IsLockedProperty->SetValue(locked); }

    const Ref<Property<int>> TypeProperty = New<Property<int>>();
    const Ref<Property<int>> AmountProperty = New<Property<int>>();
    const Ref<Property<int>> DisplayAmountProperty = New<Property<int>>();
    const Ref<Property<int>> CapacityProperty = New<Property<int>>(-1);
    const Ref<Property<bool>> IsLimitedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsFullProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsAvailableProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsInfiniteProperty = New<Property<bool>>();
    const Ref<Property<int>> DisplayInfiniteProperty = New<Property<int>>();
    const Ref<Property<bool>> IsFiniteProperty = New<Property<bool>>(true);
    const Ref<Property<bool>> IsLowProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsLockedProperty = New<Property<bool>>();

private:
    void SetIsInfinite(bool infinite);
    bool IsAtCapacity() const { return IsLimited() && Amount() >= Capacity(); }
    void RaiseChanged(int change, const AdditionalOperationInfo& info) const;

    LazyInject<IAnalyticsService> _analytics;
};

} // namespace TansyBrook
