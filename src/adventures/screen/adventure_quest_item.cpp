/*
 * Presents one quest to the views and pays out its reward. The item copies the quest's fixed
 * texts, shares some of its properties and derives others in Update, which runs at setup and again
 * whenever the quest's viewed flag or state changes. OnTakeReward hands the reward to the rewards
 * controller, starts the drops as mere decoration and marks the reward as taken in the quest
 * itself. Setup subscribes to the quest's data, so Dispose has to run when the item is let go.
 */
#include "adventures/screen/adventure_quest_item.h"

#include "adventures/items/reward_drop_effects.h"
#include "adventures/screen/objective_item.h"
#include "adventures/screen/quest_windows.h"
#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventures_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/flow/resource_moving_effect.h"
#include "ui/flow/tween_target.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(AdventureQuestItem, Context) {
    PROPERTY(QuestData);
    PROPERTY(Objectives);
    PROPERTY(Icon);
    PROPERTY(Name);
    PROPERTY(TweenId);
    PROPERTY(IsViewedProperty);
    PROPERTY(IsRewardTakenProperty);
    PROPERTY(IsCompletedProperty);
    PROPERTY(CanTakeRewardProperty);
    COMMAND(OnClick);
    COMMAND(OnTakeReward);
}

DESCRIBE(AdventureQuestItemFactory) {}

namespace {

/// While a window covers the adventure screen its home button is away; the drops then fly to the corner it stands in,
/// as the meta game's flights fly to their counter's corner.
ResourceFlowTarget HomeButtonOrItsCorner() {
    if (TweenTarget::Get(AdventureQuestItem::HomeButtonPath))
        return AdventureQuestItem::HomeButtonPath;
    return ScreenPosition::BottomLeft;
}

} // namespace

// Starts the drops of all resources first and waits for them together, so they fly side by side. A
// reward without resources leaves the list empty and nothing flies.
Task<> DropQuestReward(Ref<ResourceRewardDropEffectsFactory> effects, Ref<RewardDef> reward, ResourceFlowTarget from) {
    // A quest item scrolled away or gone with its list leaves the drops to start from the middle.
    if (!from.IsValid())
        from = ScreenPosition::Center;
    std::vector<Task<>> drops;
    // A reward may bundle several others; each one inside is looked at singly.
    for (const Ref<RewardDef>& single : RewardDefUtils::Unpack(reward)) {
        const auto resource = single.As<ResourceRewardDef>();
        if (!resource)
            continue;
        const Ref<ResourceRewardDropEffect> effect = effects->Create(resource->ResourceType, resource->Icon);
        // The target is looked up anew for each drop, at the moment it starts.
        drops.push_back(effect->PlayAsync(nullptr, from, HomeButtonOrItsCorner()));
    }
    co_await WhenAll(drops);
}

// QuestData is declared before the other members and so is initialised first; they read from it,
// not from the parameter, which has been moved from. The viewed and taken properties are the
// quest's own objects, so a change in the quest shows here without Update.
AdventureQuestItem::AdventureQuestItem(Ref<AdventureQuestData> quest)
    : QuestData(std::move(quest)),
      Icon(QuestData->Def->Icon),
      Name(QuestData->Def->Name),
      TweenId("QuestItem/" + QuestData->Def->Id),
      IsViewedProperty(QuestData->IsViewedProperty),
      IsRewardTakenProperty(QuestData->IsRewardTakenProperty) {}

void AdventureQuestItem::Setup() {
    Context::Setup();
    for (const Ref<ObjectiveData>& objective : *QuestData->Objectives)
        Objectives->Add(_objectives->Create(objective));
    QuestData->IsViewedProperty->OnChange.Subscribe(this, &AdventureQuestItem::Update);
    QuestData->StateProperty->OnChange.Subscribe(this, &AdventureQuestItem::Update);
    // The subscriptions report only later changes, so the first values are worked out here.
    Update();
}

// The quest's data can outlive this item, and its events would otherwise go on calling Update on a
// disposed one.
void AdventureQuestItem::Dispose() {
    QuestData->IsViewedProperty->OnChange.UnsubscribeAll(this);
    QuestData->StateProperty->OnChange.UnsubscribeAll(this);
    Context::Dispose();
}

void AdventureQuestItem::Update() {
    const AdventureQuestState state = QuestData->State();
    CanTakeRewardProperty->SetValue(!QuestData->IsViewed() && state != AdventureQuestState::Completed);
    // New gives false; Pending, when the end cutscene may still be to come, already gives true.
    IsCompletedProperty->SetValue(state != AdventureQuestState::New);
}

void AdventureQuestItem::OnClick() {
    _windows->GetScreen<QuestWindow>(QuestData)->Activate();
    Clicked.Raise(this);
}

void AdventureQuestItem::OnTakeReward() {
    // A quest pays its reward once, and only when it is done.
    if (QuestData->State() != AdventureQuestState::Completed || QuestData->IsRewardTaken())
        return;
    if (const Ref<RewardDef> reward = QuestData->Def->Reward) {
        // The resources are credited here, before anything flies, so the payout does not depend on
        // the drops.
        _rewards->Apply(reward, AdditionalOperationInfo(ResourceChangeReasons::Adventure, {}));
        // Not awaited: the reward is marked as taken while the drops are still in the air. TweenId
        // names this item's view as their starting place.
        DropQuestReward(_dropEffects.Get(), reward, TweenId);
    }
    // Also set for a quest that has no reward, so a later call stops at the check above.
    QuestData->SetIsRewardTaken(true);
}

Ref<AdventureQuestItem> AdventureQuestItemFactory::Create(const Ref<AdventureQuestData>& quest) {
    return _container->Create<AdventureQuestItem>(quest);
}

} // namespace TansyBrook
