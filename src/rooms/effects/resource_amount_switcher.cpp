/*
 * Turns changes of one resource's amount into which scene objects are visible. The base component
 * finds the resource in Setup, subscribes to its amount and capacity, and passes each change to a
 * virtual handler together with the current number. The switcher sorts its items by limit in its
 * own Setup, picks one on each change of amount and toggles the objects in Activate.
 */
#include "rooms/effects/resource_amount_switcher.h"

#include <algorithm>

#include "core/logging/log.h"
#include "model/resources/resources_data.h"
#include "runtime/types/registry.h"

#include "runtime/types/describe.h"
#include <fmt/format.h>

namespace TansyBrook {

DESCRIBE(ResourceAmountDependentComponent, Component) {
    ABSTRACT();
    FIELD(ResourceType);
}
DESCRIBE(AmountDependentItem) {
    FIELD(AmountLowerLimit);
    FIELD(Objects);
}
DESCRIBE(ResourceAmountGeometrySwitcher, ResourceAmountDependentComponent) {
    FIELD(DependencyData);
}

// Empty rather than pure, so that a component interested in the amount alone need not override it.
void ResourceAmountDependentComponent::OnResourceCapacityChanged(const Ref<ResourceData>&, int) {}

void ResourceAmountDependentComponent::Setup() {
    // A lookup that throws and one that gives null both end in the single check below.
    try {
        Resource = Resources->Get(ResourceType);
    } catch (const std::exception&) {
        Resource = nullptr;
    }
    if (!Resource) {
        Log::Error(fmt::format("Failed to find resource '{}'", EnumName(ResourceType)));
        return;
    }
    Resource->AmountProperty->OnChange.Subscribe(this, &ResourceAmountDependentComponent::OnAmountChanged);
    Resource->CapacityProperty->OnChange.Subscribe(this, &ResourceAmountDependentComponent::OnCapacityChanged);
}

void ResourceAmountDependentComponent::OnDestroy() {
    // No resource means that Setup subscribed to nothing.
    if (!Resource)
        return;
    Resource->AmountProperty->OnChange.Unsubscribe(this, &ResourceAmountDependentComponent::OnAmountChanged);
    Resource->CapacityProperty->OnChange.Unsubscribe(this, &ResourceAmountDependentComponent::OnCapacityChanged);
}

void ResourceAmountDependentComponent::OnAmountChanged() {
    OnResourceAmountChanged(Resource, Resource->Amount());
}

void ResourceAmountDependentComponent::OnCapacityChanged() {
    OnResourceCapacityChanged(Resource, Resource->Capacity());
}

void ResourceAmountGeometrySwitcher::Setup() {
    ResourceAmountDependentComponent::Setup();
    // The search from the end relies on ascending limits. Items with equal limits keep their
    // written order, so the last written of them is the one chosen. Indices given to Activate
    // count in this sorted order.
    std::ranges::stable_sort(DependencyData, {}, &AmountDependentItem::AmountLowerLimit);
}

bool ResourceAmountGeometrySwitcher::Activate(size_t item) {
    if (_active == item)
        return false;
    // Hiding comes before showing, so an object listed in both the old and the new item ends up
    // active. The index must be below the size of the list.
    for (size_t i = 0; i < DependencyData.size(); ++i)
        if (i != item)
            for (const Weak<SceneObject>& node : DependencyData[i].Objects)
                if (node)
                    node->SetActive(false);
    for (const Weak<SceneObject>& node : DependencyData[item].Objects)
        if (node)
            node->SetActive(true);
    _active = item;
    return true;
}

void ResourceAmountGeometrySwitcher::OnResourceAmountChanged(const Ref<ResourceData>&, int amount) {
    // The decrement sits in the test, so the unsigned index does not wrap inside the body and an
    // empty list is skipped. With limits 0, 10 and 50 and an amount of 30, 50 is too high and 10
    // matches, which activates index 1.
    for (size_t i = DependencyData.size(); i-- > 0;)
        if (DependencyData[i].AmountLowerLimit <= amount) {
            Activate(i);
            return;
        }
}

} // namespace TansyBrook
