/*
 * Turns a full-view pass into render items while a view is gathered, then draws it when its item's
 * turn comes. `Submit` settles the shape once, and the cover item and the pass's own item share
 * it, so both go by the same split of the view.
 */
#include "engine/render/screen_pass.h"

#include <algorithm>
#include <limits>
#include <numeric>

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
    std::shared_ptr<const ScreenShape> shape;
    if (Material && Shape && ComesFirst())
        if (std::optional<ScreenShape> shaped = Shape(*Material, view.Size))
            shape = std::make_shared<const ScreenShape>(std::move(*shaped));
    if (shape)
        SubmitScreenCover(shape, items);
    // Orders 1 and 2 give distances -1 and -2, and the farther is drawn first. The item holds a
    // plain pointer to the pass, which must outlive it.
    items.push_back({.SortingOrder = std::numeric_limits<int>::max(),
                     .Distance = -float(Order),
                     .HidesView = hides,
                     .Draw = [this, shape](SurfaceBatcher& batcher) { Draw(batcher, shape.get()); }});
}

bool ScreenPass::ComesFirst() const {
    return std::ranges::none_of(Node()->GetComponents<ScreenPass>(), [this](const Ref<ScreenPass>& other) {
        // An equal order counts as earlier, so two running passes of order 0 both go without a
        // cover.
        return other.Get() != this && other->IsRunning() && other->Order <= Order;
    });
}

void ScreenPass::Draw(SurfaceBatcher& batcher, const ScreenShape* shape) const {
    // Triangles gathered so far belong under the pass.
    batcher.Flush();
    // No shape means the whole view, while a shape with no triangles leaves nothing to draw here.
    if (shape && shape->Drawn.empty())
        return;
    RenderDevice& device = RenderDevice::Get();
    // The corners of the view in clip space, drawn with no projection.
    static constexpr Vector2 Corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const std::vector<MeshVertex> vertices = ScreenVertices(shape ? std::span(shape->Drawn) : Corners, Color);
    std::vector<uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0u);
    DrawCall call{.StandardShader = device.UnlitShader(), .Surface = Material, .Values = Values};
    if (call.Values.GetTexture("_MainTex") || (Material && Material->GetTexture("_MainTex")))
        call.Keywords.insert("TEXTURES");
    device.Draw(call, vertices, indices);
}

} // namespace Engine
