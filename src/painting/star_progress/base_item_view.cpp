/*
 * Places one marker on the bar and swaps its two looks as the score passes it. Init must come
 * before ShowProgress, which compares against the position stored there.
 */
#include "painting/star_progress/base_item_view.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(BaseItemView, Component) {
    FIELD(ActiveRoot);
    FIELD(PassiveRoot);
    FIELD(Count);
}

void BaseItemView::Init(float positionNormalized, int count) {
    _positionNormalized = positionNormalized;
    ActiveRoot->SetActive(false);
    PassiveRoot->SetActive(false);
    Count->SetText(std::to_string(count));
    // Both anchors are one point, so 0.25 puts the marker a quarter of the way along its parent,
    // at mid height.
    const Vector2 anchor{positionNormalized, 0.5f};
    Node()->SetAnchors(anchor, anchor);
    // A marker that pays only gold shows no star.
    Node()->SetActive(count > 0);
}

void BaseItemView::ShowProgress(float visualProgress) {
    ActiveRoot->SetActive(visualProgress >= _positionNormalized);
    PassiveRoot->SetActive(visualProgress < _positionNormalized);
}

} // namespace TansyBrook
