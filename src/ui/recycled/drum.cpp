#include "ui/recycled/drum.h"

#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/describe.h"
#include "runtime/json.h"

namespace TansyBrook {
namespace {

constexpr float LastPlaceInFront = 0.55f;

} // namespace

DESCRIBE(InnerOffsetComponent, Component) {
    FIELD(InnerContainer);
}

DESCRIBE(ItemAlphaController, Component) {
    FIELD(Image);
}

DESCRIBE(DrumCurves) {
    FIELD(Scale);
    FIELD(Alpha);
    FIELD(XOffset);
    FIELD(MaskAlpha);
}

void ItemAlphaController::SetAlpha(float alpha) {
    Image->SetAlpha(alpha);
}

void DrumCurves::Arrange(SceneObject& card, float place) const {
    if (place > LastPlaceInFront)
        card.SetAsFirstSibling();
    else
        card.SetAsLastSibling();
    if (const auto inner = card.GetComponent<InnerOffsetComponent>())
        inner->SetOffset(XOffset.Evaluate(place));
    if (const auto mask = card.GetComponent<ItemAlphaController>())
        mask->SetAlpha(MaskAlpha.Evaluate(place));
}

void DrumCurves::SetLook(SceneObject& card, float scale, float alpha) {
    card.SetLocalScale(Vector3(scale));
    card.GetComponent<CanvasGroup>()->SetAlpha(alpha);
}

} // namespace TansyBrook
