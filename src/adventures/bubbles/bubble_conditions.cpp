#include "adventures/bubbles/bubble_conditions.h"

#include "adventures/input/custom_pivot.h"
#include "engine/scene/scene_object.h"
#include "rooms/world_ui/bubbles.h"
#include "runtime/types/describe.h"
#include "ui/hud/hud.h"

namespace TansyBrook {

DESCRIBE(ShowBubbleWhenFogHideVisible, Component) {
    FIELD(BubblePath);
    COMMAND(UpdateState);
}

void ShowBubbleWhenFogHideVisible::OnCreate() {
    if (const Ref<CustomPivot> pivot = Node()->GetComponent<CustomPivot>())
        _transform = pivot->Transform();
    else
        _transform = Node();
}

void ShowBubbleWhenFogHideVisible::UpdateState(bool visible) {
    if (visible) {
        const Ref<SceneObject> pivot = _transform;
        _bubble = HUD::Create<PointerBubble>(BubblePath, pivot ? pivot : Ref<SceneObject>(Node()));
        return;
    }
    if (const Ref<PointerBubble> bubble = std::exchange(_bubble, nullptr))
        bubble->Close();
}

} // namespace TansyBrook
