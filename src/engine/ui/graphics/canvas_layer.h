#pragma once

#include <optional>
#include <vector>

#include "engine/render/ui_batcher.h"

namespace Engine {

class Canvas;
class Graphic;

/// A running graphic, with what the canvases, groups and masks above it make of it.
struct PlacedGraphic {
    Ref<Graphic> Target;
    /// The outermost canvas, in whose space the placement is measured.
    Ref<Canvas> Root;
    UiPlacement Placement;
    /// The product of its groups' alphas.
    float GroupAlpha = 1;
    /// False when a group lets the pointer through.
    bool BlocksRaycasts = true;
    /// What the rectangles of all its masks leave open, in canvas space.
    std::optional<Rect> Opening;

    /// Whether a screen point is in its rectangle, as changed by its raycast padding, and within its masks.
    bool Contains(Vector2 screenPoint) const;
    /// Its rectangle on the screen, cut by the rectangles of its masks; of no size when nothing is left.
    Rect ScreenRect() const;
};

/// The graphics of a canvas that share a sorting order, from back to front.
struct CanvasLayer {
    enum class Purpose {
        Drawing,
        HitTesting,
        /// Hit testing by the pointer: only raycast targets in groups that block raycasts and have not faded them out.
        Pointing
    };

    /// The layers of a root canvas, in the order of the tree. For drawing and for the pointer, what its groups have
    /// fully faded out is left out. For the pointer at a screen point, so may be graphics that its masks show to be
    /// elsewhere.
    static std::vector<CanvasLayer> Collect(Canvas& root, Purpose purpose, std::optional<Vector2> pointer = {});

    /// Builds the meshes and drops the graphics that cannot be seen within `frame`, the canvas's part of the screen.
    /// True when the first one left covers all of the frame. With the size of a pixel in canvas space, the plain
    /// middles of shapes count among what hides the graphics before them.
    bool PrepareToDraw(const std::optional<Rect>& frame, std::optional<float> pixel = std::nullopt);
    /// Once prepared: tells its graphics that something drawn after the layer paints over `area`, in canvas space.
    void HideUnder(const Rect& area);
    void Draw(UiBatcher batcher) const;

    int SortingOrder = 0;
    std::vector<PlacedGraphic> Graphics;
    /// Once prepared: the few largest areas, in canvas space, where one of its graphics paints every pixel opaquely, so
    /// that nothing drawn before the layer shows there; largest first.
    std::vector<Rect> OpaqueCovers;
};

/// Every running graphic on a running canvas that reaches the screen, from back to front. Transparent ones are
/// included, since they can take the pointer. Given the pointer's screen point, the pointer's walk may leave out
/// graphics that cannot contain it.
std::vector<PlacedGraphic> GraphicsOnScreen(CanvasLayer::Purpose purpose = CanvasLayer::Purpose::HitTesting,
                                            std::optional<Vector2> pointer = {});

} // namespace Engine
