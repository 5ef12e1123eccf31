/*
 * Fits the object's collider and scale to each mesh that the binding applies.
 */
#include "view/mesh_binding.h"

#include "engine/physics/box_collider.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(MeshBinding, Binding) {
    FIELD(Bounds);
}

void MeshBinding::Apply(const Ref<Mesh>& mesh) {
    _renderer->Mesh = mesh;
    if (const Ref<BoxCollider> collider = Node()->GetComponent<BoxCollider>(); collider && mesh) {
        collider->Center = mesh->LocalBounds().Center();
        collider->Size = mesh->LocalBounds().Size();
    }
    const Vector2 size = mesh ? Vector2(mesh->LocalBounds().Size()) : Vector2(0);
    // No mesh, or one without width or height, keeps the previous scale, as the division below
    // needs both.
    if (size.x <= 0 || size.y <= 0)
        return;
    // The smaller ratio wins: a 2 by 4 mesh in 200 by 100 bounds gives 100 and 25, so all axes
    // scale by 25.
    const Vector2 fit = Bounds->SizeDelta() / size;
    Node()->SetLocalScale(Vector3(std::min(fit.x, fit.y)));
}

} // namespace TansyBrook
