#include "view/lightning_settings.h"

#include "engine/render/lighting.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

// The paper diorama draws no sky, only the camera's background, and its fog is linear; so a place names no skybox
// and no fog mode.
DESCRIBE(LightningSettings, Component) {
    FIELD(Fog);
    FIELD(FogColor);
    FIELD(FogStartDistance);
    FIELD(FogEndDistance);
}

void LightningSettings::Activate() const {
    RenderSettings& settings = RenderSettings::Current();
    settings.Fog = Fog;
    settings.FogColor = FogColor;
    settings.FogStart = FogStartDistance;
    settings.FogEnd = FogEndDistance;
}

void LightningSettings::Deactivate() const {
    RenderSettings::Current().Fog = false;
}

} // namespace TansyBrook
