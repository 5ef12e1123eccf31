/*
 * Adjusts scrolling at two moments: the velocity during a drag, and the position one frame after
 * the start.
 */
#include "ui/recycled/scroll_rects.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AdvancedScrollRect, ScrollRect) {}
DESCRIBE(ScrolRectPositionAtStart, Component) {}

void AdvancedScrollRect::Update() {
    // Judged before the base update and applied after it, so the zero replaces any velocity which
    // that update computes.
    const bool isHeldStill = IsDragging() && Content && Content->AnchoredPosition() == PreviousPosition();
    ScrollRect::Update();
    if (isHeldStill)
        Velocity = {};
}

Task<> ScrolRectPositionAtStart::MoveToStart() {
    co_await NextFrame(DestroyToken());
    SceneObject& content = *Node()->GetComponent<ScrollRect>()->Content;
    // With a centred pivot, a content 800 wide goes to x = 400, which puts its left edge on the
    // anchor.
    content.SetAnchoredPosition({content.SizeDelta().x / 2, content.AnchoredPosition().y});
}

} // namespace TansyBrook
