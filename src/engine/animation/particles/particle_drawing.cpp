/*
 * Draws the quads of the ParticleSystem on the same node, either into a UI mesh or through the
 * surface batcher. The system is looked up on each use, and validation is just that lookup, which
 * throws when there is none. The UI mesh is marked for rebuilding when the system reports a
 * change, while the renderer asks for quads turned to the view at each draw.
 */
#include "engine/animation/particles/particle_drawing.h"

#include "engine/animation/particles/particle_system.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/surface_batcher.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

// The reference does not keep the system alive; it is good for as long as the node holds the
// component.
ParticleSystem& SystemOf(const Component& drawer) {
    const Ref<ParticleSystem> system = drawer.Node()->GetComponent<ParticleSystem>();
    if (!system)
        throw std::logic_error(drawer.ClassName() + " needs a ParticleSystem on its node");
    return *system;
}

Ref<Texture> TextureOf(const ParticleSystem::Quad& quad) {
    return quad.Picture ? quad.Picture->GetTexture() : nullptr;
}

Rect UvOf(const ParticleSystem::Quad& quad) {
    return quad.Picture ? quad.Picture->Uv() : Rect{0, 0, 1, 1};
}

} // namespace

DESCRIBE(UiParticles, Graphic) {}

void UiParticles::Validate() const {
    SystemOf(*this);
}

void UiParticles::OnCreate() {
    SystemOf(*this).Changed.Subscribe(this, &UiParticles::SetMeshDirty);
}

void UiParticles::BuildMesh(UiMesh& mesh) {
    const Matrix4& toWorld = Node()->LocalToWorld();
    // A node scaled to zero along an axis has no inverse matrix, so nothing is drawn.
    if (glm::determinant(toWorld) == 0)
        return;
    // The corners come in world space, while the mesh is local to the node.
    const Matrix4 toLocal = glm::inverse(toWorld);
    for (const ParticleSystem::Quad& quad : SystemOf(*this).Quads(Node()->Rotation())) {
        // A new paint starts only where the texture changes, so neighbouring quads with the same
        // one share it and the drawing order is kept.
        if (mesh.Paints.empty() || mesh.Paints.back().Source != TextureOf(quad))
            mesh.UseTexture(TextureOf(quad));
        mesh.AddQuad({}, Color32::From(quad.Tint * Color()), UvOf(quad));
        // The quad was added with an empty rectangle for its colour and texture coordinates; its
        // positions are now overwritten. This relies on AddQuad appending one vertex per corner,
        // in the order of Corners.
        auto vertex = mesh.Vertices.end() - std::ssize(quad.Corners);
        for (const Vector3& corner : quad.Corners)
            (vertex++)->Position = toLocal * Vector4(corner, 1);
    }
}

DESCRIBE(ParticleRenderer, Renderer) {}

Bounds ParticleRenderer::WorldBounds() const {
    // Without particles the bounds shrink to the node's position.
    Bounds bounds{Node()->Position(), Node()->Position()};
    for (const ParticleSystem::Quad& quad : SystemOf(*this).Quads(Node()->Rotation())) {
        const Vector3 centre = (quad.Corners[0] + quad.Corners[2]) / 2.0f;
        // Half the diagonal, so the box holds the quad however it is turned; Draw uses the view's
        // rotation, which is not known here. A quad of 3 by 4 gets a radius of 2.5.
        const float radius = glm::distance(centre, quad.Corners[0]);
        bounds.Encapsulate(centre - radius);
        bounds.Encapsulate(centre + radius);
    }
    return bounds;
}

void ParticleRenderer::Validate() const {
    SystemOf(*this);
}

void ParticleRenderer::Draw(const RenderView& view, SurfaceBatcher& batcher) {
    for (const ParticleSystem::Quad& quad : SystemOf(*this).Quads(view.Rotation))
        batcher.AddQuad({Material, TextureOf(quad), &Values}, quad.Corners, UvOf(quad), quad.Tint);
}

} // namespace Engine
