#include "view/mesh_binding.h"

#include "runtime/describe.h"

namespace TansyBrook {

DESCRIBE(MeshBinding, Binding) {
    FIELD(Bounds);
}

void MeshBinding::Apply(const Ref<Mesh>& mesh) {
    _renderer->Mesh = mesh;
    // TODO(rooms): give the mesh to the mesh collider on this object too.
    const Vector2 size = mesh ? Vector2(mesh->LocalBounds().Size()) : Vector2(0);
    if (size.x <= 0 || size.y <= 0)
        return;
    const Vector2 fit = Bounds->SizeDelta() / size;
    Node()->SetLocalScale(Vector3(std::min(fit.x, fit.y)));
}

} // namespace TansyBrook
