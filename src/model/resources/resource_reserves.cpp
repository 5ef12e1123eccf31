/*
 * Lowers shown amounts for payments that are decided but not yet made, in two ways.
 * DisplayedResourceReserve keeps a display of its own, recomputed from the resource's whenever
 * either that or the reserved amount changes. ResourceReserve instead writes into the resource's
 * own display amount and remembers how much it took. Neither touches the real amount.
 */
#include "model/resources/resource_reserves.h"

#include <algorithm>

#include "model/resources/resource_data.h"
#include "model/resources/resources_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(DisplayedResourceReserve, Context) {
    ABSTRACT();
    PROPERTY(AmountProperty);
    PROPERTY(CapacityProperty);
    PROPERTY(DisplayAmountProperty);
    PROPERTY(ReservedProperty);
}

DESCRIBE(EnergyReserve, DisplayedResourceReserve) {}

DESCRIBE(GameplayEnergyReserve, DisplayedResourceReserve) {}

void DisplayedResourceReserve::Setup() {
    _data = Watched(*_resources);
    // These share the resource's own property objects, so changes to them show here without a
    // subscription.
    AmountProperty = _data->AmountProperty;
    CapacityProperty = _data->CapacityProperty;
    _data->DisplayAmountProperty->OnChange.Subscribe(this, &DisplayedResourceReserve::Recompute);
    // Gives the first value without waiting for a change.
    Recompute();
}

void DisplayedResourceReserve::Dispose() {
    // There is nothing to unsubscribe from if Setup never ran.
    if (_data)
        _data->DisplayAmountProperty->OnChange.UnsubscribeAll(this);
}

int DisplayedResourceReserve::Amount() const {
    return AmountProperty ? AmountProperty->GetValue() : 0;
}

void DisplayedResourceReserve::SetReserved(int reserved) {
    if (reserved == Reserved())
        return;
    ReservedProperty->SetValue(reserved);
    Recompute();
}

void DisplayedResourceReserve::Recompute() {
    // With 20 displayed and 5 reserved this shows 15.
    if (_data)
        SetDisplayAmount(_data->DisplayAmount() - Reserved());
}

Ref<ResourceData> EnergyReserve::Watched(const ResourcesData& resources) const {
    return resources.Energy();
}

Ref<ResourceData> GameplayEnergyReserve::Watched(const ResourcesData& resources) const {
    return resources.GameplayEnergy();
}

ResourceReserve::ResourceReserve(Ref<ResourceData> resource, int amount) : _resource(std::move(resource)) {
    if (amount != 0)
        Reserve(amount);
}

void ResourceReserve::Reserve(int count) {
    _reserved += count;
    _resource->SetDisplayAmount(_resource->DisplayAmount() - count);
}

void ResourceReserve::Release(int count) {
    // Holding 3, a release of 5 gives back 3, so the display never gains more than was taken.
    const int released = std::min(count, _reserved);
    _reserved -= released;
    _resource->SetDisplayAmount(_resource->DisplayAmount() + released);
}

void ResourceReserve::ReleaseAll() {
    if (_reserved == 0)
        return;
    // The held amount is cleared as it is read, so a second call adds nothing.
    _resource->SetDisplayAmount(_resource->DisplayAmount() + std::exchange(_reserved, 0));
}

} // namespace TansyBrook
