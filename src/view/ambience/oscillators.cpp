// Components that keep their node swaying, turning or blinking.
#include "engine/animation/tweens.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/noise.h"

#include <numbers>

namespace TansyBrook {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

// Runs from -1 to 1. `offset` is a phase in radians; since all callers share one clock, equal
// offsets and frequencies swing in step. The sum is made in double and narrowed only at the end,
// so that a large clock value doesn't make the motion jerky.
float Wave(float offset, double radiansPerSecond) {
    return static_cast<float>(std::sin(offset + radiansPerSecond * Time::Now()));
}

struct AutoSinColor final : Component {
    void Update() override {
        // Brings the wave from -1..1 to 0..1: Color1 at the trough, an even mix at 0, Color2 at
        // the crest.
        Node()->GetComponent<Graphic>()->SetColor(Lerp(Color1, Color2, 0.5f + 0.5f * Wave(Offset, Frequency)));
    }

    /// In radians a second, unlike the others'.
    float Frequency = 2;
    float Offset = 0;
    Color Color1 = Color::White();
    Color Color2 = Color::Black();
};
DESCRIBE(AutoSinColor, Component) {
    FIELD(Frequency);
    FIELD(Offset);
    FIELD(Color1);
    FIELD(Color2);
}

class AutoSinMovement final : public Component {
public:
    // Not normalized, so its length multiplies the amplitude: (0, 2, 0) with 0.2 swings by 0.4.
    Vector3 Direction{0, 1, 0};
    float Amplitude = 0.2f;
    float Frequency = 0.5f;
    float Offset = 0;

private:
    // The swing is added to this stored position, not to the current one, so it can't drift. A
    // position that other code sets later is overwritten in the next Update.
    void OnCreate() override { _rest = Node()->LocalPosition(); }
    void Update() override { Node()->SetLocalPosition(_rest + Direction * Amplitude * Wave(Offset, Frequency * Turn)); }

    Vector3 _rest{0};
};
DESCRIBE(AutoSinMovement, Component) {
    FIELD(Direction);
    FIELD(Amplitude);
    FIELD(Frequency);
    FIELD(Offset);
}

// Each axis has its own amplitude, frequency and phase, all applied to the angles that the node
// had when it was created.
class AutoSinWobble final : public Component {
public:
    /// In degrees.
    Vector3 Amplitude{1};
    Vector3 Frequency{0.5f};
    Vector3 Offset{0};

private:
    void OnCreate() override { _rest = Node()->LocalEulerAngles(); }

    void Update() override {
        Vector3 angles = _rest;
        for (int axis = 0; axis < 3; ++axis)
            angles[axis] += Amplitude[axis] * Wave(Offset[axis], Frequency[axis] * Turn);
        Node()->SetLocalEulerAngles(angles);
    }

    Vector3 _rest{0};
};
DESCRIBE(AutoSinWobble, Component) {
    FIELD(Amplitude);
    FIELD(Frequency);
    FIELD(Offset);
}

/// Makes the lamp on its node waver like a flame: from its own intensity up to the amplitude more.
class AutoLightFlickering final : public Component {
public:
    float Amplitude = 1;
    /// How many wavers a second, roughly.
    float Frequency = 3;
    // Shifts the place in the noise, so that lamps with different offsets don't flicker alike.
    float Offset = 0;

private:
    void OnCreate() override { _rest = Node()->GetComponent<Light>()->Intensity; }

    void Update() override {
        const auto along = static_cast<float>(Offset + Time::Now() * Frequency);
        Node()->GetComponent<Light>()->Intensity = _rest + PerlinNoise(along, 0) * Amplitude;
    }

    float _rest = 0;
};
DESCRIBE(AutoLightFlickering, Component) {
    FIELD(Amplitude);
    FIELD(Frequency);
    FIELD(Offset);
}

/// A running light: each image peaks Range seconds after the one before.
class AutoBlinking final : public Component {
public:
    std::vector<Weak<Graphic>> Images;
    // Also the divisor of the elapsed time, so it must not be zero. A full round takes Range times
    // the number of images.
    float Range = 1;

private:
    void OnEnable() override {
        _startTime = Time::Now();
        // A fade still running from the last OnDisable would compete with Update for the alpha.
        _fade.Kill();
    }

    void OnDisable() override {
        _fade = Sequence(this);
        for (const Weak<Graphic>& image : Images) {
            // All are inserted at time 0, so the images fade out together.
            if (image)
                _fade.Insert(0, Tweens::Fade(Ref(image), 0, 0.1f));
        }
    }

    void Update() override {
        const auto count = static_cast<float>(Images.size());
        const auto step = static_cast<float>(std::fmod((Time::Now() - _startTime) / Range, count));
        float peak = 0;
        for (const Weak<Graphic>& image : Images) {
            ++peak;
            // The alpha falls from 1 to 0 within one step of the image's peak; the second distance
            // lets the last image fade out after `step` has wrapped to 0. With three images, step
            // 2.25 gives 0, 0.75 and 0.25, and step 0.25 gives 0.25, 0 and 0.75.
            image->SetAlpha(Clamp01(1 - std::min(std::abs(step - peak), std::abs(step - peak + count))));
        }
    }

    double _startTime = 0;
    Sequence _fade;
};
DESCRIBE(AutoBlinking, Component) {
    FIELD(Images);
    FIELD(Range);
}

/// Sways about z when its node is moved sideways, like paint in a jar, and calms down again.
class ColorWobble final : public Component {
public:
    // The most that one frame adds, reached at a sideways speed of 1 unit a second. It doesn't
    // limit the sum.
    float MaxWobble = 0.03f;
    float WobbleSpeed = 1;
    float Recovery = 1;
    float MinAngle = -45;
    float MaxAngle = 45;

private:
    // Without this, a move made while the component was disabled would count as one sudden push.
    void OnEnable() override { _lastX.reset(); }

    void Update() override {
        const float seconds = Time::Delta();
        // The time is a divisor below, and it can be zero while the game's time stands still.
        if (seconds <= 0)
            return;
        _clock += seconds;
        _wobble *= 1 - Clamp01(seconds * Recovery);
        const auto swing = static_cast<float>(_wobble * std::sin(Turn * WobbleSpeed * _clock));
        // Leaves x and y alone. A swing of 0 gives the middle of the range, so -45 to 45 rests at
        // 0, and a swing of 0.5 gives 22.5.
        Node()->SetLocalEulerAngles({Vector2(Node()->LocalEulerAngles()), Lerp(MinAngle, MaxAngle, (swing + 1) / 2)});

        const float x = Node()->Position().x;
        // Stores the new x while taking the old one. In the first frame there is no old one, and
        // the speed is 0.
        const float velocity = (std::exchange(_lastX, x).value_or(x) - x) / seconds;
        _wobble += MaxWobble * std::clamp(velocity, -1.0f, 1.0f);
    }

    double _clock = 0.5;
    float _wobble = 0;
    std::optional<float> _lastX;
};
DESCRIBE(ColorWobble, Component) {
    FIELD(MaxWobble);
    FIELD(WobbleSpeed);
    FIELD(Recovery);
    FIELD(MinAngle);
    FIELD(MaxAngle);
}

enum class RotationSpace { Local, World };
DESCRIBE_ENUM(RotationSpace, Local, World);

/// Turns its node about an axis.
struct Rotator : Component {
    explicit Rotator(float angle) : Angle(angle) {}

    void Rotate(float degrees) const {
        // A zero axis has no direction, and normalizing it would put NaN into the rotation.
        if (Axis == Vector3(0))
            return;
        const Quaternion turn = glm::angleAxis(glm::radians(degrees), glm::normalize(Axis));
        // The order of the product picks the space: the turn on the right is about the node's own
        // axis, on the left about the world's. Normalizing keeps rounding errors from building up
        // over many small turns.
        if (Space == RotationSpace::Local)
            Node()->SetLocalRotation(glm::normalize(Node()->LocalRotation() * turn));
        else
            Node()->SetRotation(glm::normalize(turn * Node()->Rotation()));
    }

    // Degrees a second or degrees a step, as the derived type uses it.
    float Angle;
    Vector3 Axis{0, 1, 0};
    RotationSpace Space = RotationSpace::Local;
};
DESCRIBE(Rotator, Component) {
    FIELD(Angle);
    FIELD(Axis);
    FIELD(Space);
}

/// By Angle degrees a second.
struct AutoRotate final : Rotator {
    AutoRotate() : Rotator(60) {}
    void Update() override { Rotate(Angle * Time::Delta()); }
};
DESCRIBE(AutoRotate, Rotator) {}

/// By Angle degrees at once, every Delay seconds of real time.
struct AutoRotateDelayed final : Rotator {
    AutoRotateDelayed() : Rotator(30) {}
    void OnEnable() override { Tick(_ticking.Restart()); }
    void OnDisable() override { _ticking.Cancel(); }

    Task<> Tick(CancellationToken token) {
        // Has no exit of its own: the token, cancelled in OnDisable, ends it at the wait. The
        // first turn comes after one full Delay, and Delay is read anew in each round.
        for (;;) {
            co_await DelayRealtime(Delay, token);
            Rotate(Angle);
        }
    }

    float Delay = 1;

private:
    CancellationSource _ticking;
};
DESCRIBE(AutoRotateDelayed, Rotator) {
    FIELD(Delay);
}

} // namespace
} // namespace TansyBrook
