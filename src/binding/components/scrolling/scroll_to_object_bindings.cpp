// Bindings that relate one element to the scroll view beside them.

#include "binding/components/hand_over.h"
#include "binding/scene/binding.h"
#include "engine/animation/animation_curve.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout.h"
#include "runtime/tasks/task.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Scrolls the bound element into the middle of the viewport.
class ScrollToSceneObjectBinding : public PropertyBinding<Weak<SceneObject>> {
public:
    /// A flag that is set during a scroll. The view-model may clear it to stop one.
    std::string IsScrollingPropertyPath;
    /// A flag that makes scrolls jump to their end.
    std::string ImmediatelyPropertyPath;
    // Measured in the time that Time::Delta() counts. Zero or less makes the scroll jump straight
    // to its end.
    float Duration = 1;
    // Turns elapsed progress into the share of the way covered. Results outside 0..1 are clamped,
    // so a curve cannot overshoot the target.
    AnimationCurve ScrollCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    /// Aims at where the content's pivot rests instead.
    bool ScrollToPivot = false;

protected:
    // The saved movement doubles as the running flag: it holds a value from StartScroll until
    // StopScroll puts it back.
    bool IsScrolling() const { return _defaultMovement.has_value(); }

    // Stopping first matters even when one scroll replaces another: it restores the view's own
    // movement before that is saved again. Otherwise Unrestricted would be saved as the default
    // and the limits would never return.
    void StartScroll(const Weak<SceneObject>& target, float duration) {
        StopScroll();
        _defaultMovement = std::exchange(_view->Movement, ScrollMovement::Unrestricted);
        ScrollAsync(target, duration, _scroll.Restart());
    }

    // Leaves the view-model's flag alone; only FinishScroll clears it. The exchange empties the
    // saved movement, so a second call changes nothing.
    void StopScroll() {
        _scroll.Cancel();
        if (const auto movement = std::exchange(_defaultMovement, std::nullopt); movement && _view)
            _view->Movement = *movement;
    }

    // The end of a scroll that was not cancelled from elsewhere; ScrollAsync calls it on its way
    // out.
    void FinishScroll() {
        StopScroll();
        if (_isScrolling)
            _isScrolling->SetValue(false);
    }

    void Bind() override {
        PropertyBinding::Bind();
        _isScrolling = FindProperty<bool>(IsScrollingPropertyPath);
        _immediately = FindProperty<bool>(ImmediatelyPropertyPath);
    }

    void Unbind() override {
        StopScroll();
        PropertyBinding::Unbind();
        _isScrolling = _immediately = nullptr;
    }

    // Apply ignores targets while the binding is disabled, so the bound value is taken up again
    // here.
    void OnEnable() override { OnChange(); }

    Sibling<ScrollRect> _view{this};

private:
    /// How far outside 0..1 the normalised position must be to count as past an end.
    static constexpr float ScrollThresh = 0.001f;

    void Apply(const Weak<SceneObject>& target) override {
        if (Enabled() && target)
            StartScroll(target, Duration);
    }

    // Target and token are taken by value because the coroutine goes on after the caller's
    // arguments are gone.
    Task<> ScrollAsync(Weak<SceneObject> target, float duration, CancellationToken token) {
        // Runs on each way out, exceptions included. A cancelled token means that StopScroll has
        // already restored the movement and a newer scroll may be running, which FinishScroll
        // would then cancel.
        const Finally finish([&] {
            if (!token.IsCancelled())
                FinishScroll();
        });
        if (_isScrolling)
            _isScrolling->SetValue(true);
        // Target and node can both be destroyed during this wait, hence the check after it.
        co_await NextFrame(token);
        if (!target || !Node())
            co_return;

        Layout::Flush();
        const Ref<SceneObject> content = _view->Content;
        const Vector2 start = content->AnchoredPosition();
        // An axis scrolls only if the view allows it and the content is larger than the viewport
        // there. Content of 1000 x 300 in a viewport of 400 x 300 leaves an excess of (600, 0), so
        // only x moves.
        const Vector2 excess = content->Size() - _view->Viewport->Size();
        glm::bvec2 axes(_view->Horizontal && excess.x > 0, _view->Vertical && excess.y > 0);
        // Ends any leftover velocity, which would otherwise keep moving the content between the
        // writes below.
        _view->StopMovement();
        // The flag is read just once, so setting it later does not shorten a scroll under way.
        if (duration <= 0 || (_immediately && _immediately->GetValue())) {
            content->SetAnchoredPosition(glm::mix(start, CalculateTargetPosition(*target), axes));
            co_return;
        }
        // Clearing the flag ends the loop and leaves the content where it is. Without a flag
        // property, that condition is skipped.
        for (float progress = 0; progress < 1 && target && Node() && (!_isScrolling || _isScrolling->GetValue());) {
            progress += Time::Delta() / duration;
            const float share = std::clamp(ScrollCurve.Evaluate(progress), 0.0f, 1.0f);
            // The start stays fixed but the goal is worked out anew each frame, so a target that
            // shifts within the content is still met.
            const Vector2 next = glm::mix(start, CalculateTargetPosition(*target), share);
            // An axis that was blocked once stays blocked for the rest of this scroll; the mix
            // below then keeps its present position.
            axes = axes && AxesFreeToReach(next);
            content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), next, axes));
            co_await NextFrame(token);
        }
    }

    /// Past an end the content may still move back sideways, but no longer up or down.
    glm::bvec2 AxesFreeToReach(Vector2 next) const {
        const Vector2 position = _view->NormalizedPosition();
        const glm::bvec2 before = glm::lessThanEqual(position, Vector2(-ScrollThresh));
        const glm::bvec2 beyond = glm::greaterThanEqual(position, Vector2(1 + ScrollThresh));
        // For x the direction counts. At a normalised x of -0.05 a step of -12 leads back and is
        // allowed, while 12 leads further out and is not; above 1 it is the reverse. A step of 0
        // blocks x as well.
        const float step = next.x - _view->Content->AnchoredPosition().x;
        return {!(before.x && step >= 0) && !(beyond.x && step <= 0), !before.y && !beyond.y};
    }

    /// The content's anchored position that shows the target.
    Vector2 CalculateTargetPosition(const SceneObject& target) const {
        const SceneObject& content = *_view->Content;
        // Shifts the goal from the pivot's resting place to the viewport's middle. With a viewport
        // 400 wide, a pivot x of 0 and a target 500 right of the pivot, the offset is -200 and the
        // way -500, which gives -300. A pivot of 0.5 needs no shift.
        const Vector2 offset = ScrollToPivot ? Vector2(0) : _view->Viewport->Size() * (content.Pivot() - 0.5f);
        const Vector2 way =
            Node()->InverseTransformPoint(content.Position()) - Node()->InverseTransformPoint(target.Position());
        return way - offset;
    }

    Ref<Property<bool>> _isScrolling;
    Ref<Property<bool>> _immediately;
    /// The view's own movement, kept while a scroll has lifted its limits.
    std::optional<ScrollMovement> _defaultMovement;
    CancellationSource _scroll;
};
DESCRIBE(ScrollToSceneObjectBinding, Binding) {
    FIELD(IsScrollingPropertyPath);
    FIELD(ImmediatelyPropertyPath);
    FIELD(Duration);
    FIELD(ScrollCurve);
    FIELD(ScrollToPivot);
}

/// Also publishes the content's child that is nearest to its node, and snaps to it after a drag.
class SnapScrollToSceneObjectBinding final : public ScrollToSceneObjectBinding,
                                             public IBeginDragHandler,
                                             public IEndDragHandler {
public:
    std::string CurrentItemPropertyPath;
    // Compared with the horizontal speed only; a snap that is due waits until the speed is below
    // this.
    float ScrollVelocityThreshold = 400;
    float SnapDuration = 0.3f;

private:
    void Bind() override {
        ScrollToSceneObjectBinding::Bind();
        _currentItem = FindProperty(CurrentItemPropertyPath);
    }

    // Makes the view settle on a child without any drag. A scroll started by the base goes first,
    // since LateUpdate waits for it.
    void OnEnable() override {
        ScrollToSceneObjectBinding::OnEnable();
        _isSnapDue = true;
    }

    // Ends a running scroll so that it does not pull against the drag, and turns on the inertia
    // that the last snap switched off.
    void OnBeginDrag(const Ref<PointerEventData>&) override {
        StopScroll();
        _isDragging = true;
        _view->Inertia = true;
    }

    // Only marks the snap as due; LateUpdate starts it when the content has slowed down.
    void OnEndDrag(const Ref<PointerEventData>&) override {
        _isDragging = false;
        _isSnapDue = true;
    }

    void LateUpdate() override {
        const bool isSlow = std::abs(_view->Velocity.x) < ScrollVelocityThreshold;
        const Ref<SceneObject> nearest = FindClosestSnapTarget();
        // Without children nothing is handed over, and a due snap stays due.
        if (!nearest)
            return;
        HandOver(nearest, _currentItem);
        if (_isSnapDue && isSlow && !_isDragging && !IsScrolling()) {
            // Cleared before the scroll starts, so one drag leads to one snap.
            _isSnapDue = false;
            _view->Inertia = false;
            StartScroll(nearest, SnapDuration);
        }
    }

    // Compares world positions on all axes; of equally near children the first wins. LateUpdate
    // calls this every frame, so the layout is flushed every frame too.
    Ref<SceneObject> FindClosestSnapTarget() const {
        Layout::Flush();
        const std::vector<Ref<SceneObject>>& children = _view->Content->Children();
        const auto nearest = std::ranges::min_element(children, {}, [this](const Ref<SceneObject>& child) {
            return glm::distance(child->Position(), Node()->Position());
        });
        return nearest == children.end() ? nullptr : *nearest;
    }

    Ref<PropertyBase> _currentItem;
    bool _isDragging = false;
    bool _isSnapDue = false;
};
DESCRIBE(SnapScrollToSceneObjectBinding, ScrollToSceneObjectBinding) {
    FIELD(CurrentItemPropertyPath);
    FIELD(ScrollVelocityThreshold);
    FIELD(SnapDuration);
}

/// Writes in every frame where the bound element is: 0 in the viewport, -1 left of its middle, otherwise 1.
class CheckSceneObjectInViewBinding final : public Binding {
public:
    std::string IsFocusedPropertyPath;

private:
    void Bind() override {
        if (const auto target = FindProperty<Weak<SceneObject>>(Path))
            PositionCheckCycleAsync(target, FindProperty<int>(IsFocusedPropertyPath), _cycle.Restart());
    }
    void Unbind() override { _cycle.Cancel(); }

    Task<> PositionCheckCycleAsync(Ref<Property<Weak<SceneObject>>> target, Ref<Property<int>> side,
                                   CancellationToken token) {
        if (!side)
            throw BindingConfigurationException("IsFocusedPropertyPath on " + Node()->Path() +
                                                " names no int property");
        // Ends with the node, or through the token when Unbind cancels it.
        while (Node()) {
            // While there is no element, the property keeps its last value.
            if (const Ref<SceneObject> element = target->GetValue()) {
                const Vector2 point = Node()->InverseTransformPoint(element->Position());
                // Outside the rectangle only x decides: an element straight above it gives -1 at x
                // = -5, but 1 at x = 0.
                side->SetValue(_view->Viewport->LocalRect().Contains(point) ? 0 : point.x < 0 ? -1 : 1);
            }
            co_await NextFrame(token);
        }
    }

    Sibling<ScrollRect> _view{this};
    CancellationSource _cycle;
};
DESCRIBE(CheckSceneObjectInViewBinding, Binding) {
    FIELD(IsFocusedPropertyPath);
}

} // namespace
} // namespace TansyBrook
