#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/tasks/task.h"
#include "runtime/values/math.h"

namespace Engine {
class Container;
class ParticleSystem;
class Renderer;
class SceneObject;
} // namespace Engine

namespace TansyBrook {

/// Shows a room that the story has not opened yet dimmed, under a cloud of fog with fireflies, and brings it to its
/// open look. The room's view factory calls Initialize once the room's slots are bound; the story sets the state.
class LocationStateVisualizer final : public Component {
public:
    static constexpr float LockStateBrightness = 0.82f;
    /// Brightness a second.
    static constexpr float UnlockSpeed = 0.05f;
    /// The fog's height over OriginPosition.
    static constexpr float FogPositionAdditional = 3;
    static constexpr const char* FireFlyParticlesTemplateName = "FireFly_locedLocation";
    static constexpr const char* OpacityPropertyId = "_Opacity";
    static constexpr const char* BrightnessPropertyId = "_Brightness";

    /// Gathers the renderers of the room, those of items not shown yet included.
    void Initialize();
    /// Locked, it makes the fog and the fireflies (once) and dims the room.
    Task<> SetStateAsync(bool locked);
    /// Starts UnlockAsync without waiting.
    void Unlock();
    /// Brightens the room to its open look over about 3.6 s, the fog fading and swelling, and then removes the fog.
    Task<> UnlockAsync();
    /// One step of the look at that brightness.
    void SetUnlockProgress(float brightness);

    /// Stops the emission and destroys the system's object once its last particle is gone; a failure is logged.
    static Task<> DisableAndDestroy(Ref<ParticleSystem> particles);

    std::string FogTemplateName = "LocationFog";
    /// In the room's space: where the fireflies hover, under the fog.
    Vector3 OriginPosition{0};

    const Weak<SceneObject>& Fog() const { return _fog; }
    const Weak<ParticleSystem>& FireFly() const { return _fireFly; }

private:
    Inject<Container> _container;
    Weak<SceneObject> _fog;
    Weak<Renderer> _fogRenderer;
    Weak<ParticleSystem> _fireFly;
    std::vector<Weak<Renderer>> _roomObjectsRenderers;
};

} // namespace TansyBrook
