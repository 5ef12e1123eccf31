#pragma once

#include "engine/render/material.h"
#include "engine/render/render_source.h"

namespace Engine {

/// A material drawn over the whole view of the camera on its object, after everything else that the camera draws: a
/// fade, a tint, a vignette. Without a material it lays its colour over the view.
class ScreenPass : public RenderSource {
public:
    void Submit(const RenderView& view, std::vector<RenderItem>& items) override;

    Ref<Engine::Material> Material;
    /// Values that hold for this pass alone, over the material's.
    MaterialValues Values;
    /// The vertex colour: the shader's vColor.
    Engine::Color Color = Engine::Color::White();
    /// Passes of one camera are drawn from the lowest order up.
    int Order = 0;

private:
    void Draw(SurfaceBatcher& batcher) const;
};

} // namespace Engine
