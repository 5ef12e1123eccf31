/*
 * Keeps one resource's amount, capacity and infinite state in bindable properties, and reports its
 * gains and spends. Add and Spend check their input, write through SetAmount, which refreshes the
 * derived flags and the display, and only then raise the events, so handlers read the new amount.
 * The events are shared by all resources. Restore and direct SetAmount calls change the state
 * without raising them.
 */
#include "model/resources/resource_data.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "analytics/events/resource_events.h"
#include "core/logging/log.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

// Slightly under a third: with a capacity of 30 the limit is 9.99, so 9 is low and 10 is not.
constexpr double LowShare = 0.333;
constexpr char InfiniteEnergyName[] = "EnergyPictureUnlim";

struct ResourceEvents {
    Event<std::string, int, AdditionalOperationInfo> Changed;
    Event<ResourceType, bool, AdditionalOperationInfo> Bounds;
};

// Zero is accepted. A negative value would turn a gain into a spend, or a spend into a gain.
void RequireNotNegative(int value) {
    if (value < 0)
        throw std::invalid_argument("Value must be positive");
}

} // namespace

DESCRIBE(ResourceSave) {
    FIELD(Type);
    FIELD(Amount);
    FIELD(IsInfinite);
}

DESCRIBE(ResourceData, Context) {
    PROPERTY(TypeProperty);
    PROPERTY(AmountProperty);
    PROPERTY(DisplayAmountProperty);
    PROPERTY(CapacityProperty);
    PROPERTY(IsLimitedProperty);
    PROPERTY(IsFullProperty);
    PROPERTY(IsAvailableProperty);
    PROPERTY(IsInfiniteProperty);
    PROPERTY(DisplayInfiniteProperty);
    PROPERTY(IsFiniteProperty);
    PROPERTY(IsLowProperty);
    PROPERTY(IsLockedProperty);
}

Event<std::string, int, AdditionalOperationInfo>& ResourceData::OnResourceChangedEvent() {
    return GameLocal<ResourceEvents>().Changed;
}

Event<ResourceType, bool, AdditionalOperationInfo>& ResourceData::OnResourceBoundsEvent() {
    return GameLocal<ResourceEvents>().Bounds;
}

ResourceData::ResourceData(ResourceType type) {
    TypeProperty->SetValue(static_cast<int>(type));
}

// With 28 of 30, adding 5 stores 30, reports +2 and returns 3. With overCapacity it stores 33 and
// returns 0.
int ResourceData::Add(int value, bool overCapacity, const AdditionalOperationInfo& info) {
    RequireNotNegative(value);
    // A full resource takes nothing and raises no event; the whole value goes back to the caller.
    // This also keeps an amount already above capacity from being cut down by the clamp below.
    if (IsAtCapacity() && !overCapacity)
        return value;

    const int old = Amount();
    // The sum stops at the integer limit instead of overflowing, and what is lost there counts as
    // not fitting.
    const int sum = SaturatingAdd(old, value);
    const int amount = IsLimited() && !overCapacity ? std::min(sum, Capacity()) : sum;
    SetAmount(amount);
    Log::Guard([&] {
        RaiseChanged(amount - old, info);
        if (IsAtCapacity())
            OnResourceBoundsEvent().Raise(Type(), true, info);
    });
    return value - (amount - old);
}

void ResourceData::Spend(int value, const AdditionalOperationInfo& info) {
    RequireNotNegative(value);
    if (!HasEnough(value))
        throw std::runtime_error("Not enough amount");

    // Only this type gets its context replaced, so that its reports tell free spending from paid.
    const bool isGameplayEnergy = Type() == ResourceType::GameplayEnergy;
    const AdditionalOperationInfo reported =
        isGameplayEnergy ? info.ChangeContext(IsInfinite() ? "unlim_mode" : "ordinary_mode") : info;
    // The amount stays as it is, yet the spend is still reported at its full value.
    if (IsInfinite()) {
        Log::Guard([&] { RaiseChanged(-value, reported); });
        return;
    }

    const int old = Amount();
    const int amount = old - value;
    SetAmount(amount);
    Log::Guard([&] {
        // Sent only when this spend crosses the threshold: 31 to 29 sends it, 29 to 27 does not. A
        // spend from 40 to 3 sends both this and the next one.
        if (isGameplayEnergy && old >= 30 && amount < 30)
            _analytics->SendEvent<EnergyMetaEvent>(EnergyMetaStatus::less_than_30);
        if (isGameplayEnergy && old >= 5 && amount < 5)
            _analytics->SendEvent<EnergyMetaEvent>(EnergyMetaStatus::less_than_5);
        RaiseChanged(-value, reported);
        if (amount <= 0)
            OnResourceBoundsEvent().Raise(Type(), false, reported);
    });
}

// With 3 held and 10 required, 7 are added. The difference is taken in 64 bits, since a negative
// amount could overflow an int.
void ResourceData::Charge(int required, const AdditionalOperationInfo& info) {
    if (Amount() < required)
        Add(SaturatingCast<int>(int64_t{required} - Amount()), true, info);
}

void ResourceData::SetInfinite(bool value, int seconds, const AdditionalOperationInfo& info) {
    // Setting the same state again reports nothing, so extending a running span sends no second
    // event.
    if (value == IsInfinite())
        return;
    SetIsInfinite(value);
    // The flag is already set for other types too; they only miss the analytics report.
    if (Type() != ResourceType::GameplayEnergy) {
        Log::Error("Unknow infinite resource " + EnumName(Type()), LogMessageImportance::Low);
        return;
    }
    // Reported in whole minutes, so 90 seconds count as 1.
    if (value)
        _analytics->SendEvent<ResourceReceivedEvent>(InfiniteEnergyName, seconds / 60, info);
    else
        _analytics->SendEvent<ResourceSpendEvent>(InfiniteEnergyName, seconds / 60, info);
}

void ResourceData::SetCapacity(int capacity) {
    CapacityProperty->SetValue(capacity);
    // Zero is a real limit; only negative values mean unlimited.
    IsLimitedProperty->SetValue(capacity >= 0);
}

void ResourceData::AddCapacity(int change) {
    if (!IsLimited())
        throw std::logic_error("Resource must be limited");
    CapacityProperty->SetValue(SaturatingAdd(Capacity(), change));
}

void ResourceData::Reset() {
    ResetDisplayAmount();
    ResetDisplayInfinite();
}

// Capacity is not part of the save, so it must be set beforehand for the full and low flags to
// come out right.
void ResourceData::Restore(const ResourceSave& save) {
    TypeProperty->SetValue(static_cast<int>(save.Type));
    SetAmount(save.Amount);
    SetIsInfinite(save.IsInfinite);
}

std::string ResourceData::ToString() const {
    return fmt::format("[Type={}, Amount={}, Capacity={}, Infinite={}]", EnumName(Type()), Amount(), Capacity(),
                       IsInfinite() ? "True" : "False");
}

void ResourceData::SetAmount(int amount) {
    // The amount goes first, because both flags below are worked out from it.
    AmountProperty->SetValue(amount);
    IsFullProperty->SetValue(IsAtCapacity());
    IsLowProperty->SetValue(IsLimited() && Amount() <= Capacity() * LowShare);
    // This overwrites whatever a reserve had taken off the display.
    ResetDisplayAmount();
}

void ResourceData::SetIsInfinite(bool infinite) {
    IsInfiniteProperty->SetValue(infinite);
    IsFiniteProperty->SetValue(!infinite);
    ResetDisplayInfinite();
}

void ResourceData::RaiseChanged(int change, const AdditionalOperationInfo& info) const {
    const std::string name = Type() == ResourceType::GameplayEnergy ? "EnergyPicture" : EnumName(Type());
    OnResourceChangedEvent().Raise(name, change, info);
}

} // namespace TansyBrook
