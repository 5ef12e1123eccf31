/*
 * Runs three windows over the adventure's model: a list of quests, a single quest with its reward,
 * and a quest object with its action. Each fills its collections in Setup and lets the template
 * follow the bound properties. The list and the quest window meet in the quest data: taking a
 * reward sets the quest's reward flag, and the list, subscribed to that flag for each quest it
 * shows, drops the quest. Handlers placed on quest data must be taken off again, because that data
 * is shared and can outlive a window.
 */
#include "adventures/screen/quest_windows.h"

#include "adventures/interactions/interaction_objects.h"
#include "adventures/items/reward_drop_effects.h"
#include "adventures/screen/adventure_quest_item.h"
#include "adventures/screen/objective_item.h"
#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventures_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "rewards/reward_item.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/flow/resource_flow_target.h"

namespace TansyBrook {

namespace {

/// Open, or finished with a reward that waits.
bool IsToBeListed(const AdventureQuestData& quest) {
    // A completed quest without a reward fails both tests, so it goes when the list is next
    // updated.
    if (quest.State() != AdventureQuestState::Completed && quest.HaveObjectives())
        return true;
    return quest.HaveReward() && !quest.IsRewardTaken();
}

} // namespace

DESCRIBE(QuestsWindow, Window) {
    PROPERTY(Quests);
    PROPERTY(CurrentItemProperty);
    PROPERTY(CurrentQuestNameProperty);
    PROPERTY(ScrollQuestItemProperty);
    PROPERTY(ScrollImmediatelyProperty);
    COMMAND(Close);
    COMMAND(OnClose);
}

DESCRIBE(QuestWindow, Window) {
    PROPERTY(Quest);
    PROPERTY(Objectives);
    PROPERTY(Reward);
    PROPERTY(Icon);
    PROPERTY(Name);
    PROPERTY(Description);
    PROPERTY(IsRewardTakenProperty);
    PROPERTY(ShowRewardButtonProperty);
    COMMAND(OnTakeReward);
    COMMAND(Close);
    COMMAND(OnClose);
}

DESCRIBE(QuestObjectWindow, Window) {
    PROPERTY(Objectives);
    PROPERTY(Icon);
    PROPERTY(Name);
    PROPERTY(ActionName);
    PROPERTY(Description);
    PROPERTY(IsObjectivesCompletedProperty);
    COMMAND(OnActivate);
    COMMAND(Close);
    COMMAND(OnClose);
}

void QuestsWindow::Setup() {
    Window::Setup();
    CurrentItemProperty->OnChange.Subscribe(this, &QuestsWindow::OnCurrentItemChanged);
    UpdateQuestsList();
}

// The list does not listen to a quest's state, so a quest that opened or finished meanwhile is
// picked up when the window becomes active again.
void QuestsWindow::OnActiveChanged(bool isActive) {
    if (isActive)
        UpdateQuestsList();
}

void QuestsWindow::UpdateQuestsList() {
    for (const Ref<AdventureQuestData>& quest : *_adventure->Quests) {
        const Ref<AdventureQuestItem> item = FindItem(quest);
        const bool toBeListed = IsToBeListed(*quest);
        if (!item && toBeListed) {
            const Ref<AdventureQuestItem> made = _items->Create(quest);
            made->Clicked.Subscribe(this, &QuestsWindow::OnItemClicked);
            // FindItem has just ruled out an item for this quest, so a listed quest carries one
            // such subscription, which Unlist removes.
            quest->IsRewardTakenProperty->OnChange.Subscribe(this, &QuestsWindow::UpdateQuestsList);
            // Completed quests go to the front one by one and so end up in reverse order: A
            // completed, B open and C completed, met with an empty list, give C, A, B. A quest
            // that completes while listed is not moved.
            if (quest->State() == AdventureQuestState::Completed)
                Quests->Insert(0, made);
            else
                Quests->Add(made);
        } else if (item && !toBeListed) {
            Unlist(item);
            Quests->Remove(item);
        }
    }
}

Ref<AdventureQuestItem> QuestsWindow::FindItem(const Ref<AdventureQuestData>& quest) const {
    for (const Ref<AdventureQuestItem>& item : *Quests)
        if (item->QuestData == quest)
            return item;
    return nullptr;
}

void QuestsWindow::ShowQuest(const std::string& questId) {
    for (const Ref<AdventureQuestItem>& item : *Quests) {
        if (item->QuestData->Def->Id != questId)
            continue;
        // The mode goes first, so that a reader woken by the new target already finds it right.
        ScrollImmediatelyProperty->SetValue(false);
        ScrollQuestItemProperty->SetValue(item->SceneObject());
        return;
    }
}

// Leaves Quests untouched, so Dispose can call it while walking the list; the caller takes the
// item out afterwards.
void QuestsWindow::Unlist(const Ref<AdventureQuestItem>& item) {
    item->Clicked.UnsubscribeAll(this);
    item->QuestData->IsRewardTakenProperty->OnChange.UnsubscribeAll(this);
    item->Dispose();
}

// Puts scrolling back to gliding after a click has asked for an immediate jump. When no item
// matches the middle one, the last quest name stays.
void QuestsWindow::OnCurrentItemChanged() {
    ScrollImmediatelyProperty->SetValue(false);
    const Weak<SceneObject> current = CurrentItemProperty->GetValue();
    for (const Ref<AdventureQuestItem>& item : *Quests) {
        if (item->SceneObject() == current) {
            CurrentQuestNameProperty->SetValue(item->Name);
            return;
        }
    }
}

void QuestsWindow::OnItemClicked(Ref<AdventureQuestItem> item) {
    // The click has opened the quest's window; the list stands at that quest behind it.
    Quests->SelectItem(Quests->IndexOf(item));
    ScrollImmediatelyProperty->SetValue(true);
    ScrollQuestItemProperty->SetValue(item->SceneObject());
}

void QuestsWindow::Dispose() {
    Window::Dispose();
    for (const Ref<AdventureQuestItem>& item : Quests->Items())
        Unlist(item);
    Quests->Clear();
    CurrentItemProperty->OnChange.UnsubscribeAll(this);
}

QuestWindow::QuestWindow(Ref<AdventureQuestData> quest)
    : Window("UI/Adventure/Quests/QuestWindow"),
      Quest(std::move(quest)),
      Icon(Quest->Def->Icon),
      Name(Quest->Def->Name),
      Description(Quest->Def->Description),
      IsRewardTakenProperty(Quest->IsRewardTakenProperty) {}

void QuestWindow::Setup() {
    Window::Setup();
    Quest->SetIsViewed(true);
    for (const Ref<ObjectiveData>& objective : *Quest->Objectives)
        Objectives->Add(_objectives->Create(objective));
    if (Quest->Def->Reward)
        for (const Ref<RewardDef>& reward : RewardDefUtils::Unpack(Quest->Def->Reward))
            Reward->Add(_instantiator->Create<RewardItem>(reward));
    // The subscriptions below react to changes, so the button's first state is set by hand.
    UpdateRewardButton();
    Quest->StateProperty->OnChange.Subscribe(this, &QuestWindow::UpdateRewardButton);
    Quest->IsRewardTakenProperty->OnChange.Subscribe(this, &QuestWindow::UpdateRewardButton);
}

void QuestWindow::UpdateRewardButton() {
    ShowRewardButtonProperty->SetValue(Quest->State() == AdventureQuestState::Completed && !Quest->IsRewardTaken());
}

void QuestWindow::OnTakeReward() {
    // A quest pays its reward once, and only when it is done.
    if (Quest->State() != AdventureQuestState::Completed || Quest->IsRewardTaken())
        return;
    // A quest that defines no reward still closes its window and is marked as taken.
    if (const Ref<RewardDef> reward = Quest->Def->Reward) {
        _rewards->Apply(reward, AdditionalOperationInfo(ResourceChangeReasons::Adventure, {}));
        DropQuestReward(_dropEffects.Get(), reward, ScreenPosition::Center);
    }
    Destroy();
    // Setting the flag runs QuestsWindow::UpdateQuestsList if the quest is listed there; completed
    // and taken, it no longer passes IsToBeListed and is removed.
    Quest->SetIsRewardTaken(true);
}

void QuestWindow::Dispose() {
    Quest->StateProperty->OnChange.UnsubscribeAll(this);
    Quest->IsRewardTakenProperty->OnChange.UnsubscribeAll(this);
    Window::Dispose();
}

// Keeps the object's data rather than the object itself; the data is read straight away, so it
// must not be null.
QuestObjectWindow::QuestObjectWindow(const Ref<ActivatableQuestObject>& questObject, Action activate)
    : Window("UI/Adventure/Quests/QuestObjectWindow"),
      QuestObject(questObject->Data()),
      Icon(QuestObject->Def->Icon),
      Name(QuestObject->Def->Name),
      ActionName(QuestObject->Def->ActionName),
      Description(QuestObject->Def->Description),
      IsObjectivesCompletedProperty(QuestObject->IsCompletedProperty),
      _activate(std::move(activate)) {}

void QuestObjectWindow::Setup() {
    Window::Setup();
    // An object whose definition lists no objectives has none to show.
    if (QuestObject->Objectives)
        for (const Ref<ObjectiveData>& objective : *QuestObject->Objectives)
            Objectives->Add(_objectives->Create(objective));
}

void QuestObjectWindow::OnActivate() {
    // Checked here as well as shown by the property, so a command that arrives before the
    // objectives are done runs nothing and leaves the window open.
    if (!QuestObject->IsCompleted())
        return;
    // Calling an empty std::function throws, so a window made without an action just closes.
    if (_activate)
        _activate();
    Destroy();
}

} // namespace TansyBrook
