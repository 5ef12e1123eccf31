// Components that fly their node over the whole UI to a tween target when it appears.
#include "core/logging/log.h"
#include "core/value_ranges.h"
#include "engine/animation/tweens.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "runtime/data/json.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"
#include "runtime/values/random.h"
#include "ui/flow/tween_target.h"
#include "ui/hud/hud.h"

namespace TansyBrook {
namespace {

constexpr int FlightOrder = 999;

// An unknown id is logged and comes back as null, so the caller has to test the result. `seeker`
// goes into the log line and nowhere else.
Ref<SceneObject> FindTarget(const std::string& id, const std::string& seeker) {
    const Ref<SceneObject> target = TweenTarget::Get(id);
    if (!target)
        Log::Error("[" + seeker + "] Can't find target " + id, LogMessageImportance::Low);
    return target;
}

// The node gets a canvas with sorting of its own, so its place in the hierarchy no longer decides
// what covers it. Nothing here moves it back afterwards.
void LiftOverUi(SceneObject& node) {
    node.SetParent(HUD::GetTransform(), true);
    const Ref<Canvas> canvas = node.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(FlightOrder);
}

/// Holds a counter back by the amount that is still on its way to it.
class IncreaseTargetTextEffect {
public:
    // With 120 in the counter and 20 carried, the counter drops to 100 and 120 is kept for Revert.
    // If either number can't be read, the counter is left alone and Revert has nothing to do.
    void Apply(const SceneObject& target, const Ref<Text>& carried) {
        const Ref<Text> counter = target.GetComponentInChildren<Text>();
        const std::optional<int> amount = NumberIn(carried, "DeltaValueText", "DeltaValueText");
        // The total is looked up only once the amount is known, so a failure logs one error, not
        // two.
        const std::optional<int> total = amount ? NumberIn(counter, "targetText", "targetTextValue") : std::nullopt;
        if (!total)
            return;
        _counter = counter;
        _total = *total;
        counter->SetText(std::to_string(*total - *amount));
    }

    // Writes the total read in Apply, whatever the text says by now. It lets go of the counter as
    // it does so, which makes a second call harmless: Arrive and then OnDestroy both call it.
    void Revert() {
        if (_counter)
            std::exchange(_counter, nullptr)->SetText(std::to_string(_total));
    }

private:
    static std::optional<int> NumberIn(const Ref<Text>& text, const std::string& name, const std::string& valueName) {
        const std::optional<int> number = text ? TryParse<int>(text->GetText()) : std::nullopt;
        if (!number)
            Log::Error("Can't apply effect. " + (text ? "Can't parse " + valueName : name + " == null"),
                       LogMessageImportance::Low);
        return number;
    }

    Weak<Text> _counter;
    int _total = 0;
};

// Each activation starts a new flight; Arrive ends it, and without a target there is neither.
class MoveToTarget final : public Component {
public:
    std::string MovingTarget;
    AnimationCurve MovingCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve ScaleCurve = MovingCurve;
    AnimationCurve AlphaCurve = MovingCurve;
    float ScaleTarget = 1;
    // At 1 or more no fade is added, nor is there one on a node without a CanvasGroup.
    float AlphaTarget = 1;
    FloatRange Duration{1, 1};
    bool DestroyOnComplete = true;
    bool BounceTargetOnComplete = true;
    /// The number in the target's text rises by the one in DeltaValueText only at the arrival.
    bool IncreaseTargetText = false;
    Weak<Text> DeltaValueText;

private:
    void OnEnable() override {
        _flight.Kill();
        // Must come before Apply reads the counter again. With 120 and 20, a text still held at
        // 100 would be taken for the total and end at 100 instead of 120.
        _heldCounter.Revert();
        _target = FindTarget(MovingTarget, "MoveToTarget");
        if (!_target)
            return;
        LiftOverUi(*Node());
        if (IncreaseTargetText)
            _heldCounter.Apply(*_target, DeltaValueText);

        // One draw serves all the tweens, so they end together: a Duration of 1 to 3 and a draw of
        // 0.5 give 2 seconds.
        const float seconds = Duration.Lerp(Random::Shared().Value());
        // The target's position is read once, here; a target that moves later is not followed.
        _flight = Sequence(this)
                      .Append(Tweens::Move(Node(), _target->Position(), seconds).SetEase(MovingCurve))
                      .Join(Tweens::Scale(Node(), ScaleTarget, seconds).SetEase(ScaleCurve));
        if (const Ref<CanvasGroup> group = Node()->GetComponent<CanvasGroup>(); group && AlphaTarget < 1)
            _flight.Join(Tweens::Fade(group, AlphaTarget, seconds).SetEase(AlphaCurve));
        _flight.OnComplete(this, &MoveToTarget::Arrive);
    }

    // A node destroyed in mid-flight never arrives, and the counter would stay too low.
    void OnDestroy() override { _heldCounter.Revert(); }

    void Arrive() {
        _heldCounter.Revert();
        // The sequence belongs to the target, not to this component, whose node may be gone after
        // the next step. The target ends at scale 1, whatever it had before.
        if (BounceTargetOnComplete && _target)
            Sequence(_target).Append(Tweens::Scale(_target, 0.95f, 0.01f)).Append(Tweens::Scale(_target, 1.0f, 0.1f));
        // Stays last, because this component goes with its node.
        if (DestroyOnComplete)
            Node()->DestroyNow();
    }

    Weak<SceneObject> _target;
    Sequence _flight;
    IncreaseTargetTextEffect _heldCounter;
};
DESCRIBE(MoveToTarget, Component) {
    FIELD(MovingTarget);
    FIELD(MovingCurve);
    FIELD(ScaleCurve);
    FIELD(AlphaCurve);
    FIELD(ScaleTarget);
    FIELD(AlphaTarget);
    FIELD(Duration);
    FIELD(DestroyOnComplete);
    FIELD(BounceTargetOnComplete);
    FIELD(IncreaseTargetText);
    FIELD(DeltaValueText);
}

/// Closes in on the target, wherever that goes, and is destroyed when it is there.
class LerpToTarget final : public Component {
public:
    std::string Target;
    float LerpFactor = 50;
    float TargetScale = 0.1f;

private:
    void OnEnable() override {
        LiftOverUi(*Node());
        _target = FindTarget(Target, "TweenToTargetOnEnable");
    }

    void Update() override {
        if (!_target)
            return;
        // The share is of what remains, not of the whole way: at a factor of 50, a frame of 0.01
        // seconds covers half of the remaining distance and half of the remaining scale change.
        const float share = Time::Delta() * LerpFactor;
        Node()->SetPosition(Lerp(Node()->Position(), _target->Position(), share));
        Node()->SetLocalScale(Lerp(Node()->LocalScale(), Vector3(TargetScale), share));
        // Compares the squared distance, so the node counts as arrived within about 0.03 units.
        if (const Vector3 rest = _target->Position() - Node()->Position(); glm::dot(rest, rest) < 0.001f)
            Node()->DestroyNow();
    }

    Weak<SceneObject> _target;
};
DESCRIBE(LerpToTarget, Component) {
    FIELD(Target);
    FIELD(LerpFactor);
    FIELD(TargetScale);
}

} // namespace
} // namespace TansyBrook
