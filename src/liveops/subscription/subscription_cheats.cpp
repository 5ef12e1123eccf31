#include "liveops/subscription/subscription_cheats.h"

#include "catalogue/rewards/picture_rewards.h"
#include "core/cheats/cheat_menu.h"
#include "core/logging/log.h"
#include "core/operation_info.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/game_def.h"
#include "liveops/subscription/subscription_window.h"
#include "model/rewards/rewards_controller.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr int CollectionLevels = 10;

} // namespace

void AddSubscriptionCheats(CheatList& list) {
    list.Add<AddDynamicCollectionCheat>(CheatSlot::SubscriptionCollection, std::string("Subscription"));
    list.Add<ShowSubscriptionWindowCheat>(CheatSlot::SubscriptionWindow);
}

bool AddDynamicCollectionCheat::IsLocked() const {
    if (!_gameDef->LevelsCollection)
        return true;
    for (const Ref<BaseLevelsCollectionSetDef>& def : _gameDef->LevelsCollection->CollectionsSetsDefs) {
        if (def->Id == _collectionDefId && def->IsTemplate)
            return false;
    }
    return true;
}

void AddDynamicCollectionCheat::Execute() {
    // Given an id that is no album template, the reward would make a second album of a fixed one, or report pictures
    // that no album took; so that tap changes nothing, and says so.
    if (IsLocked()) {
        Log::Warning("[Cheats] There is no album template '" + _collectionDefId + "': no album was added");
        return;
    }
    const auto reward = New<DynamicCollectionRewardDef>();
    reward->CollectionDefId = _collectionDefId;
    reward->SetAmount(CollectionLevels);
    reward->SizeTag = "S";
    _rewards->Apply(reward, AdditionalOperationInfo("Cheat", "Cheats"));
    CheatMenu::Close();
}

void ShowSubscriptionWindowCheat::Execute() {
    Show();
}

Task<> ShowSubscriptionWindowCheat::Show() {
    const Ref<ShowSubscriptionWindowCheat> self = this;
    CheatMenu::Close();
    co_await _windows->GetScreen<SubscriptionWindow>(false, std::string("cheat"))->CreateAndActivateAsync();
}

} // namespace TansyBrook
