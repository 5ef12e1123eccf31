#include "engine/render/screen_pass.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/render/surface_batcher.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(ScreenPass, RenderSource) {
    FIELD(Material);
    FIELD(Values);
    FIELD(Color);
    FIELD(Order);
}

void ScreenPass::Submit(const RenderView& view, std::vector<RenderItem>& items) {
    if (!view.Eye || view.Eye->Node() != Node() || Color.a <= 0)
        return;
    // A plain colour that hides the view spares the drawing of what it hides.
    const bool hides = !Material && Color.a >= 1;
    items.push_back({.SortingOrder = std::numeric_limits<int>::max(),
                     .Distance = -float(Order),
                     .HidesView = hides,
                     .Draw = [this](SurfaceBatcher& batcher) { Draw(batcher); }});
}

void ScreenPass::Draw(SurfaceBatcher& batcher) const {
    batcher.Flush();
    RenderDevice& device = RenderDevice::Get();
    // The corners of the view in clip space, drawn with no projection.
    const Color32 tint = Color32::From(Color);
    const std::vector<MeshVertex> vertices = {
        {{-1, -1, 0}, {0, 0}, tint}, {{-1, 1, 0}, {0, 1}, tint}, {{1, 1, 0}, {1, 1}, tint}, {{1, -1, 0}, {1, 0}, tint}};
    static constexpr uint32_t Indices[] = {0, 1, 2, 2, 3, 0};
    DrawCall call{.StandardShader = device.UnlitShader(), .Surface = Material, .Values = Values};
    if (call.Values.GetTexture("_MainTex") || (Material && Material->GetTexture("_MainTex")))
        call.Keywords.insert("TEXTURES");
    device.Draw(call, vertices, Indices);
}

} // namespace Engine
