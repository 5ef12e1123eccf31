// Amounts held back from what the counters show between the moment a payment is decided and the moment it is made:
// while the hedgehog walks to an obstacle the energy bar already shows the energy it will burn.
#pragma once

#include "binding/context.h"
#include "binding/property.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ResourceData;
class ResourcesData;

/// What a resource bar shows of one resource: its displayed amount less what is reserved. Callers reserve by adding
/// to Reserved and release by taking the same amount off again.
class DisplayedResourceReserve : public Context {
public:
    int Amount() const;
    /// Written directly until the next recomputation.
    int DisplayAmount() const { return DisplayAmountProperty->GetValue(); }
    void SetDisplayAmount(int amount) { DisplayAmountProperty->SetValue(amount); }
    int Reserved() const { return ReservedProperty->GetValue(); }
    /// Recomputes the display only when the value changes.
    void SetReserved(int reserved);

    /// Stops following the resource's displayed amount.
    void Dispose() override;

    /// The resource's own.
    Ref<Property<int>> AmountProperty;
    /// The resource's own.
    Ref<Property<int>> CapacityProperty;
    const Ref<Property<int>> DisplayAmountProperty = New<Property<int>>();
    const Ref<Property<int>> ReservedProperty = New<Property<int>>();

protected:
    /// The resource that the reserve watches.
    virtual Ref<ResourceData> Watched(const ResourcesData& resources) const = 0;

    void Setup() override;

private:
    void Recompute();

    Inject<ResourcesData> _resources;
    Ref<ResourceData> _data;
};

/// The adventure's energy, spent on obstacles.
class EnergyReserve final : public DisplayedResourceReserve {
protected:
    Ref<ResourceData> Watched(const ResourcesData& resources) const override;
};

/// The painting's energy. Nothing reserves it yet, so it shows what the resource shows.
class GameplayEnergyReserve final : public DisplayedResourceReserve {
protected:
    Ref<ResourceData> Watched(const ResourcesData& resources) const override;
};

/// Lowers the shown amount of any resource by what it holds, until released or disposed.
class ResourceReserve final : public virtual Object {
public:
    /// A non-zero amount is reserved at once.
    ResourceReserve(Ref<ResourceData> resource, int amount);

    void Reserve(int count);
    /// Gives back at most what is held.
    void Release(int count);
    void ReleaseAll();
    /// Forgets what is held without touching the display, once the resource itself has changed by it.
    void Reset() { _reserved = 0; }
    int Reserved() const { return _reserved; }

    void Dispose() override { ReleaseAll(); }

private:
    Ref<ResourceData> _resource;
    int _reserved = 0;
};

} // namespace TansyBrook
