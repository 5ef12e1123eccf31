/*
 * Creates the player's resources, and saves and restores them as a flat list of entries keyed by
 * type. Setup must run before anything is read or restored, since Restore only fills resources
 * that already exist.
 */
#include "model/resources/resources_data.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ResourcesSave) {
    FIELD(Resources);
}

DESCRIBE(ResourcesData, Context) {
    PROPERTY(EnergyVariableContext);
    PROPERTY(StarVariableContext);
    PROPERTY(GoldVariableContext);
    PROPERTY(PixelBucksVariableContext);
    PROPERTY(CashbackCouponsVariableContext);
    PROPERTY(GameplayEnergyVariableContext);
}

void ResourcesData::Setup() {
    EnergyVariableContext->SetValue(CreateResource(ResourceType::Energy));
    StarVariableContext->SetValue(CreateResource(ResourceType::Star));
    GoldVariableContext->SetValue(CreateResource(ResourceType::Gold));
    PixelBucksVariableContext->SetValue(CreateResource(ResourceType::PixelBucks));
    CashbackCouponsVariableContext->SetValue(CreateResource(ResourceType::CashbackCoupons));
    // Has no variable context, so it is reached through Get only.
    CreateResource(ResourceType::Dynamite);
    GameplayEnergyVariableContext->SetValue(CreateResource(ResourceType::GameplayEnergy));
}

Ref<ResourceData> ResourcesData::CreateResource(ResourceType type) {
    // The map and the variable context end up with the same object.
    return _resources.Add(type, New<ResourceData>(type));
}

ResourcesSave ResourcesData::Save() const {
    ResourcesSave save;
    for (const auto& [type, resource] : _resources)
        save.Resources.push_back(resource->Save());
    return save;
}

// Resources absent from the save keep their present amount, such as the start amount given by
// ResourcesController. Existing objects are updated in place, so references to them stay valid.
void ResourcesData::Restore(const ResourcesSave& save) {
    for (const ResourceSave& entry : save.Resources) {
        if (const Ref<ResourceData> resource = _resources.GetOr(entry.Type))
            resource->Restore(entry);
    }
}

} // namespace TansyBrook
