// The windows in which the player reads an adventure's quests and the quest objects of its level.
#pragma once

#include <functional>
#include <string>

#include "binding/collection.h"
#include "binding/property.h"
#include "engine/scene/scene_object.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class ActivatableQuestObject;
class AdventureData;
class AdventureQuestData;
class AdventureQuestItem;
class AdventureQuestItemFactory;
class ObjectiveItem;
class ObjectiveItemFactory;
class QuestObjectData;
class ResourceRewardDropEffectsFactory;
class RewardItem;
class RewardsController;

/// The open quests of the adventure, and the finished ones whose reward waits, first.
class QuestsWindow final : public Window {
    DESCRIBED(QuestsWindow);

public:
    QuestsWindow() : Window("UI/Adventure/Quests/QuestsWindow", true) {}

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    /// Lists the quests that are open or wait for their reward to be taken, and lets go of the others; those that stay
    /// keep their place.
    void UpdateQuestsList();
    /// Glides the list to the quest with this id, when it is listed.
    void ShowQuest(const std::string& questId);
    void Close() { Destroy(); }
    void OnClose() { Destroy(); }
    void Dispose() override;

    const Ref<Collection<AdventureQuestItem>> Quests = New<Collection<AdventureQuestItem>>();
    /// Set by the list: the item in its middle.
    const Ref<Property<Weak<SceneObject>>> CurrentItemProperty = New<Property<Weak<SceneObject>>>();
    const Ref<Property<std::string>> CurrentQuestNameProperty = New<Property<std::string>>();
    /// The item the list is to bring to its middle, at once or gliding.
    const Ref<Property<Weak<SceneObject>>> ScrollQuestItemProperty = New<Property<Weak<SceneObject>>>();
    const Ref<Property<bool>> ScrollImmediatelyProperty = New<Property<bool>>();

private:
    void Setup() override;
    void OnActiveChanged(bool isActive) override;
    void OnCurrentItemChanged();
    void OnItemClicked(Ref<AdventureQuestItem> item);
    Ref<AdventureQuestItem> FindItem(const Ref<AdventureQuestData>& quest) const;
    void Unlist(const Ref<AdventureQuestItem>& item);

    Inject<AdventureData> _adventure;
    Inject<AdventureQuestItemFactory> _items;
};

/// One quest: its objectives, its reward and the button that takes it.
class QuestWindow final : public Window {
    DESCRIBED(QuestWindow);

public:
    explicit QuestWindow(Ref<AdventureQuestData> quest);

    /// Gives the reward of a completed quest whose reward is not taken yet and closes the window; otherwise does
    /// nothing.
    void OnTakeReward();
    void Close() { Destroy(); }
    void OnClose() { Destroy(); }
    void Dispose() override;

    const Ref<AdventureQuestData> Quest;
    const Ref<Collection<ObjectiveItem>> Objectives = New<Collection<ObjectiveItem>>();
    const Ref<Collection<RewardItem>> Reward = New<Collection<RewardItem>>();
    const std::string Icon;
    const std::string Name;
    const std::string Description;
    const Ref<Property<bool>> IsRewardTakenProperty;
    const Ref<Property<bool>> ShowRewardButtonProperty = New<Property<bool>>();

private:
    void Setup() override;
    void UpdateRewardButton();
    Task<> DropReward();

    Inject<ObjectiveItemFactory> _objectives;
    Inject<ResourceRewardDropEffectsFactory> _dropEffects;
    Inject<RewardsController> _rewards;
    Inject<Container> _instantiator;
};

/// A quest object of the level: what it asks for, and the button that uses it once that is done.
class QuestObjectWindow final : public Window {
    DESCRIBED(QuestObjectWindow);

public:
    using Action = std::function<void()>;

    /// For a quest object of the level that has its data.
    QuestObjectWindow(const Ref<ActivatableQuestObject>& questObject, Action activate);

    /// Runs the action and closes the window once every objective is done; before that, nothing.
    void OnActivate();
    void Close() { Destroy(); }
    void OnClose() { Destroy(); }

    const Ref<QuestObjectData> QuestObject;
    const Ref<Collection<ObjectiveItem>> Objectives = New<Collection<ObjectiveItem>>();
    const std::string Icon;
    const std::string Name;
    const std::string ActionName;
    const std::string Description;
    const Ref<Property<bool>> IsObjectivesCompletedProperty;

private:
    void Setup() override;

    Action _activate;
    Inject<ObjectiveItemFactory> _objectives;
};

} // namespace TansyBrook
