// Boolean bindings that switch nodes, components and controls on and off.
#include "binding/scene/boolean_binding.h"
#include "engine/animation/tweener.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/canvas_group.h"
#include "runtime/types/describe.h"
#include "ui/visibility/visibility_component.h"

namespace TansyBrook {
namespace {

struct BoolActiveBinding final : BooleanBinding {
    void ApplyNewValue(bool value) override { Node()->SetActive(value); }
};
DESCRIBE(BoolActiveBinding, BooleanBinding) {}

/// For passing hints: by default the node appears after the delay and goes again by itself.
class BoolActiveBindingDelayed final : public BooleanBinding {
public:
    float Delay = 0;
    // These two flags choose separately for true and for false whether Delay applies; a direction
    // without its flag switches at once.
    bool DelayedEnable = true;
    bool DelayedDisable = false;
    // Counts from the moment the node is shown, not from the arrival of the value, and applies
    // whether or not the showing was delayed.
    bool DisableAfter3s = true;

private:
    static constexpr float ShownSeconds = 3;

    void ApplyNewValue(bool value) override {
        // A new value cancels whatever is pending, be it a delayed switch or the automatic hiding.
        // With the default flags and a Delay of 2, true shows the node at 2 s and hides it at 5 s;
        // a false at 1 s cancels the showing and hides it at once.
        _timer.Kill();
        if (value ? DelayedEnable : DelayedDisable)
            SwitchAfter(Delay, value);
        else
            Switch(value);
    }
    // Both kinds of waiting share the one timer, so at most one switch is pending at a time.
    void SwitchAfter(float seconds, bool active) {
        _timer = Tweens::After(this, seconds, [this, active] { Switch(active); });
    }
    void Switch(bool active) {
        // Hiding comes back through here with active false, which arms no further timer, so the
        // chain ends after one round.
        if (active && DisableAfter3s)
            SwitchAfter(ShownSeconds, false);
        Node()->SetActive(active);
    }

    Tweener _timer;
};
DESCRIBE(BoolActiveBindingDelayed, BooleanBinding) {
    FIELD(Delay);
    FIELD(DelayedEnable);
    FIELD(DelayedDisable);
    FIELD(DisableAfter3s);
}

struct SwitchedNode {
    Weak<SceneObject> Target;
    // Swaps the two states for this node: with true it is switched off, with false on. One plain
    // and one inverted entry thus make a pair of which one node shows at a time.
    bool IsInverted = false;
};
DESCRIBE(SwitchedNode) {
    FIELD(Target);
    FIELD(IsInverted);
}

struct BoolActiveMultipleBinding final : BooleanBinding {
    void ApplyNewValue(bool value) override {
        for (const SwitchedNode& item : BindedItems) {
            // Entries whose target is unset or already destroyed are passed over, and the rest are
            // still switched.
            if (item.Target)
                item.Target->SetActive(value != item.IsInverted);
        }
    }

    std::vector<SwitchedNode> BindedItems;
};
DESCRIBE(BoolActiveMultipleBinding, BooleanBinding) {
    FIELD(BindedItems);
}

struct BoolEnableBinding final : BooleanBinding {
    void ApplyNewValue(bool value) override {
        if (Component)
            Component->SetEnabled(value);
    }

    // The type is qualified because the member bears the same name, which hides the type within
    // this struct.
    Weak<Engine::Component> Component;
};
DESCRIBE(BoolEnableBinding, BooleanBinding) {
    FIELD(Component);
}

struct BoolEnableManyBinding final : BooleanBinding {
    void ApplyNewValue(bool value) override {
        for (const Weak<Component>& component : Components) {
            if (component)
                component->SetEnabled(value);
        }
    }

    std::vector<Weak<Component>> Components;
};
DESCRIBE(BoolEnableManyBinding, BooleanBinding) {
    FIELD(Components);
}

class BoolVisibilityComponentBinding final : public BooleanBinding {
public:
    bool ImmediateAlways = false;
    bool ImmediateFirst = false;

private:
    void ApplyNewValue(bool value) override {
        // Taken before the component is looked for, so the first value counts as first even when
        // there is nothing to show or hide. With only ImmediateFirst set, that value is applied
        // immediately and the later ones are not.
        const bool isFirst = std::exchange(_isFirst, false);
        if (_visibility)
            _visibility->SetVisible(value, ImmediateAlways || (ImmediateFirst && isFirst));
    }

    OptionalSibling<IVisibilityComponent> _visibility{this};
    bool _isFirst = true;
};
DESCRIBE(BoolVisibilityComponentBinding, BooleanBinding) {
    FIELD(ImmediateAlways);
    FIELD(ImmediateFirst);
}

// Works for any sibling type that has SetInteractable. The template is not described itself, so
// the classes built on it name BooleanBinding as their base.
template <class Control>
class InteractivityBinding : public BooleanBinding {
    void ApplyNewValue(bool value) override { _control->SetInteractable(value); }

    Sibling<Control> _control{this};
};

class InteractableBinding final : public InteractivityBinding<Selectable> {};
DESCRIBE(InteractableBinding, BooleanBinding) {}

class CanvasGroupInteractableBinding final : public InteractivityBinding<CanvasGroup> {};
DESCRIBE(CanvasGroupInteractableBinding, BooleanBinding) {}

} // namespace
} // namespace TansyBrook
