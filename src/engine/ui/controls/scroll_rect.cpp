/*
 * Moves a content node within a viewport by finger, by wheel and by leftover speed. A drag places
 * the content at once, while a turn of the wheel only adds to a distance still to be covered.
 * Update then measures the finger's speed or, with no drag under way, spends the wheel distance
 * and lets the content glide or spring back. FreeRange gives the limits relative to where the
 * content is now, so it has to be taken anew after each move.
 */
#include "engine/ui/controls/scroll_rect.h"

#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/layout/layout.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

/// Distances and speeds below this are not seen.
constexpr float Negligible = 0.25f;
constexpr float RestingSpeed = 2;
/// How quickly, per second, the velocity follows the finger and the content follows the wheel.
constexpr float FingerResponse = 20;
constexpr float WheelResponse = 18;

/// How far the content follows a finger that is `excess` past its end: ever less, and never a whole view.
float RubberBand(float excess, float viewSize) {
    const float pull = std::abs(excess) * 0.55f;
    // With a view of 1000 and an excess of 100 the pull is 55 and the result about 52. A pull of 0
    // is kept out, as it would give 0 / 0 in a view without size.
    return pull > 0 ? std::copysign(viewSize * pull / (viewSize + pull), excess) : 0;
}

/// One step of a critically damped spring towards a point `distance` away; gives the way covered.
float Spring(float distance, float& velocity, float settleTime, float seconds) {
    const float frequency = 2 / std::max(settleTime, 0.001f);
    const float decay = std::exp(-frequency * seconds);
    // This is the exact solution for the step, so a long frame stays stable: as the decay nears 0,
    // the way covered nears the distance. The drift needs the old velocity, which the next line
    // replaces.
    const float drift = (velocity - frequency * distance) * seconds;
    velocity = (velocity - frequency * drift) * decay;
    return distance + (drift - distance) * decay;
}

} // namespace

DESCRIBE_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

DESCRIBE(ScrollRect, Component) {
    FIELD(Viewport);
    FIELD(Content);
    FIELD(Clip);
    FIELD(Horizontal);
    FIELD(Vertical);
    FIELD(Movement);
    FIELD(Elasticity);
    FIELD(Inertia);
    FIELD(DecelerationRate);
    FIELD(ScrollSensitivity);
    COMMAND(StopMovement);
}

void ScrollRect::Setup() {
    if (!Viewport)
        Viewport = Node();
    if (!Content && !Viewport->Children().empty())
        Content = Viewport->Children().front();
}

void ScrollRect::OnEnable() {
    if (!Viewport->GetComponent<Graphic>())
        Viewport->AddComponent<Image>()->SetColor(Color::Clear());
    if (Clip && !Viewport->GetComponent<Mask>())
        Viewport->GetOrAddComponent<RectMask>();
}

void ScrollRect::OnDisable() {
    _finger.reset();
    StopMovement();
}

ScrollRect::Range ScrollRect::FreeRange() const {
    // Not by way of the world, since a window that scales in from nothing has no way back from there.
    Vector2 min = Content->LocalRect().Min();
    Vector2 max = Content->LocalRect().Max();
    for (Ref<SceneObject> node = Content; node && node != Viewport; node = node->Parent()) {
        min = Vector2(node->LocalPosition()) + min * Vector2(node->LocalScale());
        max = Vector2(node->LocalPosition()) + max * Vector2(node->LocalScale());
    }
    // A content smaller than the view rests where its pivot puts it.
    const Rect view = Viewport->LocalRect();
    const Vector2 travel = max - min - view.Size();
    // Take a content from -200 to 100 in a view from 0 to 100: the travel is 200, high is 200 and
    // low is 0, so it can only move up. With a travel of -60 and a pivot of 1, low equals high and
    // the content rests 60 above the view's lower edge.
    const Vector2 high = view.Min() - min - glm::min(travel, 0.0f) * Content->Pivot();
    return {high - glm::max(travel, 0.0f), high};
}

Vector2 ScrollRect::NormalizedPosition() const {
    Vector2 position(0, 1);
    if (!Content)
        return position;
    Layout::Flush();
    const auto [low, high] = FreeRange();
    for (int axis = 0; axis < 2; ++axis) {
        if (high[axis] - low[axis] > Negligible)
            position[axis] = high[axis] / (high[axis] - low[axis]);
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    ScrollTo(0, position.x);
    ScrollTo(1, position.y);
}

void ScrollRect::ScrollTo(int axis, float position) {
    if (!Content)
        return;
    Layout::Flush();
    const auto [low, high] = FreeRange();
    Vector2 move;
    // The inverse of NormalizedPosition: 0 moves by high and 1 by low. A position outside 0 to 1
    // goes past an end.
    move[axis] = LerpUnclamped(high[axis], low[axis], position);
    MoveBy(move);
    Velocity[axis] = _wheelDistance[axis] = 0;
}

bool ScrollRect::WantsDrag(const PointerEventData& event) const {
    const Vector2 way = glm::abs(event.Position - event.PressPosition);
    return way.x > way.y ? Horizontal : Vertical;
}

void ScrollRect::OnBeginDrag(const Ref<PointerEventData>& event) {
    const std::optional<Vector2> point = ScreenToLocalPoint(*Viewport, event->Position);
    if (!point || !Content)
        return;
    _finger = event->PointerId;
    _fingerStart = *point;
    _previousPosition = _contentStart = Content->AnchoredPosition();
}

void ScrollRect::OnDrag(const Ref<PointerEventData>& event) {
    const std::optional<Vector2> point = ScreenToLocalPoint(*Viewport, event->Position);
    // An empty _finger equals no id, so a drag whose start was turned down moves nothing.
    if (_finger != event->PointerId || !point || !Content)
        return;
    // Measured from the start of the drag and not from the last event, or the rubber band would
    // shorten the way again with each event.
    Vector2 move = _contentStart + *point - _fingerStart - Content->AnchoredPosition();
    if (Movement != ScrollMovement::Unrestricted) {
        // For a finger 100 past high in a view of 1000 the correction is -100. The move is first
        // cut back to high, then RubberBand gives about 52 of it back.
        const Vector2 correction = FreeRange().Correction(move);
        move += correction;
        if (Movement == ScrollMovement::Elastic)
            move -= Vector2(RubberBand(correction.x, Viewport->Size().x), RubberBand(correction.y, Viewport->Size().y));
    }
    MoveBy(move);
}

void ScrollRect::OnEndDrag(const Ref<PointerEventData>& event) {
    if (_finger == event->PointerId)
        _finger.reset();
}

void ScrollRect::OnScroll(const Ref<PointerEventData>& event) {
    Vector2 turn = event->ScrollDelta;
    if (!Vertical && std::abs(turn.y) > std::abs(turn.x)) {
        // An upright turn belongs to the list around a strip; a strip on its own takes it sideways.
        const auto outer = Node()->Parent() ? Node()->Parent()->GetComponentInParent<ScrollRect>() : nullptr;
        if (outer && outer->IsRunning() && outer->Vertical)
            return outer->OnScroll(event);
        turn = {-turn.y, 0};
    }
    Velocity = {};
    _wheelDistance -= turn * Axes() * ScrollSensitivity;
}

void ScrollRect::Update() {
    const float seconds = Time::UnscaledDelta();
    if (!Content || seconds <= 0)
        return;
    if (IsDragging()) {
        const Vector2 measured = (Content->AnchoredPosition() - _previousPosition) / seconds;
        Velocity = Inertia ? Lerp(Velocity, measured, FingerResponse * seconds) : Vector2(0);
    } else {
        Layout::Flush();
        FollowWheel(seconds);
        Glide(seconds);
    }
    // Stored only after the speed above has used the old position. A ScrollTo between two updates
    // is noticed here too.
    const bool hasMoved = std::exchange(_previousPosition, Content->AnchoredPosition()) != Content->AnchoredPosition();
    if (hasMoved && ValueChanged.HasSubscribers())
        ValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::FollowWheel(float seconds) {
    if (_wheelDistance == Vector2(0))
        return;
    if (Movement != ScrollMovement::Unrestricted)
        _wheelDistance += FreeRange().Correction(_wheelDistance);
    // A sixtieth of a second covers 1 - exp(-0.3), about 26 percent of what is left. A rest
    // shorter than one unit is covered whole, since the easing alone would never finish.
    const Vector2 step =
        _wheelDistance * (glm::length(_wheelDistance) < 1 ? 1 : 1 - std::exp(-WheelResponse * seconds));
    MoveBy(step);
    _wheelDistance -= step;
}

void ScrollRect::Glide(float seconds) {
    const Range range = FreeRange();
    // A move of nothing needs a correction only if the content is already past an end.
    const Vector2 excess = Movement == ScrollMovement::Elastic ? range.Correction({}) : Vector2(0);
    Vector2 move;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Velocity[axis];
        if (std::abs(excess[axis]) > Negligible) {
            move[axis] = Spring(excess[axis], speed, Elasticity, seconds);
            continue;
        }
        speed *= std::pow(DecelerationRate, seconds);
        // An excess too small for the spring is covered in one step and its speed dropped, so the
        // content comes to rest exactly at its end.
        if (!Inertia || excess[axis] != 0 || std::abs(speed) < RestingSpeed)
            speed = 0;
        move[axis] = excess[axis] + speed * seconds;
    }
    if (Movement == ScrollMovement::Clamped) {
        const Vector2 correction = range.Correction(move);
        move += correction;
        // The comparison gives 1 for an axis without correction and 0 otherwise, so only the axis
        // that ran into a limit loses its speed.
        Velocity *= Vector2(glm::equal(correction, Vector2(0)));
    }
    Velocity *= Axes();
    MoveBy(move);
}

} // namespace Engine
