#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "runtime/tasks/task.h"
#include "view/effects/material_effectors.h"

namespace TansyBrook {

/// How a fog tile lies against the open ground round it: cells cleared, or never under fog.
struct FogEdge {
    /// The way to the clear cells beside it, in the ground's plane (x, z): the sum of the directions to each of them.
    Vector2 Toward{0, 0};
    /// How many of the cells beside it are without fog; none deep in the fog.
    int ClearSides = 0;

    bool operator==(const FogEdge&) const = default;
};

/// The object of one fog tile: a block whose top and sides fade in when fog falls and out when it lifts, and whose
/// whole opacity is lowered beside cleared ground. So that the fog does not read as a wall of one tile repeated, each
/// tile takes its top's picture, turn and size from its place. Beside cleared ground its top thins toward the ground
/// and breaks into wisps there, and where the ground is clear on most sides only wisps are left. A lifting tile thins,
/// rises a little and spreads as it drifts off, as mist does when it clears.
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
    /// A copy of the object beside it, with the same whole opacity and look, its sides drawn.
    Ref<TileFogObject> Clone();
    /// Shows the top as the cleared ground beside it says. With `animate`, a tile whose look changes lets its old look
    /// thin away over the new one as that comes in, over the time a lifting takes, so the edge of the mist moves back
    /// softly as the ground beside it clears.
    void SetEdge(FogEdge edge, bool animate);
    const FogEdge& Edge() const { return _edge; }
    void Destroy();

    float AppearTime = 0.5f;
    float DisappearTime = 0.5f;
    Weak<MaterialPropertyEffector> TopOpacityEffector;
    Weak<MaterialPropertyEffector> SideOpacityEffector;
    Weak<MaterialPropertyEffector> OpacityEffector;
    /// The pictures a top may show deep in the fog, one chosen by the tile's place; none leaves the top's own.
    std::vector<Ref<Sprite>> TopSprites;
    /// The pictures of a top beside cleared ground, thinning toward their right, which the tile turns to the ground;
    /// none leaves it the deep fog's.
    std::vector<Ref<Sprite>> EdgeSprites;
    /// The pictures of a top with clear ground on most sides, thin all round; none leaves it the edge's.
    std::vector<Ref<Sprite>> WispSprites;
    /// The smallest and largest size of the top, and of the sides with it, against the template's.
    Vector2 ScaleRange{1, 1};
    /// How far a lifting tile rises, in metres, and how much it grows as it goes (0.2 is a fifth).
    float LiftRise = 0;
    float LiftSpread = 0;
    /// How far a lifting tile drifts across the ground as it goes, in metres, each tile its own way.
    float LiftDrift = 0;

private:
    /// What the top shows: its picture and its turn about the upright.
    struct Look {
        Ref<Sprite> Picture;
        float Turn = 0;

        bool operator==(const Look&) const = default;
    };

    void OnStart() override;
    /// The look that the tile's place and edge give; the same place and edge always give the same.
    Look LookHere() const;
    /// Turns, sizes and pictures the top as the tile's place and edge say.
    void Vary();
    void OnDisable() override;
    CancellationToken Restart();
    /// Fades the top and the sides to shown or gone over the time given; a tile that `lifts` drifts off as it goes.
    Task<> AnimateAsync(bool appear, float duration, bool lifts, CancellationToken token);
    /// Fades a copy's top out, with no sound and no drift, and then destroys it.
    Task<> ThinAwayAsync();

    std::optional<CancellationSource> _animationCts;
    FogEdge _edge;
};

} // namespace TansyBrook
