#pragma once

#include <optional>
#include <vector>

#include "defs/records/resource_type.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

class ResourceData;
class ResourcesData;

/// Follows the amount and capacity of one of the player's resources. A type the player has none of is logged and
/// leaves it inert.
class ResourceAmountDependentComponent : public Component {
public:
    TansyBrook::ResourceType ResourceType = TansyBrook::ResourceType::Gold;

protected:
    virtual void OnResourceAmountChanged(const Ref<ResourceData>& resource, int amount) = 0;
    virtual void OnResourceCapacityChanged(const Ref<ResourceData>& resource, int capacity);
    void Setup() override;
    void OnDestroy() override;

    Inject<ResourcesData> Resources;
    Ref<ResourceData> Resource;

private:
    void OnAmountChanged();
    void OnCapacityChanged();
};

/// Objects shown from an amount on.
struct AmountDependentItem {
    int AmountLowerLimit = 0;
    std::vector<Weak<SceneObject>> Objects;
};

/// Shows the objects of the item with the highest limit that the amount reaches, and hides the others: a heap that
/// grows with what the player has. Until the amount first changes, and below every limit, it leaves the scene be.
class ResourceAmountGeometrySwitcher final : public ResourceAmountDependentComponent {
public:
    /// False when the item is the one shown already.
    bool Activate(size_t item);
    /// Sorted by limit once set up.
    std::vector<AmountDependentItem> DependencyData;
    std::optional<size_t> ActiveAmountDependentItem() const { return _active; }

private:
    void Setup() override;
    void OnResourceAmountChanged(const Ref<ResourceData>& resource, int amount) override;

    std::optional<size_t> _active;
};

} // namespace TansyBrook
