#include "engine/render/occlusion.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine {
namespace {

/// In pixels: how far inside the quad's edges the centres of the pixels of its inner rectangle stay, so that neither
/// the rounding of the projection nor the rasteriser's rules for edges can leave one of them unpainted.
constexpr float EdgeMargin = 1.5f;
/// How many times the inner rectangle is drawn in from its sides by twice as many pixels as before, from two, and
/// then shrunk towards its middle, before the quad is given up on.
constexpr int Insets = 5;
constexpr int Shrinkings = 6;
/// An inner rectangle narrower than this, in pixels, hides too little to be worth testing against.
constexpr float SmallestSide = 8;
/// In clip space's depth: how much nearer an occluder must be than what it hides, well past the depth buffer's steps,
/// so that no pixel that the depth test would let through is left out.
constexpr float DepthMargin = 1e-4f;
/// The same where the depths of both planes are known pixel by pixel, and only their rounding is to be allowed for:
/// still some hundred steps of the depth buffer.
constexpr float PlaneMargin = 2e-5f;
/// Each part that is drawn apart costs the rasteriser the setup of all the surface's triangles again.
constexpr size_t MostParts = 8;
/// A part drawn apart costs the driver about as much as this many pixels that the depth test rejects: the main
/// thread sets up each draw call alone, while the rasteriser's threads share the pixels. A hidden rectangle is left
/// out only where it spares more than the parts that it adds cost.
constexpr float PixelsPerPart = 20000;
/// Beyond this many, later occluders are let go: a view has only a few large opaque surfaces.
constexpr size_t MostOccluders = 32;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float AreaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// Whether the point lies inside the convex quad, at least `margin` pixels from each of its edges.
bool IsWellInside(const std::array<Vector2, 4>& corners, float orientation, Vector2 point, float margin) {
    for (size_t edge = 0; edge < corners.size(); ++edge) {
        const Vector2 from = corners[edge], to = corners[(edge + 1) % corners.size()];
        const float length = glm::length(to - from);
        if (length <= 0 || orientation * Cross(to - from, point - from) / length < margin)
            return false;
    }
    return true;
}

/// The parts of `piece` outside `hole`, appended to `parts`.
void Subtract(const Rect& piece, const Rect& hole, std::vector<Rect>& parts) {
    const Vector2 min = piece.Min(), max = piece.Max();
    const Vector2 holeMin = glm::max(hole.Min(), min), holeMax = glm::min(hole.Max(), max);
    if (holeMin.x >= holeMax.x || holeMin.y >= holeMax.y) {
        parts.push_back(piece);
        return;
    }
    // Below and above the hole, the piece's whole width; beside it, only the hole's height.
    if (holeMin.y > min.y)
        parts.push_back(Rect::Between(min, {max.x, holeMin.y}));
    if (holeMax.y < max.y)
        parts.push_back(Rect::Between({min.x, holeMax.y}, max));
    if (holeMin.x > min.x)
        parts.push_back(Rect::Between({min.x, holeMin.y}, {holeMin.x, holeMax.y}));
    if (holeMax.x < max.x)
        parts.push_back(Rect::Between({holeMax.x, holeMin.y}, {max.x, holeMax.y}));
}

/// Joins pairs of rectangles that make one, side by side or one above the other, until none do.
void Join(std::vector<Rect>& rects) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t first = 0; first < rects.size() && !joined; ++first)
            for (size_t second = first + 1; second < rects.size() && !joined; ++second) {
                const Rect& a = rects[first];
                const Rect& b = rects[second];
                const bool stacked = a.x == b.x && a.width == b.width && (a.Max().y == b.y || b.Max().y == a.y);
                const bool beside = a.y == b.y && a.height == b.height && (a.Max().x == b.x || b.Max().x == a.x);
                if (!stacked && !beside)
                    continue;
                rects[first] = Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
                rects.erase(rects.begin() + std::ptrdiff_t(second));
                joined = true;
            }
    }
}

} // namespace

std::optional<ScreenQuad> ScreenQuad::Of(const std::array<Vector3, 4>& corners, const Matrix4& viewProjection,
                                         Vector2Int viewSize) {
    ScreenQuad quad{.Nearest = 1, .Farthest = -1};
    std::array<float, 4> depths{};
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        const Vector4 clip = viewProjection * Vector4(corners[corner], 1);
        if (clip.w <= 1e-6f)
            return std::nullopt;
        const Vector3 normalized = Vector3(clip) / clip.w;
        // Cut by the near or the far plane, the quad does not paint all that its corners span.
        if (std::abs(normalized.z) > 1)
            return std::nullopt;
        quad.Corners[corner] = (Vector2(normalized) + 1.0f) * 0.5f * Vector2(viewSize);
        quad.Nearest = std::min(quad.Nearest, normalized.z);
        quad.Farthest = std::max(quad.Farthest, normalized.z);
        depths[corner] = normalized.z;
    }
    // The plane through three corners: depth = c + a x + b y.
    const Vector2 along = quad.Corners[1] - quad.Corners[0], across = quad.Corners[2] - quad.Corners[0];
    const float determinant = Cross(along, across);
    if (std::abs(determinant) > 1) {
        const float rise = depths[1] - depths[0], climb = depths[2] - depths[0];
        const float a = (rise * across.y - climb * along.y) / determinant;
        const float b = (climb * along.x - rise * across.x) / determinant;
        quad.Depth = {depths[0] - a * quad.Corners[0].x - b * quad.Corners[0].y, a, b};
        quad.HasDepth = true;
    }
    return quad;
}

Rect ScreenQuad::Bounds(Vector2Int viewSize) const {
    Vector2 min = Corners[0], max = Corners[0];
    for (const Vector2& corner : Corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    const Vector2 size(viewSize);
    return Rect::Between(glm::clamp(glm::floor(min), Vector2(0), size), glm::clamp(glm::ceil(max), Vector2(0), size));
}

std::optional<Rect> ScreenQuad::Inside(Vector2Int viewSize) const {
    float orientation = 0;
    for (size_t corner = 0; corner < Corners.size(); ++corner)
        orientation += Cross(Corners[corner], Corners[(corner + 1) % Corners.size()]);
    if (orientation == 0)
        return std::nullopt;
    orientation = orientation > 0 ? 1 : -1;
    // Of a quad that is nearly upright, the second least and second greatest of each coordinate bound its inside; only
    // what the view shows of that counts.
    std::array<float, 4> xs, ys;
    for (size_t corner = 0; corner < Corners.size(); ++corner) {
        xs[corner] = Corners[corner].x;
        ys[corner] = Corners[corner].y;
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    const Vector2 least = glm::max(Vector2(xs[1], ys[1]), Vector2(0)),
                  greatest = glm::min(Vector2(xs[2], ys[2]), Vector2(viewSize));
    // Where the view cuts it, the quad goes on past the view's edge, and the rectangle need not be drawn in from it.
    const Vector2 inFromLeast = glm::step(Vector2(0), Vector2(xs[1], ys[1])),
                  inFromGreatest = glm::step(Vector2(xs[2], ys[2]), Vector2(viewSize));
    Vector2 min = least, max = greatest;
    for (int step = 0; step <= Insets + Shrinkings; ++step) {
        // Whole pixels, whose centres are half a pixel in from the rectangle's sides.
        const Vector2 from = glm::ceil(min), to = glm::floor(max);
        if (to.x - from.x < SmallestSide || to.y - from.y < SmallestSide)
            return std::nullopt;
        const float margin = EdgeMargin - 0.5f;
        if (IsWellInside(Corners, orientation, from, margin) && IsWellInside(Corners, orientation, to, margin) &&
            IsWellInside(Corners, orientation, {from.x, to.y}, margin) &&
            IsWellInside(Corners, orientation, {to.x, from.y}, margin))
            return Rect::Between(from, to);
        // A slight slant of the sides needs the rectangle only a few pixels in from them; a greater one shrinks it
        // towards its middle.
        if (step < Insets) {
            min = least + float(2 << step) * inFromLeast;
            max = greatest - float(2 << step) * inFromGreatest;
            continue;
        }
        const Vector2 middle = (min + max) * 0.5f;
        min = glm::mix(middle, min, 0.85f);
        max = glm::mix(middle, max, 0.85f);
    }
    return std::nullopt;
}

float ScreenQuad::NearestWithin(const Rect& area) const {
    if (!HasDepth)
        return Nearest;
    const Vector2 min = area.Min(), max = area.Max();
    // Pixels are shaded at their centres, which lie within the area's sides.
    const float least =
        Depth.x + std::min(Depth.y * min.x, Depth.y * max.x) + std::min(Depth.z * min.y, Depth.z * max.y);
    return std::max(least, Nearest);
}

void Occlusion::Add(const Rect& area, float farthest) {
    if (area.width > 0 && area.height > 0 && _occluders.size() < MostOccluders)
        _occluders.push_back({area, farthest, std::nullopt});
}

void Occlusion::Add(const Rect& area, const ScreenQuad& quad) {
    if (area.width > 0 && area.height > 0 && _occluders.size() < MostOccluders)
        _occluders.push_back({area, quad.Farthest, quad.HasDepth ? std::optional(quad.Depth) : std::nullopt});
}

bool Occlusion::Hides(const Occluder& occluder, const ScreenQuad& quad, const Rect& area) {
    if (!occluder.Depth || !quad.HasDepth)
        return occluder.Farthest + DepthMargin < quad.NearestWithin(area);
    // Both depths run evenly across the pixels, and so does their difference, which is greatest at a corner of the
    // area: each pixel's centre lies within it.
    const Vector3 difference = *occluder.Depth - quad.Depth;
    const Vector2 min = area.Min(), max = area.Max();
    const float greatest = difference.x + std::max(difference.y * min.x, difference.y * max.x) +
                           std::max(difference.z * min.y, difference.z * max.y);
    return greatest + PlaneMargin < 0 && occluder.Farthest + DepthMargin < quad.Farthest;
}

std::vector<Rect> Occlusion::Uncovered(const ScreenQuad& quad, const Rect& area) const {
    if (area.width <= 0 || area.height <= 0)
        return {};
    // What each nearer occluder hides of the area, the most first, each taken only where it spares more than its parts
    // cost: small ones, or slivers beside a larger one, would cut the area into more draw calls than they save pixels.
    std::vector<Rect> hidden;
    for (const Occluder& occluder : _occluders) {
        if (!occluder.Area.Overlaps(area))
            continue;
        const Rect part =
            Rect::Between(glm::max(occluder.Area.Min(), area.Min()), glm::min(occluder.Area.Max(), area.Max()));
        if (Hides(occluder, quad, part))
            hidden.push_back(part);
    }
    std::ranges::stable_sort(hidden, std::greater{}, AreaOf);
    const auto areaOf = [](const std::vector<Rect>& rects) {
        float sum = 0;
        for (const Rect& rect : rects)
            sum += AreaOf(rect);
        return sum;
    };
    std::vector<Rect> parts{area}, next;
    float uncovered = AreaOf(area);
    for (const Rect& hole : hidden) {
        next.clear();
        for (const Rect& part : parts)
            Subtract(part, hole, next);
        if (next.empty())
            return {};
        Join(next);
        const float left = areaOf(next);
        if (next.size() <= MostParts && uncovered - left > (float(next.size()) - float(parts.size())) * PixelsPerPart) {
            std::swap(parts, next);
            uncovered = left;
        }
    }
    return parts;
}

} // namespace Engine
