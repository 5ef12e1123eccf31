// The tutorial actions of the adventure levels: they address the level's objects by the names of their scene
// objects, wait for what the player does to them, point at them and keep the player's taps to them.
#pragma once

#include <string>
#include <vector>

#include "binding/property.h"
#include "engine/graphs/state_machine.h"
#include "quests/tutorial/actions/wait_actions.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class AdventureController;
class AdventureQuestData;
class AdventureScenarioPlayer;
class CharacterInputProcessor;
class CommandExecutor;
class DynamiteTool;
class Effect;
class DynamiteTool;
class IEffectsService;
class IInteractable;
class ItemConverterAppraiser;
class MaterialBrightnessChanger;
class ObjectiveHintSystem;
class PointerBubble;

/// The first of the loaded level's interactable objects whose scene object is named exactly so; none without a level
/// or such an object. The actions look the level's services up through the service locator as their state is
/// entered, which answers from the level's container while a level is loaded.
Ref<IInteractable> FindAdventureObject(const std::string& name);

/// Sends `OnExists` when the level has the object, it can be used and it is not a quest object used already;
/// otherwise `OnNotExists`. Finishes at once.
class CheckAdventureObjectExistsAction final : public FsmStateAction {
public:
    void OnEnter() override;

    std::string ObjectName;
    std::string OnExists;
    std::string OnNotExists;
};

/// Finishes and sends `FinishEvent` at an event of the object named `ObjectName`, heard while its state lasts.
class WaitAdventureObjectEventAction : public WaitForEventAction {
public:
    void OnEnter() override;
    void OnExit() override;

    std::string ObjectName;

protected:
    virtual Event<>& ObjectEvent(IInteractable& object) const = 0;

private:
    Weak<IInteractable> _object;
};

/// The object is tapped.
class WaitAdventureObjectClickAction final : public WaitAdventureObjectEventAction {
    Event<>& ObjectEvent(IInteractable& object) const override;
};

/// The character has used the object.
class WaitAdventureObjectInterractionAction final : public WaitAdventureObjectEventAction {
    Event<>& ObjectEvent(IInteractable& object) const override;
};

/// Finishes and sends `FinishEvent` once the objectives of the quest object with the definition id `ObjectId` are
/// complete, at once when they are already.
class WaitQuestObjectObjectivesCompletion final : public WaitForEventAction {
public:
    void OnEnter() override;
    void OnExit() override;

    std::string ObjectId;

private:
    void Check();

    Weak<Property<bool>> _completion;
};

/// Finishes and sends `FinishEvent` once the current adventure's quest `QuestId` is completed, at once when it is.
class WaitQuestCompletionAction final : public WaitForEventAction {
public:
    void OnEnter() override;
    void OnExit() override;

    std::string QuestId;

private:
    void Check();

    Weak<AdventureQuestData> _quest;
};

/// Finishes and sends `FinishEvent` once no adventure cutscene plays.
class WaitAdventureCutsceneAction final : public WaitForEventAction {
public:
    void OnEnter() override;

private:
    Task<> WaitAsync(Ref<AdventureScenarioPlayer> scenarios, CancellationToken visit);
};

/// Finishes and sends `FinishEvent` once the dynamite stands on the lesson's target.
class WaitDynamiteCorrectPlacementAction final : public WaitForEventAction {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    void Check();

    Weak<DynamiteTool> _tool;
};

/// Finishes and sends `FinishEvent` once the item converter is not animating, at once when it is idle.
class WaitForConverterAnimated final : public WaitForEventAction {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    void Check();

    Weak<ItemConverterAppraiser> _appraiser;
};

/// While its state lasts the dynamite accepts only the obstacle named `DestructableObjectName` as a correct place.
class SetDynamiteTargetAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnExit() override;

    std::string DestructableObjectName;

private:
    Weak<DynamiteTool> _tool;
};

/// While its state lasts the character's taps reach only the objects whose names match `Regexp`; with `LockCancel`
/// touches stop neither the character's walk nor the shown hint.
class SetCharacterInteractionFilterAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnExit() override;

    std::string Regexp;
    bool LockCancel = false;

private:
    Weak<CharacterInputProcessor> _input;
    Weak<ObjectiveHintSystem> _hintSystem;
};

/// While its state lasts the level's hint points at the object named `ObjectName`, pointer and camera as asked; with
/// `LockCancel` touches do not end it.
class HintInteractionObjectAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnExit() override;

    std::string ObjectName;
    bool Focus = false;
    bool ShowPointer = false;
    bool LockCancel = false;

private:
    Weak<ObjectiveHintSystem> _hintSystem;
};

/// Places the level's camera at once so that the object named `ObjectName` stands in the middle of the view, as the
/// level's start does for the hedgehog, and leaves it there: a step that needs the screen's buttons, which a hint's
/// screen hides, keeps what it speaks about in sight. Finishes at once; nothing moves without that object.
class FocusAdventureObjectAction final : public FsmStateAction {
public:
    void OnEnter() override;

    std::string ObjectName;
};

/// Hints the first objective of the current adventure's first quest, as its hint button does.
class AdventureHintQuestAction final : public FsmStateAction {
public:
    void OnEnter() override;
};

/// Glides the open quests window's list to the quest `QuestId`, so that a lesson points at a card in sight: the list
/// opens on the finished quests whose reward waits. Finishes at once; nothing moves without that window or that quest
/// in it.
class ShowAdventureQuestAction final : public FsmStateAction {
public:
    void OnEnter() override;

    std::string QuestId;
};

/// While its state lasts the object named `ObjectName` pulses in brightness.
class HighlightAdventureObjectAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnExit() override;

    std::string ObjectName;

private:
    std::vector<Weak<MaterialBrightnessChanger>> _highlighted;
};

/// While its state lasts the effect `ParticlesName` plays at the anchor `TweenTargetId`, moved by `Offset`.
class WorldParticleAction final : public FsmStateAction {
public:
    static constexpr float FadeSeconds = 0.1f;

    void OnEnter() override;
    void OnExit() override;

    std::string TweenTargetId;
    std::string ParticlesName;
    Vector3 Offset;

private:
    Weak<Effect> _effect;
};

/// While its state lasts a pointer stands over the anchor `TweenTargetId`, at `Offset` within its widget.
class WorldPointerAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnExit() override;

    std::string TweenTargetId;
    Vector3 Offset;

private:
    Weak<PointerBubble> _pointer;
};

} // namespace TansyBrook
