/*
 * Decides how much of a cached picture has to be drawn again, and in which pixel rectangles.
 * Changed uv areas gather until a draw; Renew compares key, size and context with the last ones,
 * PendingAreas turns the gathered areas into pixels, and Drawn or Passed settles the state
 * afterwards. Renew clears the filled flag on a mismatch, and Drawn alone sets it again.
 */
#include "engine/render/draw_cache.h"

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/stamp.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(DrawCache) {
    PROPERTY(WholeDraws);
    PROPERTY(PartialDraws);
}

void DrawCache::Invalidate(const Rect& uv) {
    if (_allChanged)
        return;
    _changed.push_back(uv);
    // Beyond this the pending list would only grow while nothing is drawn.
    _allChanged = _changed.size() > 64 * MostAreas;
}

void DrawCache::InvalidateAll() {
    _allChanged = true;
    _changed.clear();
}

bool DrawCache::Renew(std::vector<std::byte> key, Vector2Int size, const std::shared_ptr<GlNames>& names) {
    // The weak pointer locks to null once its context is gone, which never equals a live one, so a
    // target from a lost context is replaced.
    const bool fresh = _target && _target->Size() == size && _names.lock() == names;
    if (!fresh) {
        _target = New<RenderTexture>(size, false, TextureFilter::Point);
        _names = names;
        _filled = false;
    }
    // A match speaks only of the key: after Passed it can still match while the target holds no
    // valid pixels, which IsFilled tells.
    if (fresh && SameKey(key, _key))
        return true;
    _key = std::move(key);
    _filled = false;
    return false;
}

std::optional<std::vector<Rect>> DrawCache::PendingAreas(const std::optional<std::array<Vector3, 3>>& uvFrame,
                                                         const Matrix4& toClip, Vector2Int size) const {
    if (_allChanged || !uvFrame)
        return std::nullopt;
    const auto [origin, alongU, alongV] = *uvFrame;
    const Rect everything = Rect::Between({}, size);
    std::vector<Rect> areas;
    Vector2 allMin(1e9f), allMax(-1e9f);
    float covered = 0;
    for (const Rect& uv : _changed) {
        Vector2 min(1e9f), max(-1e9f);
        for (const Vector2& corner : {uv.Min(), uv.Max(), Vector2(uv.x, uv.Max().y), Vector2(uv.Max().x, uv.y)}) {
            const Vector3 point = origin + (alongU - origin) * corner.x + (alongV - origin) * corner.y;
            const Vector4 clip = toClip * Vector4(point, 1);
            // A corner at or behind the camera's plane has no place on the screen to divide out,
            // so the whole is drawn.
            if (clip.w <= 1e-6f)
                return std::nullopt;
            // Clip space from -1 to 1 becomes pixels: 0.5 on a target 800 wide gives 1.5 * 0.5 *
            // 800 = 600.
            const Vector2 pixel = (Vector2(clip) / clip.w + 1.0f) * 0.5f * Vector2(size);
            min = glm::min(min, pixel);
            max = glm::max(max, pixel);
        }
        // A pixel belongs to the cell under its centre, and a pixel more on each side leaves room for rounding.
        min = glm::max(glm::floor(min) - 1.0f, Vector2(0));
        // An area from 10.4 to 12.2 thus becomes 9 to 14.
        max = glm::min(glm::ceil(max) + 1.0f, Vector2(size));
        // When every area is dropped here the result is an empty list, which differs from none:
        // nothing needs drawing, rather than everything.
        if (min.x >= max.x || min.y >= max.y || !everything.Overlaps(Rect::Between(min, max)))
            continue;
        areas.push_back(Rect::Between(min, max));
        allMin = glm::min(allMin, min);
        allMax = glm::max(allMax, max);
        covered += (max.x - min.x) * (max.y - min.y);
    }
    // Each area costs a draw call, which is worth more than a few pixels drawn again in vain.
    const Rect around = Rect::Between(allMin, allMax);
    // Two areas of 10 by 10 cover 200, so they merge while the rectangle around them has at most
    // 800 pixels.
    if (areas.size() > MostAreas || (areas.size() > 1 && around.width * around.height <= SpareShare * covered))
        areas = {around};
    return areas;
}

bool DrawCache::CoversAll(const std::optional<std::array<Vector3, 3>>& uvFrame, const Matrix4& toClip,
                          Vector2Int size) {
    if (!uvFrame || !IsAffine(toClip))
        return false;
    const auto toPixel = [&](const Vector3& point) {
        return (Vector2(toClip * Vector4(point, 1)) + 1.0f) * 0.5f * Vector2(size);
    };
    const Vector2 origin = toPixel((*uvFrame)[0]);
    // The columns are the pixel steps along u and v; seen edge-on they become parallel and the
    // matrix has no inverse.
    const glm::mat2 fromUv(toPixel((*uvFrame)[1]) - origin, toPixel((*uvFrame)[2]) - origin);
    if (std::abs(glm::determinant(fromUv)) < 1e-6f)
        return false;
    const glm::mat2 toUv = glm::inverse(fromUv);
    // A pixel beyond each side leaves room for rounding; the triangles are convex, so the corners tell.
    for (const Vector2& corner :
         {Vector2(-1), Vector2(size.x + 1, -1), Vector2(-1, size.y + 1), Vector2(size) + 1.0f}) {
        const Vector2 uv = toUv * (corner - origin);
        if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1)
            return false;
    }
    return true;
}

void DrawCache::Drawn(bool whole) {
    ++(whole ? _wholeDraws : _partialDraws);
    _changed.clear();
    _allChanged = false;
    _filled = true;
}

// The key is kept, but the target no longer matches it, so PendingAreas asks for a whole draw
// until Drawn is called.
void DrawCache::Passed() {
    InvalidateAll();
    _filled = false;
}

} // namespace Engine
