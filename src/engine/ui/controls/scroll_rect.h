#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/events/handlers.h"
#include "runtime/objects/event.h"

namespace Engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Moves a content within a viewport by dragging, by inertia and by the wheel. It moves in Update, so whatever follows
/// the content in LateUpdate is never a frame behind. A drag across its direction goes to the scroll view around it.
class ScrollRect : public Component,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// (0, 1) shows the upper left of the content and (1, 0) its lower right; past an end it leaves that range.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }

    bool IsDragging() const { return _finger.has_value(); }
    void StopMovement() { Velocity = _wheelDistance = {}; }

    void OnPotentialDrag(const Ref<PointerEventData>&) override { StopMovement(); }
    bool WantsDrag(const PointerEventData& event) const override;
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;
    void OnScroll(const Ref<PointerEventData>& event) override;

    /// Raised with the normalised position in each frame in which the content has moved.
    Event<Vector2> ValueChanged;

    /// By default its own object. It is given a mask and an invisible graphic to drag by, where it lacks them.
    Weak<SceneObject> Viewport;
    /// By default the viewport's first child.
    Weak<SceneObject> Content;
    bool Clip = true;
    bool Horizontal = false;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    /// About the seconds it takes to spring back from past an end.
    float Elasticity = 0.1f;
    bool Inertia = true;
    /// The share of the velocity that is left after a second.
    float DecelerationRate = 0.135f;
    /// Canvas units for a notch of the wheel.
    float ScrollSensitivity = 200;
    /// Canvas units a second.
    Vector2 Velocity;

protected:
    void Setup() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Where the content was after the last update.
    Vector2 PreviousPosition() const { return _previousPosition; }

private:
    /// How far the content can move from where it is, towards lower and towards higher coordinates.
    struct Range {
        Vector2 Low;
        Vector2 High;

        /// What brings the content back within its limits after a move.
        Vector2 Correction(Vector2 move) const { return glm::clamp(move, Low, High) - move; }
    };

    Range FreeRange() const;
    Vector2 Axes() const { return {Horizontal ? 1 : 0, Vertical ? 1 : 0}; }
    void MoveBy(Vector2 move) { Content->SetAnchoredPosition(Content->AnchoredPosition() + move * Axes()); }
    void ScrollTo(int axis, float position);
    void Glide(float seconds);
    void FollowWheel(float seconds);

    std::optional<int> _finger;
    Vector2 _fingerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    /// What is still to be covered of the wheel's turns.
    Vector2 _wheelDistance;
};

} // namespace Engine
