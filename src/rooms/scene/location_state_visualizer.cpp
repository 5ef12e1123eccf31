/*
 * Drives the look of a locked room from a single brightness value. Initialize collects the room's
 * renderers, SetStateAsync creates the fog and fireflies for a locked room, and SetUnlockProgress
 * translates brightness into shader values and fog scale. UnlockAsync raises the brightness frame
 * by frame and then clears the fog away. The created objects are held weakly, so each use checks
 * that they still exist.
 */
#include "rooms/scene/location_state_visualizer.h"

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "engine/animation/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "view/effects/material_effectors.h"

namespace TansyBrook {

DESCRIBE(LocationStateVisualizer, Component) {
    FIELD(FogTemplateName);
    FIELD(OriginPosition);
    COMMAND(Unlock);
}

void LocationStateVisualizer::Initialize() {
    _roomObjectsRenderers = RenderersUnder(*Node());
}

Task<> LocationStateVisualizer::SetStateAsync(bool locked) {
    if (!locked) {
        SetUnlockProgress(1);
        co_return;
    }
    // Made only when there is none, so locking twice does not stack fog; the position and the
    // renderer are set afresh each time.
    if (!_fog)
        _fog = AddressablesUtils::Instantiate("Effects/LocationFogs/" + FogTemplateName, Node(), _container.Get());
    if (_fog) {
        _fog->SetLocalPosition(OriginPosition + Vector3(0, FogPositionAdditional, 0));
        _fogRenderer = _fog->GetComponent<Renderer>();
    }
    if (!_fireFly)
        _fireFly = AddressablesUtils::Instantiate<ParticleSystem>(
            std::string("Effects/") + FireFlyParticlesTemplateName, Node(), _container.Get());
    if (_fireFly)
        _fireFly->Node()->SetLocalPosition(OriginPosition);
    SetUnlockProgress(LockStateBrightness);
}

void LocationStateVisualizer::Unlock() {
    UnlockAsync();
}

Task<> LocationStateVisualizer::UnlockAsync() {
    // Not awaited: the last fireflies die out while the room already brightens.
    DisableAndDestroy(Ref(_fireFly));
    float brightness = LockStateBrightness;
    // From 0.82 to 1 at 0.05 a second takes 0.18 / 0.05 = 3.6 seconds. The loop stops before it
    // applies 1, and the SetStateAsync call after it sets the exact end value.
    while (brightness < 1) {
        SetUnlockProgress(brightness);
        brightness += Time::Delta() * UnlockSpeed;
        co_await NextFrame(DestroyToken());
    }
    co_await SetStateAsync(false);
    if (_fog)
        AddressablesUtils::Destroy(Ref(_fog));
    _fog = nullptr;
    _fogRenderer = nullptr;
}

void LocationStateVisualizer::SetUnlockProgress(float brightness) {
    // The fog's own renderer is left out, in case the renderers were gathered while the fog was
    // already under the room.
    for (const Weak<Renderer>& renderer : _roomObjectsRenderers)
        if (renderer && renderer.Get() != _fogRenderer.Get())
            renderer->Values.SetFloat(BrightnessPropertyId, brightness);
    if (!_fogRenderer)
        return;
    // Maps the range from 0.82 to 1 onto 0 to 1: a brightness of 0.91 gives 0.09 / 0.18 = 0.5, so
    // the fog is half transparent.
    const float opened = Clamp01((brightness - LockStateBrightness) / (1 - LockStateBrightness));
    _fogRenderer->Values.SetFloat(OpacityPropertyId, 1 - opened);
    // Adds to the present scale, so the growth builds up over the frames and speeds up as the fog
    // opens: about 1.8 on each axis over a whole unlock.
    _fog->SetLocalScale(_fog->LocalScale() + Vector3(opened * Time::Delta()));
}

Task<> LocationStateVisualizer::DisableAndDestroy(Ref<ParticleSystem> particles) {
    try {
        // Thrown inside the try, so a missing system is logged below and does not reach the
        // caller.
        if (!particles)
            throw std::invalid_argument("There are no particles to put out.");
        particles->Stop();
        const Weak<ParticleSystem> watched = particles;
        // The coroutine would otherwise own the system for the whole wait. With only the weak
        // reference left, a system destroyed elsewhere ends the wait and is not destroyed again.
        particles = nullptr;
        co_await WaitUntil([watched] { return !watched || !watched->HasWork(); });
        if (watched)
            AddressablesUtils::Destroy(watched->Node());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
