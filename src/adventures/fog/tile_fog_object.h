#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "runtime/tasks/task.h"
#include "view/effects/material_effectors.h"

namespace TansyBrook {

/// The object of one fog tile: a block whose top and sides fade in when fog falls and out when it lifts, and whose
/// whole opacity is lowered beside cleared ground.
class TileFogObject final : public Component {
public:
    /// Fades the top and the sides in.
    Task<> AppearAsync();
    /// Plays the fog's sound, fades the top and the sides out, and then destroys the object.
    Task<> DisappearAsync();
    /// Stops any fade and sets the top and the sides at once.
    void ForceUpdateOpacity(float value);
    void UpdateOpacityMultiplier(float value);
    /// Its top is drawn whole and at full opacity, hiding the ground beneath it.
    bool IsTopOpaque() const;
    /// Leaves its sides undrawn, where the tops round it paint over them, or draws them again.
    void HideSides(bool hidden);
    /// A copy of the object beside it, with the same whole opacity, its sides drawn.
    Ref<TileFogObject> Clone();
    void Destroy();

    float AppearTime = 0.5f;
    float DisappearTime = 0.5f;
    Weak<MaterialPropertyEffector> TopOpacityEffector;
    Weak<MaterialPropertyEffector> SideOpacityEffector;
    Weak<MaterialPropertyEffector> OpacityEffector;

private:
    void OnStart() override;
    void OnDisable() override;
    CancellationToken Restart();
    Task<> AnimateAsync(bool appear, CancellationToken token);

    std::optional<CancellationSource> _animationCts;
};

} // namespace TansyBrook
