/*
 * Turns renderers into items of a render pass and, later, into triangles. Submit drops what the
 * view cannot see and queues the rest; once the pass has sorted its items, each calls back into
 * the virtual Draw, which hands a quad or a mesh to the batcher. A sprite's bounds and its quad
 * come from the same local rectangle, so culling and drawing agree.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/surface_batcher.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"

namespace Engine {

DESCRIBE(Renderer, RenderSource) {
    FIELD(Material);
    FIELD(Values);
    FIELD(SortingOrder);
}

DESCRIBE(SpriteRenderer, Renderer) {
    FIELD(Sprite);
    FIELD(Color);
    FIELD(FlipX);
    FIELD(FlipY);
    FIELD(Size);
}

DESCRIBE(MeshRenderer, Renderer) {
    FIELD(Mesh);
}

void Renderer::Submit(const RenderView& view, std::vector<RenderItem>& items) {
    if (!view.Eye || !view.Eye->SeesLayer(Node()->Layer()) || !IsInView(view.ViewProjection, WorldBounds()))
        return;
    // No material counts as not opaque, so the item sorts among the blended ones. Distance is
    // measured to the object's origin, not its nearest point. The callback copies the view but
    // holds a bare `this`, so the renderer must outlive the pass.
    items.push_back({.Opaque = Material && Material->Blend == BlendMode::Opaque,
                     .SortingOrder = SortingOrder,
                     .Distance = view.DistanceTo(Node()->Position()),
                     .Draw = [this, view](SurfaceBatcher& batcher) { Draw(view, batcher); }});
}

Rect SpriteRenderer::LocalRect() const {
    if (!Sprite)
        return {};
    const Vector2 size = Size == Vector2() ? Sprite->Size() / Sprite->PixelsPerUnit : Size;
    // A flip negates the size, which mirrors the rectangle about the pivot and leaves its Min
    // beyond its Max. For a size of (2, 1), a pivot of (0.25, 0.5) and FlipX, x runs from 0.5 to
    // -1.5 instead of from -0.5 to 1.5.
    const Vector2 flipped = size * Vector2(FlipX ? -1 : 1, FlipY ? -1 : 1);
    return Rect::Between(-Sprite->Pivot * flipped, (1.0f - Sprite->Pivot) * flipped);
}

Texture* SpriteRenderer::ShownTexture() const {
    return Sprite ? Sprite->GetTexture().Get() : nullptr;
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect area = LocalRect();
    // Bounds need ordered corners, which a flipped rectangle lacks.
    const Bounds local{{glm::min(area.Min(), area.Max()), 0}, {glm::max(area.Min(), area.Max()), 0}};
    return local.Transformed(Node()->LocalToWorld());
}

void SpriteRenderer::Draw(const RenderView&, SurfaceBatcher& batcher) {
    if (!Sprite || Color.a <= 0)
        return;
    // Left unordered on purpose: the corners swap sides while the uv stays put, and that mirrors
    // the picture.
    const Vector2 min = LocalRect().Min(), max = LocalRect().Max();
    const auto corner = [&](float x, float y) { return Node()->TransformPoint({x, y, 0}); };
    batcher.AddQuad({Material, Sprite->GetTexture(), &Values},
                    {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)},
                    Sprite->Uv(), Color);
}

Bounds MeshRenderer::WorldBounds() const {
    return (Mesh ? Mesh->LocalBounds() : Bounds()).Transformed(Node()->LocalToWorld());
}

void MeshRenderer::Draw(const RenderView&, SurfaceBatcher& batcher) {
    if (Mesh)
        batcher.AddMesh({.Surface = Material, .Values = &Values}, *Mesh, Node()->LocalToWorld());
}

Vector3 RandomSurfacePoint(const Renderer& renderer) {
    Random& random = Random::Shared();
    // Picks among vertices, not over the surface, so densely modelled parts come up more often. A
    // mesh that is missing or has no vertices falls through to the bounds.
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer);
        mesh && mesh->Mesh && !mesh->Mesh->Vertices().empty())
        return mesh->Node()->TransformPoint(random.Pick(mesh->Mesh->Vertices()).Position);
    const Bounds bounds = renderer.WorldBounds();
    // Along an axis where the box has no extent, the random value drops out and Min remains.
    return bounds.Min + Vector3{random.Value(), random.Value(), random.Value()} * bounds.Size();
}

} // namespace Engine
