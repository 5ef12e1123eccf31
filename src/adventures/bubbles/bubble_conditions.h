// The components of level objects that keep a bubble over their object for as long as a condition holds.
#pragma once

#include <string>

#include "adventures/bubbles/permanent_bubbles.h"
#include "engine/scene/component.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class ActivatableQuestObject;
class AdventureQuestsProcessor;
class CharacterInputProcessor;
class PointerBubble;
class TileFogSystem;
struct CompletedObjectiveData;

/// A pointer over its object while the object's fog-hide effect reports it visible. The level scene connects the
/// effect's visibility event to UpdateState; a repeated signal changes nothing.
class ShowBubbleWhenFogHideVisible final : public Component {
    DESCRIBED(ShowBubbleWhenFogHideVisible);

public:
    /// True shows the pointer, false closes it.
    void UpdateState(bool visible);
    bool IsShown() const { return static_cast<bool>(_bubble); }

    std::string BubblePath = "UI/Bubbles/PointerBubble/PointerBubble";

private:
    void OnCreate() override;
    void OnDisable() override { UpdateState(false); }

    Weak<SceneObject> _transform;
    Weak<PointerBubble> _bubble;
};

/// On a quest object: a bubble over it while it is ready to be used and out of the fog; a tap on the bubble sends the
/// character there.
class ShowBubbleWhenReadyToActivate final : public Component {
    DESCRIBED(ShowBubbleWhenReadyToActivate);

public:
    /// Once, when the level's objects are injected.
    void Construct(Ref<AdventureQuestsProcessor> quests, Ref<InteractableTargetReadyBubble::Factory> bubbles,
                   Ref<CharacterInputProcessor> input, Ref<TileFogSystem> fog);
    /// Shows or closes the bubble as the object's state asks.
    void Evaluate();
    /// The bubble now shown; none when none.
    Ref<InteractableTargetReadyBubble> Bubble() const { return _bubble; }

private:
    void OnEnable() override { Evaluate(); }
    void OnDisable() override { Evaluate(); }
    void OnDestroy() override;
    void OnObjectiveCompleted(CompletedObjectiveData objective);
    Task<> EvaluateWhenActivated();
    Task<> EvaluateWhenFogInitialized();
    void OnClick();

    Weak<AdventureQuestsProcessor> _quests;
    Weak<InteractableTargetReadyBubble::Factory> _bubbles;
    Weak<CharacterInputProcessor> _input;
    Weak<TileFogSystem> _fog;
    Weak<ActivatableQuestObject> _questObject;
    Weak<SceneObject> _transform;
    Weak<InteractableTargetReadyBubble> _bubble;
    bool _isSetUp = false;
};

} // namespace TansyBrook
