// How a tapped quest object of an adventure level is used: its window, its bubble or at once; its reward, the items it
// asked for, and the chest.
#pragma once

#include <vector>

#include "adventures/interactions/interaction_processor.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class ActivatableQuestObject;
class ActivationObjectBubble;
class AdventureCharacterController;
class DropSystem;
class IAdventureItemsController;
class IAdventureLevelUtility;
class IWindowsService;
class RewardsController;
struct AdditionalOperationInfo;
struct ObjectiveDef;

/// Takes the quest objects of the level. At most one activation bubble is open at a time.
class QuestObjectsProcessor final : public BaseInteractionProcessor<ActivatableQuestObject> {
public:
    static constexpr std::string_view BubblePath = "UI/Bubbles/ActivationObjectBubble/ActivationObjectBubble";

    /// Closes the open bubble, and ends the walks to objects: one that ends after this uses nothing. The level's
    /// interactions are cancelled so as the player leaves it, before the save that leaving makes.
    void Cancel() override;
    /// Closes the open bubble, when there is one.
    bool TryRevoke() override;
    void Dispose() override;

    /// Opens the object's window, when it has objectives; else its bubble, unless it skips that; else uses it at once.
    void Process(const Ref<ActivatableQuestObject>& questObject) override;
    /// The window's action: the character walks to the object, and only once it is there the object is used. A walk
    /// with no way there fails; one that another walk replaced, or that was stopped or cancelled, leaves the object as
    /// it was.
    Task<> ProcessAsync(Ref<ActivatableQuestObject> questObject);
    /// A chest opens; any other object is used and drops its reward. An object used already gives nothing more.
    Task<> ProcessImmediate(Ref<ActivatableQuestObject> questObject);
    /// Pays the chest's reward, shows what it gave and activates it when the window closes.
    Task<> ProcessChest(Ref<ActivatableQuestObject> questObject);
    /// Uses the object, drops its reward and takes the items its objectives asked for.
    void ProcessDrops(const Ref<ActivatableQuestObject>& questObject);
    /// The items that the objectives' item conditions count.
    void SpendObjectivesItems(const std::vector<Ref<ObjectiveDef>>& objectives, const AdditionalOperationInfo& info);

private:
    void CloseBubble();
    /// Where the bubble stands over the object.
    static Ref<Engine::SceneObject> Pivot(const Ref<ActivatableQuestObject>& questObject);
    /// Whether a walk towards the point ended with the character there.
    static bool HasArrived(const AdventureCharacterController& character, Vector3 point);

    /// Found in the level's scene, which has it from the first frame on.
    LazyInject<AdventureCharacterController> _character;
    /// Drops the object's reward at its place.
    Inject<DropSystem> _dropSystem;
    Inject<IAdventureItemsController> _items;
    Inject<RewardsController> _rewards;
    Inject<IWindowsService> _windows;
    Inject<IAdventureLevelUtility> _levelUtility;
    Weak<ActivationObjectBubble> _bubble;
    /// Cancelled by Cancel; each walk takes the token of its start.
    CancellationSource _walks;
};

} // namespace TansyBrook
