// One quest of an adventure, as the adventure screen's notes and the quest list show it.
#pragma once

#include <string>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "binding/property.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class AdventureQuestData;
class IWindowsService;
class ObjectiveItem;
class ObjectiveItemFactory;
class ResourceRewardDropEffectsFactory;
class RewardsController;
class ResourceFlowTarget;
class RewardDef;

/// Drops every resource of the reward from the place to the home button, or to its corner while a window hides it, and
/// ends when all have landed; the other kinds of reward fly nothing.
Task<> DropQuestReward(Ref<ResourceRewardDropEffectsFactory> effects, Ref<RewardDef> reward, ResourceFlowTarget from);

/// A quest's icon, name, objectives and state. A click opens the quest's window.
class AdventureQuestItem final : public Context, public virtual ISceneObjectLinkedContext {
    DESCRIBED(AdventureQuestItem);

public:
    /// Where the drops of a quest's reward fly.
    static constexpr char HomeButtonPath[] = "AdventureScreen/HomeButton";

    explicit AdventureQuestItem(Ref<AdventureQuestData> quest);

    void OnClick();
    /// Gives the reward of a completed quest whose reward is not taken yet; otherwise does nothing.
    void OnTakeReward();
    void Dispose() override;

    /// Raised after a click has opened the quest's window.
    Event<Ref<AdventureQuestItem>> Clicked;

    const Ref<AdventureQuestData> QuestData;
    const Ref<Collection<ObjectiveItem>> Objectives = New<Collection<ObjectiveItem>>();
    const std::string Icon;
    const std::string Name;
    /// The id under which the view is a place that drops fly from.
    const std::string TweenId;
    const Ref<Property<bool>> IsViewedProperty;
    const Ref<Property<bool>> IsRewardTakenProperty;
    /// Started and not new: pending or completed.
    const Ref<Property<bool>> IsCompletedProperty = New<Property<bool>>();
    const Ref<Property<bool>> CanTakeRewardProperty = New<Property<bool>>();

private:
    void Setup() override;
    void Update();

    Inject<ObjectiveItemFactory> _objectives;
    Inject<IWindowsService> _windows;
    Inject<RewardsController> _rewards;
    Inject<ResourceRewardDropEffectsFactory> _dropEffects;
};

/// Makes the quest items of a level.
class AdventureQuestItemFactory final : public virtual Object {
public:
    Ref<AdventureQuestItem> Create(const Ref<AdventureQuestData>& quest);

private:
    Inject<Container> _container;
};

} // namespace TansyBrook
