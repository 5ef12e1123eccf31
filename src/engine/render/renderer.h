#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_source.h"

namespace Engine {

class Sprite;

/// Draws its object for the cameras that see its layer.
class Renderer : public RenderSource {
public:
    virtual Bounds WorldBounds() const = 0;
    void Submit(const RenderView& view, std::vector<RenderItem>& items) override;

    /// Shared with others; none draws it unlit and transparent.
    Ref<Engine::Material> Material;
    /// Values that hold for this renderer alone, over the material's.
    MaterialValues Values;
    int SortingOrder = 0;

protected:
    virtual void Draw(const RenderView& view, SurfaceBatcher& batcher) = 0;
};

/// A sprite in its object's xy plane.
class SpriteRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;

    Ref<Engine::Sprite> Sprite;
    Engine::Color Color = Engine::Color::White();
    bool FlipX = false;
    bool FlipY = false;
    /// In the object's units; zero takes the size from the sprite.
    Vector2 Size;

    Engine::Texture* ShownTexture() const override;

private:
    Rect LocalRect() const;
    void Draw(const RenderView& view, SurfaceBatcher& batcher) override;
};

class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;

    Ref<Engine::Mesh> Mesh;

private:
    void Draw(const RenderView& view, SurfaceBatcher& batcher) override;
};

/// A point of what the renderer draws, in the world, drawn at random: a vertex of a mesh, or anywhere within the bounds
/// of anything else, which for a flat picture is a point of the picture's rectangle.
Vector3 RandomSurfacePoint(const Renderer& renderer);

} // namespace Engine
