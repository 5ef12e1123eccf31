/*
 * Draws a slanted soft band as a child of the node and moves it across from left to right, with a
 * rest between sweeps. The band is made once; its place, size and visibility are worked out afresh
 * in each LateUpdate from the time since the component was enabled. The randomiser only overwrites
 * the two delays of the shine on its own node, which must have one. As the delays are read in each
 * update, it does not matter which of the two components is created first.
 */
#include "core/value_ranges.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/shape.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"

namespace TansyBrook {
namespace {

/// Sweeps a band of light over the shape or sprite of its node again and again. The node becomes a mask.
class ShineEffect final : public Component {
public:
    float InitialPlayDelay = 0;
    float Duration = 1;
    /// The rest between two sweeps.
    float LoopDelay = 2;
    /// As a share of the node's width.
    float Width = 0.25f;
    Engine::Color Color{1, 1, 1, 0.6f};

private:
    static constexpr float Slant = -20;

    void OnCreate() override {
        Node()->GetOrAddComponent<Mask>();
        const Ref<SceneObject> band = SceneObject::Create("Shine", Node());
        band->SetLocalEulerAngles({0, 0, Slant});
        _band = band->AddComponent<Shape>();
        _band->SetColor(Color);
        _band->SetRaycastTarget(false);
    }

    // Enabling starts the clock anew, so the initial delay is waited out again each time.
    void OnEnable() override { _startTime = Time::Now(); }
    void OnDisable() override { _band->SetEnabled(false); }

    void LateUpdate() override {
        const double time = Time::Now() - _startTime - InitialPlayDelay;
        // Progress passes 1 during the rest, which hides the band. With a duration of 1 and a loop
        // delay of 2, a time of 3.5 gives 0.5, halfway through the second sweep, and a time of 1.5
        // gives 1.5, at rest.
        const auto progress = static_cast<float>(std::fmod(time, Duration + LoopDelay) / Duration);
        // Before the initial delay is over the time is negative and so is the remainder, which
        // would pass the second test alone.
        _band->SetEnabled(time >= 0 && progress < 1);
        if (!_band->Enabled())
            return;
        const Vector2 size = Node()->Size();
        const float width = size.x * Width;
        // The extra width and quarter height make room for the slanted ends, so that a sweep
        // starts and ends clear of the node. A node of 200 by 100 with a share of 0.25 has a band
        // 50 wide that travels from -175 to 175.
        const float reach = size.x / 2 + width + size.y / 4;
        _band->EditStyle().Softness = width / 2;
        _band->Node()->SetSize({width, size.y * 1.2f + 2 * width});
        _band->Node()->SetAnchoredPosition({Lerp(-reach, reach, progress), 0});
    }

    Weak<Shape> _band;
    double _startTime = 0;
};
DESCRIBE(ShineEffect, Component) {
    FIELD(InitialPlayDelay);
    FIELD(Duration);
    FIELD(LoopDelay);
    FIELD(Width);
    FIELD(Color);
}

/// Keeps the shines of several items out of step.
class ShineEffectRandomiser final : public Component {
public:
    FloatRange RandomInitialDelayRange;
    FloatRange RandomLoopDelayRange;

private:
    void OnCreate() override {
        const Ref<ShineEffect> shine = Node()->GetComponent<ShineEffect>();
        shine->InitialPlayDelay = RandomInitialDelayRange.Lerp(Random::Shared().Value());
        shine->LoopDelay = RandomLoopDelayRange.Lerp(Random::Shared().Value());
    }
};
DESCRIBE(ShineEffectRandomiser, Component) {
    FIELD(RandomInitialDelayRange);
    FIELD(RandomLoopDelayRange);
}

} // namespace
} // namespace TansyBrook
