#include "rooms/timeline/hole_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/material.h"

namespace TansyBrook {
namespace {

/// Sides of the polygons round the rim, which keeps them within a pixel of the circle on the largest screen.
constexpr int Sides = 96;
/// In pixels, what the ring reaches past the rim each way, so that no pixel that the rim touches is left to the cover.
constexpr float Margin = 1.5f;

/// A point at `radius` pixels from the centre, at the angle of corner `corner` of the polygons. The hole is shaped
/// anew each frame, so the corners' directions are worked out once.
Vector2 Around(Vector2 centre, float radius, int corner, Vector2 pixelsToClip) {
    static const std::array<Vector2, Sides + 1> directions = [] {
        std::array<Vector2, Sides + 1> made;
        for (int at = 0; at <= Sides; ++at) {
            const double angle = 2 * std::numbers::pi * at / Sides;
            made[at] = Vector2(float(std::cos(angle)), float(std::sin(angle)));
        }
        return made;
    }();
    return centre + directions[corner] * radius * pixelsToClip;
}

/// The quads between two polygons of corners at the given radii, as triangles.
void Band(std::vector<Vector2>& triangles, Vector2 centre, float inner, float outer, Vector2 pixelsToClip) {
    for (int corner = 0; corner < Sides; ++corner) {
        const Vector2 innerFrom = Around(centre, inner, corner, pixelsToClip);
        const Vector2 innerTo = Around(centre, inner, corner + 1, pixelsToClip);
        const Vector2 outerFrom = Around(centre, outer, corner, pixelsToClip);
        const Vector2 outerTo = Around(centre, outer, corner + 1, pixelsToClip);
        triangles.insert(triangles.end(), {innerFrom, outerFrom, outerTo, outerTo, innerTo, innerFrom});
    }
}

} // namespace

std::optional<ScreenShape> HoleShape(const Material& material, Vector2Int viewSize) {
    if (viewSize.x <= 0 || viewSize.y <= 0)
        return std::nullopt;
    // As the shader reckons it (PostEffects/Hole), in half-heights of the view from the centre of the hole.
    const Vector2 size(viewSize);
    const Vector2 scale(size.x / size.y, 1);
    const Vector2 centre(material.GetVector("_Center"));
    const float farthest = glm::length((1.0f + glm::abs(centre)) * scale);
    const float edge = std::max(material.GetFloat("_Edge"), 0.0f) * farthest;
    const float radius = (1 - std::clamp(material.GetFloat("_Value"), 0.0f, 1.0f)) * (farthest + edge);

    // The same in pixels. Inside the rim's inner circle nothing is drawn; the chords of a polygon on it lie inside it.
    // Past the outer circle all is black; the polygon round it has its sides' middles on it.
    const float pixels = size.y / 2;
    const Vector2 pixelsToClip = 2.0f / size;
    const float rim = (radius - edge - 1e-4f) * pixels;
    const float inner = std::max(rim - Margin, 0.0f);
    const float outer = (radius * pixels + Margin) / float(std::cos(std::numbers::pi / Sides));
    // Far enough that the black's outer polygon, clipped, covers the whole view.
    const Vector2 centrePixels = (centre + 1.0f) * size / 2.0f;
    const float corner = glm::length(glm::max(glm::abs(centrePixels), glm::abs(size - centrePixels)));
    const float beyond = 2 * (corner + outer);

    ScreenShape shape;
    // The centre of the view's farthest pixel lies at least half a pixel nearer than its corner, so a rim that far out
    // leaves the whole view as it is, as a view left wholly open does.
    if (rim < corner - 0.5f)
        Band(shape.Drawn, centre, inner, outer, pixelsToClip);
    if (outer < corner) {
        Band(shape.Covered, centre, outer, beyond, pixelsToClip);
        // Round the polygon's corners, and a pixel more for the rounding of its edges.
        const Vector2 reach(outer + 1);
        const Vector2 from = glm::clamp(glm::floor(centrePixels - reach), Vector2(0), size);
        const Vector2 to = glm::clamp(glm::ceil(centrePixels + reach), Vector2(0), size);
        shape.Uncovered = Rect::Between(from, to);
    }
    return shape;
}

} // namespace TansyBrook
