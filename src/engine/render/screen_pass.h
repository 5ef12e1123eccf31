#pragma once

#include "engine/render/material.h"
#include "engine/render/render_source.h"
#include "engine/render/screen_shape.h"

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
    /// Where the material has work to do, when it knows. A material that paints part of the view opaquely spares the
    /// drawing of what lies under that part, unless another pass of the camera is drawn before this one.
    ScreenShaper Shape;

private:
    /// Whether no other pass of the camera is drawn before it, whose colours would reach over its cover.
    bool ComesFirst() const;
    void Draw(SurfaceBatcher& batcher, const ScreenShape* shape) const;
};

} // namespace Engine
