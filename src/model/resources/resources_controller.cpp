/*
 * Carries the resource definitions over to the player's resources; both methods throw for a
 * defined type that the player's data does not hold.
 */
#include "model/resources/resources_controller.h"

#include "defs/game_def.h"
#include "defs/records/resource_def.h"
#include "model/resources/resources_data.h"

namespace TansyBrook {

void ResourcesController::Initialize() {
    const AdditionalOperationInfo info(ResourceChangeReasons::Initialization, "Initialization");
    for (const Ref<ResourceDef>& def : _gameDef->Resources->Resources) {
        const Ref<ResourceData> resource = _resources->Get(def->Type);
        // Zero or less leaves the capacity untouched, which is unlimited for a new resource.
        if (const int capacity = def->Capacity; capacity > 0)
            resource->SetCapacity(capacity);
        // Comes after the capacity, which cuts the start amount.
        resource->Add(def->StartAmount, false, info);
    }
}

void ResourcesController::UpdateAvailability() {
    for (const Ref<ResourceDef>& def : _gameDef->Resources->Resources)
        _resources->Get(def->Type)->SetIsAvailable(RestrictionDefUtils::IsPasses(def->Restriction));
}

} // namespace TansyBrook
