#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/renderer.h"

namespace Engine {

class Sprite;
class Texture;

/// A rim round the silhouette of the cut-out on its object, drawn behind it: for a selected thing.
class Outline : public Component {
public:
    /// Shows the rim, which swells past its width and settles back in half a second.
    void EnableOutline();
    void DisableOutline();
    /// The width it is drawn at now.
    float ShownWidth() const { return _shownWidth.value_or(Width); }

    Engine::Color Color{0x4F / 255.0f, 0x9F / 255.0f, 0xC8 / 255.0f, 1};
    /// In world units.
    float Width = 0.05f;
    /// Off, nothing is drawn, though the component runs.
    bool Visible = true;

private:
    void Update() override;

    std::optional<float> _shownWidth;
    float _showProgress = 0;
};

/// Draws a picture with the paper shader, lit by the scene's lights and fogged with its distance.
class PaperRenderer : public Renderer {
public:
    /// The picture; a Texture is used whole when there is no sprite.
    Ref<Engine::Sprite> Sprite;
    Ref<Engine::Texture> Texture;
    Engine::Color Color = Engine::Color::White();
    /// Off, the picture shows as it is, whatever the light.
    bool Lit = true;

    Engine::Texture* ShownTexture() const override { return Picture().Get(); }

protected:
    const Ref<Engine::Texture>& Picture() const;
    /// The picture's part of its texture.
    Rect PictureUv() const;
};

/// A picture standing upright in its object's xy plane, lit by the scene's lights and fogged with its distance. Its
/// pivot stands on the object's position, and a soft shadow lies on the ground beneath it. Cut-outs of one texture that
/// follow each other in the order share a draw call, and so do all their shadows.
class CutOut : public PaperRenderer {
public:
    Bounds WorldBounds() const override;
    void Submit(const RenderView& view, std::vector<RenderItem>& items) override;

    /// In world units; zero takes the size from the sprite, or a unit's height for a texture.
    Vector2 Size;
    /// The point that stands on the object's position, from (0, 0) at the lower left to (1, 1).
    Vector2 Pivot{0.5f, 0};
    bool FlipX = false;
    bool Shadow = true;
    /// The ellipse of the shadow, across and in depth; zero makes it fit the width.
    Vector2 ShadowSize;
    /// Its alpha is how dark the middle of the shadow is.
    Engine::Color ShadowColor{0x43 / 255.0f, 0x34 / 255.0f, 0x2B / 255.0f, 0.35f};
    /// A part of the picture, from (0, 0) at its lower left to (1, 1), that is wholly opaque, with a margin for the
    /// mipmaps that it is drawn from. While the cut-out is evenly lit and neither dimmed nor given a material or values
    /// of its own, and shows no outline, that part is drawn with the opaque things, so that the depth test spares what
    /// lies behind it, and only the rest is blended. Empty, all of it is blended.
    Rect OpaqueArea;

protected:
    void Draw(const RenderView& view, SurfaceBatcher& batcher) override;

private:
    Vector2 WorldSize() const;
    Rect LocalRect() const;
    /// The picture's corners as they are drawn, lit: lower left, upper left, upper right, lower right.
    std::array<MeshVertex, 4> Quad(const RenderView& view) const;
    /// The outline on its object, while it shows.
    Ref<Outline> ShownOutline() const;
    /// Whether the opaque area may be drawn apart at all, and whether it is, given the lit corners.
    bool MaySplit() const;
    bool Splits(const std::array<MeshVertex, 4>& quad) const;
    /// The corners of a three by three grid over the picture whose middle cell is the opaque area, row by row from
    /// the bottom, and the triangles of either the middle cell or all the others.
    std::array<MeshVertex, 16> Grid(const std::array<MeshVertex, 4>& quad) const;
    static std::vector<uint32_t> GridCells(bool middle);
    /// The trapezoids of the sprite's outline (as `Sprite::ShownUv` gives it) over the quad, whose corners are all of
    /// one colour.
    std::pair<std::vector<MeshVertex>, std::vector<uint32_t>> Shown(const std::array<MeshVertex, 4>& quad,
                                                                    std::span<const Vector3> outline) const;
    void DrawOpaqueArea(const RenderView& view, SurfaceBatcher& batcher) const;
    void DrawShadow(SurfaceBatcher& batcher) const;
    void DrawOutline(SurfaceBatcher& batcher, const Outline& outline);

    MaterialValues _outlineValues;
};

/// A flat painted surface in its object's xy plane, facing -z: a floor, a wall, a backdrop. It is opaque unless its
/// material says otherwise, and is lit at many points across it, so that a lamp's light pools on it.
class Panel : public PaperRenderer {
public:
    Bounds WorldBounds() const override;
    void Submit(const RenderView& view, std::vector<RenderItem>& items) override;

    /// In world units, centred on the object.
    Vector2 Size{1, 1};
    /// How many times the picture repeats across and up.
    Vector2 Tiling{1, 1};
    /// How many points it is lit at along each side, less one.
    int Segments = 8;
    /// For a blended panel, unlit, that shows its sprite once and at full alpha: the part of the sprite known to be
    /// opaque is drawn also with the opaque things, a hair behind the panel, so that the depth test spares what lies
    /// behind it and is drawn before it, such as the ground under a fog. The panel itself is drawn over it as ever, so
    /// it looks the same as long as nothing behind it is drawn after it.
    bool OpaqueMiddle = false;

protected:
    void Draw(const RenderView& view, SurfaceBatcher& batcher) override;

private:
    /// The corners of the opaque part of the sprite, lower left, upper left, upper right, lower right; none when it has
    /// none or is not drawn so now.
    std::optional<std::array<MeshVertex, 4>> OpaqueQuad() const;

    /// All that its lit triangles are made from.
    struct Makings {
        std::array<Vector3, 4> Corners;
        Vector2 Size, Tiling;
        int Segments;
        bool Lit;
        Engine::Color Color;
        Rect Uv;
        bool Wraps;
        SceneLights Lights;
        bool operator==(const Makings&) const = default;
    };

    void Triangulate();

    /// Those of the last draw: while nothing they are made from changes, neither do they.
    std::optional<Makings> _made;
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
};

} // namespace Engine
