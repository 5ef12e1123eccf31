#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gl/gl_geometry.h"
#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace Engine {

class GlNames;
class Material;
class RenderTexture;

/// Keeps what a material draws, as its shader gives it, in a texture of the target's size; RenderDevice fills it and
/// copies it into the frame pixel for pixel. While the triangles, the camera, the target and every uniform stay as they
/// were, only the areas that the owner invalidates are drawn again, so the owner must report every change of its
/// textures' texels. Anything else draws it whole.
class DrawCache : public virtual Object {
public:
    /// An area of the triangles' uv space whose texels changed.
    void Invalidate(const Rect& uv);
    void InvalidateAll();

    /// The colour uniform whose alpha the shader gives to some pixels, every other pixel getting the alpha of its
    /// vertex colour; empty when it may give any alpha. While that alpha is 1 a blended copy that covers the whole
    /// viewport is the same as a plain one, which costs far less.
    std::string AlphaUniform;

    /// Whether the transform keeps straight lines evenly divided on the screen, as an orthographic camera does.
    static bool IsAffine(const Matrix4& toClip) {
        return toClip[0][3] == 0 && toClip[1][3] == 0 && toClip[2][3] == 0 && toClip[3][3] == 1;
    }

    /// How many times it was drawn whole, and in parts.
    int WholeDraws() const { return _wholeDraws; }
    int PartialDraws() const { return _partialDraws; }

private:
    friend class RenderDevice;

    /// Past this many areas it draws the rectangle around them all.
    static constexpr size_t MostAreas = 24;
    /// Areas are drawn as the rectangle around them while it is at most this many times as large as they are.
    static constexpr float SpareShare = 4;

    /// Takes over the key, the size and the context, and tells whether the last draw had them too. What it holds is
    /// let go of when they differ.
    bool Renew(std::vector<std::byte> key, Vector2Int size, const std::shared_ptr<GlNames>& names);
    /// Whether it holds the pixels of the last key, but for the areas invalidated since.
    bool IsFilled() const { return _filled; }
    /// The invalidated areas in the target's pixels, given the canvas points at uv (0, 0), (1, 0) and (0, 1); none
    /// when it has to be drawn whole.
    std::optional<std::vector<Rect>> PendingAreas(const std::optional<std::array<Vector3, 3>>& uvFrame,
                                                  const Matrix4& toClip, Vector2Int size) const;
    void Drawn(bool whole);
    /// The last key was drawn straight into the frame, and not into the cache.
    void Passed();
    /// No area that changed lies in the viewport.
    void Unseen() { _changed.clear(); }
    /// Whether the triangles cover every pixel of the viewport, given as for PendingAreas.
    static bool CoversAll(const std::optional<std::array<Vector3, 3>>& uvFrame, const Matrix4& toClip, Vector2Int size);

    Ref<RenderTexture> _target;
    /// The triangles of its last draw.
    GlGeometry _geometry;
    /// Copies the target into the frame with the blending of the material that it holds.
    Ref<Material> _copying;
    std::weak_ptr<GlNames> _names;
    std::vector<std::byte> _key;
    std::vector<Rect> _changed;
    bool _allChanged = true;
    bool _filled = false;
    int _wholeDraws = 0;
    int _partialDraws = 0;
};

} // namespace Engine
