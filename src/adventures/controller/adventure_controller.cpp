#include "adventures/controller/adventure_controller.h"

#include "adventures/controller/adventure_level.h"

namespace TansyBrook {

Ref<AdventureData> AdventureController::InitAdventure(const std::string& adventureId) {
    // TODO(adventures): AdventuresData::GetActiveAdventure, else a new AdventureData from AdventuresDef::FirstOrDefault
    // added to the active ones; it becomes current.
    (void)adventureId;
    return nullptr;
}

void AdventureController::CompleteAdventure(const Ref<AdventureData>& adventure) {
    // TODO(adventures): add the definition's id to AdventuresData::CompletedAdventures.
    (void)adventure;
}

void AdventureController::ReleaseAdventureIfNeeded() {
    // TODO(adventures): clear the current adventure when its id is among the completed ones.
}

Ref<AdventureData> AdventureController::CurrentAdventure() const {
    // TODO(adventures): AdventuresData::CurrentAdventure.
    return nullptr;
}

} // namespace TansyBrook
