/*
 * Grants the first drop of a box that fits the reason and learns which pictures came of it by
 * listening to the default collection while the rewards are applied. The open count, the caller's
 * onGranted and the analytics event follow, and the save comes last so that it holds them all.
 */
#include "features/loot_boxes/loot_boxes_controller.h"

#include "analytics/analytics_service.h"
#include "catalogue/collections/levels_collection_data.h"
#include "defs/loot_boxes/loot_boxes_def.h"
#include "features/loot_boxes/loot_box_events.h"
#include "model/rewards/reward_availability.h"
#include "model/rewards/rewards_controller.h"
#include "persistence/game_state_controller.h"
#include "runtime/types/container.h"

namespace TansyBrook {

namespace {

// The order of DropDefs decides: the first drop whose reason is empty or equal and whose
// restriction passes wins, and later ones are not looked at. A null box gives an empty list.
RewardList FindRewards(const Ref<LootBoxData>& box, std::string_view reason) {
    if (!box)
        return {};
    for (const LootBoxDropDef& drop : box->Def->DropDefs) {
        const std::string& required = drop.ResourceChangeReasonRequirement;
        if ((required.empty() || required == reason) && RestrictionDefUtils::IsPasses(drop.Restriction))
            return drop.Rewards;
    }
    return {};
}

} // namespace

LevelList LootBoxesController::Open(const Ref<LootBoxData>& box, const AdditionalOperationInfo& info,
                                    const std::function<void()>& onGranted) {
    const RewardList rewards = FindRewards(box, info.Reason);
    if (rewards.empty())
        return {};

    LevelList dropped;
    {
        auto& inserted = _collections->GetDefaultCollection()->CurrentLevels->OnItemInsert;
        inserted.Subscribe(this, [&dropped](int, const Ref<IContext>& item) {
            if (const Ref<LevelData> level = item.As<LevelData>())
                dropped.push_back(level);
        });
        // The listener writes to the local list, so it must be gone before Open returns, also when
        // Apply throws.
        const Finally stopListening([&] { inserted.UnsubscribeAll(this); });
        _rewards->Apply(rewards, info);
    }
    ++box->OpenCount;
    // Not reached when no drop applies, so the caller's timers and counters then stay as they
    // were.
    if (onGranted)
        onGranted();
    _analytics->SendEvent<LootboxDropEvent>(dropped, info);
    _gameState->Save(false);
    return dropped;
}

bool LootBoxesController::IsRewardAvailable(const Ref<LootBoxData>& box, std::string_view reason) const {
    const RewardList rewards = FindRewards(box, reason);
    return !rewards.empty() && RewardDefExtensions::IsRewardsAvailable(rewards, *_container);
}

void LootBoxesController::Reset() {
    for (const Ref<LootBoxData>& box : _data->LootBoxes)
        box->Reset();
}

void InstallLootBoxes(Container& container) {
    container.Bind<LootBoxesController>();
}

} // namespace TansyBrook
