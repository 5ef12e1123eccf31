/*
 * Cross-fades between a model with its shadow and an icon, driven by one share: at 0.25 the model
 * and shadow have alpha 0.25 and the icon 0.75.
 */
#include "view/ui_mesh_view_behaviour.h"

#include "engine/ui/graphics/image.h"
#include "runtime/types/describe.h"
#include "view/property_block_color_setter.h"

namespace TansyBrook {

namespace {

constexpr float FadeSeconds = 0.1f;

} // namespace

DESCRIBE(UIMeshViewBehaviour, Component) {
    FIELD(MeshColor);
    FIELD(ShadowColor);
    FIELD(Icon);
}

void UIMeshViewBehaviour::SetCurrentViewMode(ViewMode mode) {
    const ViewMode previous = std::exchange(_mode, mode);
    if (previous == mode)
        return;
    // An unfinished fade would go on writing alphas over the new look.
    _fade.Kill();
    if (mode == ViewMode::None)
        return;
    const float share = mode == ViewMode::Model ? 1 : 0;
    if (previous == ViewMode::None)
        SetModelShare(share);
    else
        _fade = Tweens::Value(this, MeshColor->Alpha(), share, FadeSeconds, &UIMeshViewBehaviour::SetModelShare)
                    .SetEase(Ease::Linear);
}

void UIMeshViewBehaviour::SetModelShare(float share) {
    MeshColor->SetAlpha(share);
    ShadowColor->SetAlpha(share);
    Icon->SetAlpha(1 - share);
}

} // namespace TansyBrook
