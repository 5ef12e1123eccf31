// What a view's opaque surfaces already paint over, coarsely, in upright rectangles of its pixels: a farther opaque
// surface need not be drawn where a nearer one hides it. The depth test would reject those pixels anyway, but on a
// software rasteriser each rejected pixel still costs about a quarter of a shaded one.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "runtime/values/math.h"

namespace Engine {

/// A flat convex quad of the world as a view sees it.
struct ScreenQuad {
    /// In pixels of the view, from its lower left, in the order given.
    std::array<Vector2, 4> Corners;
    /// The least and the greatest depth of the corners in clip space, from -1 (nearest) to 1; since the quad is flat,
    /// every point of it lies between them.
    float Nearest = 0, Farthest = 0;

    /// None when a corner lies behind the eye or at it, where the projection folds.
    static std::optional<ScreenQuad> Of(const std::array<Vector3, 4>& corners, const Matrix4& viewProjection,
                                        Vector2Int viewSize);

    /// The whole pixels that it may touch, within the view.
    Rect Bounds(Vector2Int viewSize) const;
    /// An upright rectangle of whole pixels within the view, each with its centre well inside the quad; none when it
    /// finds none worth having.
    std::optional<Rect> Inside(Vector2Int viewSize) const;
    /// The least depth that the quad's plane has over the area, in pixels of the view; the depth runs evenly across
    /// the pixels of a flat surface, so it is least at a corner. Nearest when the plane is seen edge on.
    float NearestWithin(const Rect& area) const;

    /// The plane's depth at pixel (0, 0), and how it changes along x and y.
    Vector3 Depth;
    bool HasDepth = false;
};

/// The rectangles that the opaque surfaces drawn so far in one view paint over, each with its farthest depth.
class Occlusion {
public:
    /// After something opaque that tests and writes depth painted every pixel of `area`, none of them farther than
    /// `farthest`.
    void Add(const Rect& area, float farthest);
    /// After the quad, which tests and writes depth, painted every pixel of `area`, none of them farther than its plane
    /// there: a surface close behind it, such as the ground under a path, is then known to be hidden where its own
    /// plane lies behind the quad's, though its nearest point is nearer than the quad's farthest.
    void Add(const Rect& area, const ScreenQuad& quad);
    /// The parts of the quad's `area` that nothing nearer than the quad paints over, as few rectangles, or `area`
    /// itself when leaving out what is hidden would not pay for the extra draw calls. Empty when all of it is hidden.
    std::vector<Rect> Uncovered(const ScreenQuad& quad, const Rect& area) const;

private:
    struct Occluder {
        Rect Area;
        float Farthest;
        /// The depth's plane over the view's pixels, as `ScreenQuad::Depth`, if known.
        std::optional<Vector3> Depth;
    };
    /// Whether every pixel of `area`, within the occluder's, lies nearer on it than on the quad.
    static bool Hides(const Occluder& occluder, const ScreenQuad& quad, const Rect& area);
    std::vector<Occluder> _occluders;
};

} // namespace Engine
