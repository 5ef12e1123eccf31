// Modules that switch something on and off.

#include "binding/components/modular/binding_module.h"
#include "binding/scene/binding.h"
#include "engine/animation/tweens.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/types/describe.h"
#include "ui/visibility/tween_visibility.h"

namespace TansyBrook {
namespace {

struct ObjectActivityBindingModule final : BooleanBindingModule {
    // InvertCondition is already applied by the base: with it set, false arrives as on and
    // activates the target.
    void Apply(bool isOn, SceneObject&) override { Target->SetActive(isOn); }

    Weak<SceneObject> Target;
};
DESCRIBE(ObjectActivityBindingModule, BooleanBindingModule) {
    FIELD(Target);
}

struct SelfActivityBindingModule final : BooleanBindingModule {
    // Works on the node of the binding, so it needs no Target.
    void Apply(bool isOn, SceneObject& container) override { container.SetActive(isOn); }
};
DESCRIBE(SelfActivityBindingModule, BooleanBindingModule) {}

struct EnableBindingModule final : BooleanBindingModule {
    // Switches one component and leaves its node's activity alone.
    void Apply(bool isOn, SceneObject&) override { Target->SetEnabled(isOn); }

    Weak<Component> Target;
};
DESCRIBE(EnableBindingModule, BooleanBindingModule) {
    FIELD(Target);
}

/// Works on the canvas group of its target and on one other component there, whichever exist.
template <class Other>
class GroupModule : public BooleanBindingModule {
public:
    Weak<SceneObject> Target;

protected:
    /// Looks once, and that once throws if there is neither.
    void FindTargets(const SceneObject& container) {
        // The mark is set before the search, so after a failed one later calls return here with
        // both references empty, and the error is not repeated.
        if (std::exchange(_hasSearched, true))
            return;
        if (Target) {
            _group = Target->GetComponent<CanvasGroup>();
            _other = Target->GetComponent<Other>();
        }
        // An unset Target ends here as well, since neither reference was filled.
        if (!_group && !_other)
            throw BindingConfigurationException("Invalid target in " + ClassName() + ". Owner: " + container.Name());
    }

    Weak<CanvasGroup> _group;
    Weak<Other> _other;

private:
    bool _hasSearched = false;
};

struct InteractableBindingModule final : GroupModule<Button> {
    void Apply(bool isOn, SceneObject& container) override {
        FindTargets(container);
        // The two tests are independent: a target with both a button and a canvas group has both
        // set.
        if (_other)
            _other->SetInteractable(isOn);
        if (_group)
            _group->SetInteractable(isOn);
    }
};
// Target is listed here because the GroupModule template has no description of its own.
DESCRIBE(InteractableBindingModule, BooleanBindingModule) {
    FIELD(Target);
}

/// The first value is always shown at once.
class AlphaBindingModule final : public GroupModule<Graphic> {
public:
    float TrueAlpha = 1;
    float FalseAlpha = 0;
    bool Animated = false;
    float Duration = 0.225f;
    /// Only together with Animated.
    bool DeactivateWhenHidden = false;

private:
    void Apply(bool isOn, SceneObject& container) override {
        FindTargets(container);
        const float alpha = isOn ? TrueAlpha : FalseAlpha;
        // Activation comes before the fade, so that a fade in can be seen. A fade out leaves the
        // target active until it ends.
        if (alpha > 0)
            SetTargetActive(true);
        // The exchange stands first so that the mark is set even when Animated is off; behind the
        // && it would be skipped.
        if (std::exchange(_hasApplied, true) && Animated)
            FadeTo(alpha);
        else
            JumpTo(alpha);
    }

    void JumpTo(float alpha) {
        if (_group)
            _group->SetAlpha(alpha);
        if (_other)
            _other->SetAlpha(alpha);
        // With FalseAlpha at 0.3 the target counts as shown and stays active; 0 or less counts as
        // hidden.
        if (alpha <= 0)
            SetTargetActive(false);
    }

    void FadeTo(float alpha) {
        // Earlier fades are stopped first, so that an old and a new one do not drive the same
        // alpha at once.
        _groupFade.Kill();
        _graphicFade.Kill();
        if (_group)
            _groupFade = Tweens::Fade(Ref(_group), alpha, Duration);
        if (_other)
            _graphicFade = Tweens::Fade(Ref(_other), alpha, Duration);
        // Both fades get the same Duration, so one handler is enough: the graphic's if there is a
        // graphic, otherwise the group's.
        if (alpha <= 0)
            (_other ? _graphicFade : _groupFade).OnComplete(this, [this] { SetTargetActive(false); });
    }

    void SetTargetActive(bool active) const {
        // JumpTo passes through here too, so an Animated target whose first value is hidden is
        // deactivated at once, without a fade.
        if (Animated && DeactivateWhenHidden && Target)
            Target->SetActive(active);
    }

    bool _hasApplied = false;
    Tweener _groupFade;
    Tweener _graphicFade;
};
DESCRIBE(AlphaBindingModule, BooleanBindingModule) {
    FIELD(Target);
    FIELD(TrueAlpha);
    FIELD(FalseAlpha);
    FIELD(Animated);
    FIELD(Duration);
    FIELD(DeactivateWhenHidden);
}

class VisibilityComponentBindingModule final : public BooleanBindingModule {
public:
    Weak<SceneObject> Target;
    bool ImmediateAlways = false;
    bool ImmediateFirst = false;

private:
    void Apply(bool isOn, SceneObject&) override {
        // With just ImmediateFirst set, the first value is passed as immediate and the second is
        // not.
        const bool isFirst = !std::exchange(_hasApplied, true);
        // The component is looked up at the first value alone. If there is none then, this and
        // later values have no effect, even if one is added afterwards.
        if (isFirst && Target)
            _visibility = Target->GetComponent<IVisibilityComponent>();
        if (_visibility)
            _visibility->SetVisible(isOn, ImmediateAlways || (ImmediateFirst && isFirst));
    }

    Weak<IVisibilityComponent> _visibility;
    bool _hasApplied = false;
};
DESCRIBE(VisibilityComponentBindingModule, BooleanBindingModule) {
    FIELD(Target);
    FIELD(ImmediateAlways);
    FIELD(ImmediateFirst);
}

struct TweenVisibilityLockBindingModule final : BooleanBindingModule {
    void Apply(bool isOn, SceneObject&) override {
        // Off writes None whatever LockType says, so with LockType left at None both values write
        // the same.
        Target->SetVisibilityLock(isOn ? LockType : VisibilityLockType::None, Immediate);
    }

    Weak<TweenVisibilityComponent> Target;
    VisibilityLockType LockType = VisibilityLockType::None;
    bool Immediate = false;
};
DESCRIBE(TweenVisibilityLockBindingModule, BooleanBindingModule) {
    FIELD(Target);
    FIELD(LockType);
    FIELD(Immediate);
}

} // namespace
} // namespace TansyBrook
