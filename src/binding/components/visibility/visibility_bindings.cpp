// Bindings that show and hide their node: by a fade, a clip, a table of values or the clock.
#include "binding/components/variants.h"
#include "binding/scene/boolean_binding.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "engine/animation/animation.h"
#include "engine/animation/tweens.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/types/describe.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

/// Fades both the canvas group and the graphic, whichever the node has; the first value is set at once.
class AlphaVisibilityBinding final : public BooleanBinding {
public:
    float Duration = 0.1f;
    bool DeactivateWhenHidden = true;
    // A value above 0 stays on screen only with DeactivateWhenHidden off, since the node is
    // otherwise deactivated once the fade ends.
    float InactiveAlpha = 0;

private:
    void ApplyNewValue(bool isVisible) override {
        const bool isFirst = std::exchange(_isFirst, false);
        const float alpha = isVisible ? 1 : InactiveAlpha;
        // Stops the earlier fade first, so that a hide still under way cannot deactivate the node
        // after it has been asked to show again.
        _fade.Kill();
        // Showing activates the node before the fade, so that the fade can be seen; hiding leaves
        // it active until the fade has ended.
        if (isVisible && DeactivateWhenHidden)
            Node()->SetActive(true);

        _fade = Sequence(this);
        if (_group)
            _fade.Insert(0, Tweens::Fade(_group.Get(), alpha, Duration));
        if (_graphic)
            _fade.Insert(0, Tweens::Fade(_graphic.Get(), alpha, Duration));
        if (!isVisible && DeactivateWhenHidden)
            _fade.OnComplete(this, [this] { Node()->SetActive(false); });
        // Comes last, so that the tweens and the deactivating callback are already in the sequence
        // when it is brought to its end.
        if (isFirst)
            _fade.Complete();
    }

    OptionalSibling<CanvasGroup> _group{this};
    OptionalSibling<Graphic> _graphic{this};
    Sequence _fade;
    bool _isFirst = true;
};
DESCRIBE(AlphaVisibilityBinding, BooleanBinding) {
    FIELD(Duration);
    FIELD(DeactivateWhenHidden);
    FIELD(InactiveAlpha);
}

class AnimationVisibilityBinding final : public BooleanBinding {
public:
    // An empty name is allowed and leaves that direction without a clip; a name that is given must
    // exist on the animation.
    void Validate() const override {
        BooleanBinding::Validate();
        for (const std::string& clip : {ShowingClipName, HidingClipName}) {
            if (!clip.empty())
                _animation->RequireClip(clip);
        }
    }

    std::string ShowingClipName;
    std::string HidingClipName;

private:
    void ApplyNewValue(bool isVisible) override {
        const std::string& clip = isVisible ? ShowingClipName : HidingClipName;
        if (!_animation->HasClip(clip))
            Log::Trace(fmt::format("[AnimationVisibilityBinding] Animation clip \"{}\" not found", clip));
        else if (std::exchange(_isFirst, false) || !_animation->IsPlaying(clip))
            _animation->Play(clip);
    }

    Sibling<Animation> _animation{this};
    bool _isFirst = true;
};
DESCRIBE(AnimationVisibilityBinding, BooleanBinding) {
    FIELD(ShowingClipName);
    FIELD(HidingClipName);
}

/// Plays one clip forwards to show and backwards to hide, from wherever it stands.
class BlendedAnimationVisibilityBinding final : public BooleanBinding {
public:
    void Validate() const override {
        BooleanBinding::Validate();
        _animation->RequireClip(ClipName);
    }

    std::string ClipName;
    float ShowingSpeed = 1;
    float HiddingSpeed = 1;

private:
    void ApplyNewValue(bool isVisible) override {
        const Ref<ClipState> clip = _animation->State(ClipName);
        // Leaves _isFirst set, so that the jump below still happens for the first value that finds
        // the clip.
        if (!clip)
            return;
        if (std::exchange(_isFirst, false)) {
            // The first value shows no motion: speed 0 holds the clip at its end (1) when visible
            // or its start (0) when hidden.
            clip->Speed = 0;
            clip->SetNormalizedTime(isVisible ? 1 : 0);
            _animation->Blend(ClipName, 1, 0);
            _animation->Sample();
        } else {
            // HiddingSpeed is given as a positive number and negated here: 2 plays the clip
            // backwards at -2.
            clip->Speed = isVisible ? ShowingSpeed : -HiddingSpeed;
            _animation->Blend(ClipName);
        }
    }

    Sibling<Animation> _animation{this};
    bool _isFirst = true;
};
DESCRIBE(BlendedAnimationVisibilityBinding, BooleanBinding) {
    FIELD(ClipName);
    FIELD(ShowingSpeed);
    FIELD(HiddingSpeed);
}

struct ActivityVariant {
    std::string Value;
    bool IsActive = false;
};
DESCRIBE(ActivityVariant) {
    FIELD(Value);
    FIELD(IsActive);
}

// Matches the property's text exactly. With the rows Open/true and Open/false, the text Open
// activates the node, because the first match wins; a text in no row, or an empty table, gives
// DefaultState.
struct EnumActivityBinding final : AnyPropertyBinding {
    void Apply(const PropertyBase& property) override {
        Node()->SetActive(ChooseVariant(property, Variants, &ActivityVariant::IsActive, DefaultState));
    }

    std::vector<ActivityVariant> Variants;
    bool DefaultState = false;
};
DESCRIBE(EnumActivityBinding, Binding) {
    FIELD(Variants);
    FIELD(DefaultState);
}

/// Active once the bound moment of the game clock has passed. While inactive it looks again only when the moment
/// changes.
class ActivateAfterEventBinding final : public PropertyBinding<int> {
public:
    bool Invert = false;

private:
    // The comparison is strict: a moment of 100 gives inactive at time 100 and active at 101.
    // Invert swaps the two.
    void Apply(const int& moment) override { Node()->SetActive((moment < _time->GetUtcTime()) != Invert); }
    void Update() override { OnChange(); }

    Inject<ITimeProvider> _time;
};
DESCRIBE(ActivateAfterEventBinding, Binding) {
    FIELD(Invert);
}

} // namespace
} // namespace TansyBrook
