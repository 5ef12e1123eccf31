#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "runtime/tasks/task.h"
#include "view/effects/material_effectors.h"

namespace TansyBrook {

/// The object of one fog tile: a block whose top and sides fade in when fog falls and out when it lifts, and whose
/// whole opacity is lowered beside cleared ground. So that the fog does not read as a wall of one tile repeated, each
/// tile takes its top's picture, turn and size from its place; and a lifting tile rises and swells as it fades, as mist
/// does when it clears.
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
    /// The pictures a top may show, one chosen by the tile's place; none leaves the top's own.
    std::vector<Ref<Sprite>> TopSprites;
    /// The smallest and largest size of the top, and of the sides with it, against the template's.
    Vector2 ScaleRange{1, 1};
    /// How far a lifting tile rises, in metres, and how much it grows as it goes (0.2 is a fifth).
    float LiftRise = 0;
    float LiftSpread = 0;

private:
    void OnStart() override;
    /// Turns, sizes and pictures the top as the tile's place says; the same place always gives the same.
    void Vary();
    void OnDisable() override;
    CancellationToken Restart();
    Task<> AnimateAsync(bool appear, CancellationToken token);

    std::optional<CancellationSource> _animationCts;
};

} // namespace TansyBrook
