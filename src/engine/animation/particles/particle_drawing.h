// The two ways to draw the ParticleSystem of the same node.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {

/// On a canvas, ordered, faded and masked like any other graphic.
class UiParticles final : public Graphic {
public:
    UiParticles() { SetRaycastTarget(false); }

    void Validate() const override;

private:
    void OnCreate() override;
    void BuildMesh(UiMesh& mesh) override;
};

/// In the world, facing the camera.
class ParticleRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Validate() const override;

private:
    void Draw(const RenderView& view, SurfaceBatcher& batcher) override;
};

} // namespace Engine
