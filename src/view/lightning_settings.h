#pragma once

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// A place's fog: set while the component runs, off again when it stops. The weather sets the rest of the light.
class LightningSettings final : public Component {
public:
    /// Copies the fog into the scene's render settings, as it does when it starts running.
    void Activate() const;
    /// Switches the fog off; its colour and distances stay.
    void Deactivate() const;

    // TODO(engine/render): a skybox material, and the exponential fog modes beside the linear one, once the renderer
    // draws them; until then the place's sky is its own art and its fog is linear.
    bool Fog = false;
    Color FogColor = Color::White();
    /// In world units in front of the camera: the fog begins at the start and hides everything past the end.
    float FogStartDistance = 0;
    float FogEndDistance = 300;

private:
    void OnEnable() override { Activate(); }
    void OnDisable() override { Deactivate(); }
};

} // namespace TansyBrook
