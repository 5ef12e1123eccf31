/*
 * Two helpers for scroll views. One rescales and fades an item by its distance from the viewport's
 * pivot, whenever the view scrolls or the item's rectangle or parent changes. The other moves the
 * content so that a target comes to the scroll view's pivot.
 */
#include "ui/layout/scroll_helpers.h"

#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/layout/layout.h"
#include "runtime/data/json.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ScrollItemBubbleEffect, Component) {
    FIELD(MinDistance);
    FIELD(MaxDistance);
    FIELD(NearScale);
    FIELD(FarScale);
    FIELD(NearAlpha);
    FIELD(FarAlpha);
    FIELD(ScaleSize);
    FIELD(DistanceCurve);
}

DESCRIBE(ScrollAligner, Component) {
    FIELD(Scroll);
    FIELD(AlignTarget);
    COMMAND(Align);
}

void ScrollItemBubbleEffect::Validate() const {
    if (MinDistance == MaxDistance)
        throw std::logic_error("MaxDistance must differ from MinDistance");
}

void ScrollItemBubbleEffect::OnCreate() {
    _scroll = Node()->GetComponentInParent<ScrollRect>();
    // Taken before any scaling, so that Redraw multiplies the original size and OnDisable can
    // restore it.
    _initialSize = Node()->SizeDelta();
}

void ScrollItemBubbleEffect::OnEnable() {
    if (_scroll)
        _scroll->ValueChanged.Subscribe(this, [this](Vector2) { Redraw(); });
    Redraw();
}

void ScrollItemBubbleEffect::OnDisable() {
    if (_scroll)
        _scroll->ValueChanged.UnsubscribeAll(this);
    Node()->SetSizeDelta(_initialSize);
    Node()->SetLocalScale(Vector3(1));
}

void ScrollItemBubbleEffect::Redraw() {
    if (!_scroll || !_scroll->Content)
        return;
    const float distance = glm::length(_scroll->Viewport->InverseTransformPoint(Node()->Position()));
    // Validate rejects equal distances, which would divide by zero here. With distances 0 and 200,
    // scales 1.5 and 1 and a linear curve, an item 100 away gets a farness of 0.5 and a scale of
    // 1.25.
    const float farness = DistanceCurve.Evaluate((distance - MinDistance) / (MaxDistance - MinDistance));
    const float scale = Lerp(NearScale, FarScale, farness);
    Node()->SetLocalScale(Vector3(scale));
    // A resize can come back through OnRectChanged, which redraws; the comparison ends that round.
    if (ScaleSize && Node()->SizeDelta() != _initialSize * scale)
        Node()->SetSizeDelta(_initialSize * scale);
    if (const auto group = Node()->GetComponent<CanvasGroup>())
        group->SetAlpha(Lerp(NearAlpha, FarAlpha, farness));
    Layout::MarkDirty(*_scroll->Content);
}

// The flush brings both places up to date before they are measured from the scroll view's pivot.
// Content at (0, 300) and a target at (0, 120) give an anchored position of (0, 180).
Task<> ScrollAligner::Align() {
    co_await EndOfFrame(ActiveToken());
    Layout::Flush();
    const auto placeOf = [&](const SceneObject& node) {
        return Scroll->Node()->InverseTransformPoint(node.Position());
    };
    Scroll->Content->SetAnchoredPosition(placeOf(*Scroll->Content) - placeOf(*AlignTarget));
}

void ScrollAligner::SetAlignTarget(const Ref<SceneObject>& target) {
    AlignTarget = target;
    Align();
}

} // namespace TansyBrook
