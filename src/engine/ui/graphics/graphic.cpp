#include "engine/ui/graphics/graphic.h"

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/layout/layout_element.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(Graphic, Component) {
    ACCESSOR(Color);
    ACCESSOR(Alpha);
    ACCESSOR(Tint);
    ACCESSOR(Material);
    ACCESSOR(RaycastTarget);
    ACCESSOR(RaycastPadding);
}

DESCRIBE(MeshModifier, Component) {}

Ref<Canvas> Graphic::RootCanvas() const {
    return Canvas::RootOf(*Node());
}

const UiMesh& Graphic::Mesh() {
    if (std::exchange(_meshIsStale, false)) {
        _mesh.Clear();
        BuildMesh(_mesh);
        for (const Ref<MeshModifier>& modifier : Node()->GetComponents<MeshModifier>())
            if (modifier->IsRunning())
                modifier->ModifyMesh(_mesh);
        _meshBounds = _mesh.Bounds();
    }
    return _mesh;
}

const Rect& Graphic::MeshBounds() {
    Mesh();
    return _meshBounds;
}

void Graphic::OnEnable() {
    SetMeshDirty();
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    SetLayoutDirty();
}

void Graphic::SetLayoutDirty() {
    if (Node() && Node()->ActiveInHierarchy())
        LayoutElementChanged().Raise(Node());
}

void MeshModifier::SetMeshDirty() {
    if (Node())
        for (const Ref<Graphic>& graphic : Node()->GetComponents<Graphic>())
            graphic->SetMeshDirty();
}

} // namespace Engine
