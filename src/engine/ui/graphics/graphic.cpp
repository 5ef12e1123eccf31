/*
 * Keeps a graphic's mesh as a cache: changes only mark it stale, and the next Mesh() call builds
 * it, passes it through the running modifiers and measures its bounds. While the graphic is
 * enabled, the textures behind its paints count it as a viewer, so a rebuild moves that count from
 * the old paints to the new. Layout hears of changes through a separate event.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/layout/layout_element.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

void CountViewer(const std::vector<UiPaint>& paints, bool isViewing) {
    for (const UiPaint& paint : paints)
        if (paint.Source)
            isViewing ? paint.Source->AddViewer() : paint.Source->RemoveViewer();
}

} // namespace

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
    // The mark is cleared before the build, so one set during it still holds for the next call.
    if (std::exchange(_meshIsStale, false)) {
        const std::vector<UiPaint> earlier = std::exchange(_mesh.Paints, {});
        _mesh.Clear();
        BuildMesh(_mesh);
        for (const Ref<MeshModifier>& modifier : Node()->GetComponents<MeshModifier>())
            if (modifier->IsRunning())
                modifier->ModifyMesh(_mesh);
        _meshBounds = _mesh.Bounds();
        // The new ones first, so that a texture that stays never seems unseen.
        if (_isViewing) {
            CountViewer(_mesh.Paints, true);
            CountViewer(earlier, false);
        }
    }
    return _mesh;
}

const Rect& Graphic::MeshBounds() {
    // Called for its rebuild alone, which refreshes the bounds.
    Mesh();
    return _meshBounds;
}

void Graphic::OnEnable() {
    SetMeshDirty();
    SetLayoutDirty();
    SetViewing(true);
}

void Graphic::OnDisable() {
    SetLayoutDirty();
    SetViewing(false);
}

void Graphic::SetViewing(bool isViewing) {
    // A repeated call with the same state counts nothing, which keeps additions and removals
    // paired.
    if (std::exchange(_isViewing, isViewing) != isViewing)
        CountViewer(_mesh.Paints, isViewing);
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
