/*
 * Holds one ResourceData for each resource type the player can own and offers it in two ways: by
 * type for code, and through variable contexts for bindings. Both lead to the same objects, so a
 * change made through one is seen through the other.
 */
#pragma once

#include <vector>

#include "binding/variable_context.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resource_data.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

// Each entry carries its own type, so the order of the list does not matter when restoring.
struct ResourcesSave {
    std::vector<ResourceSave> Resources;
};

/// All of the player's resources.
class ResourcesData : public Context {
public:
    /// Throws for a type that the player has no amount of.
    Ref<ResourceData> Get(ResourceType type) const { return _resources.At(type); }
    // The named getters go through Get, so they throw as well if called before Setup.
    Ref<ResourceData> Energy() const { return Get(ResourceType::Energy); }
    Ref<ResourceData> Star() const { return Get(ResourceType::Star); }
    Ref<ResourceData> Gold() const { return Get(ResourceType::Gold); }
    Ref<ResourceData> PixelBucks() const { return Get(ResourceType::PixelBucks); }
    Ref<ResourceData> CashbackCoupons() const { return Get(ResourceType::CashbackCoupons); }
    Ref<ResourceData> GameplayEnergy() const { return Get(ResourceType::GameplayEnergy); }

    ResourcesSave Save() const;
    /// Skips entries of unknown types.
    void Restore(const ResourcesSave& save);

    // Created empty with the object and filled once in Setup.
    const Ref<VariableContext<ResourceData>> EnergyVariableContext = New<VariableContext<ResourceData>>();
    const Ref<VariableContext<ResourceData>> StarVariableContext = New<VariableContext<ResourceData>>();
    const Ref<VariableContext<ResourceData>> GoldVariableContext = New<VariableContext<ResourceData>>();
    const Ref<VariableContext<ResourceData>> PixelBucksVariableContext = New<VariableContext<ResourceData>>();
    const Ref<VariableContext<ResourceData>> CashbackCouponsVariableContext = New<VariableContext<ResourceData>>();
    const Ref<VariableContext<ResourceData>> GameplayEnergyVariableContext = New<VariableContext<ResourceData>>();

private:
    void Setup() override;
    Ref<ResourceData> CreateResource(ResourceType type);

    // Filled by CreateResource alone. A type without a call in Setup, such as Picture, has no
    // entry.
    OrderedMap<ResourceType, Ref<ResourceData>> _resources;
};

} // namespace TansyBrook
