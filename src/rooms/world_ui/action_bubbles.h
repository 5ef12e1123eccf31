// The bubbles over the obstacles of an adventure: the energy an interaction costs, the price of the dynamite.
#pragma once

#include "engine/ui/events/handlers.h"
#include "runtime/tasks/task.h"
#include "ui/elements/scene_elements.h"

namespace Engine {
class Animation;
class Text;
} // namespace Engine

namespace TansyBrook {

/// A bubble that the player taps to act. It plays "ShowActive" or "ShowDisabled".
class ActionBubble : public SceneComponentElement, public IPointerClickHandler {
public:
    void OnPointerClick(const Ref<PointerEventData>& event) override;
    virtual void Click();

    void SetActive(bool active);
    /// Rejects IfActivated if it is still pending, resolves IfClose and destroys the bubble; a second time, nothing.
    void Close();
    bool IsClosing() const { return IfClose.IsCompleted(); }

    Weak<Engine::Animation> Animation;
    /// Resolved by a tap.
    TaskSource<> IfActivated;
    TaskSource<> IfClose;
};

class DynamiteActionBubble final : public ActionBubble {
public:
    /// Shows the price, or that it is free.
    void Initialize(int cost);

    Weak<Text> PriceLabel;
    Weak<SceneObject> PriceGroup;
    Weak<SceneObject> FreeGroup;
};

/// One of a group of bubbles of which one at a time is active: a tap on another makes that one active, and a tap on the
/// active one resolves its IfActivated. Each exists in the group from its creation until it is closed or destroyed.
class EnergyActionBubble final : public SceneComponentElement, public IClickable, public IPointerClickHandler {
public:
    /// Fresh promises, and the cost, shown only when there is one.
    Ref<EnergyActionBubble> Initialize(int energyCost);
    /// Fresh promises, and the amount with a plus.
    Ref<EnergyActionBubble> InitializeAsBonus(int energyBonus);

    void OnPointerClick(const Ref<PointerEventData>& event) override;
    void Click() override;
    /// The active one is drawn above its siblings.
    void SetActive(bool active);
    bool IsActive() const { return _isActive; }
    /// Rejects IfActivated if it is still pending, leaves the group, resolves IfClose and destroys the bubble; a second
    /// time, nothing.
    void Close();
    bool IsClosing() const { return IfClose.IsCompleted(); }

    /// Makes that one the only active bubble; with none, disables them all.
    static void SetActiveInGroup(const Ref<EnergyActionBubble>& bubble);
    /// The last made first.
    static void CloseAll();
    /// None when there is none.
    static Ref<EnergyActionBubble> GetFirstSpawned();
    static int SpawnedCount();

    Weak<Text> EnergyLabel;
    Weak<Engine::Animation> Animation;
    /// The plus of a bonus.
    Weak<SceneObject> Plus;
    TaskSource<> IfActivated;
    TaskSource<> IfClose;

private:
    void OnCreate() override;
    void OnDestroyed() override;
    void Prepare(int amount, bool isBonus);
    void Join();
    void Leave();

    bool _isActive = false;
};

} // namespace TansyBrook
