#pragma once

#include "engine/render/ui_mesh.h"
#include "engine/scene/component.h"

namespace Engine {

class Canvas;
class Material;

/// Something drawn in its object's rectangle, on the canvas above it. Its mesh is built when it is first drawn and
/// again after each change.
class Graphic : public Component {
public:
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { Change(_color, color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    /// Multiplies everything it draws, on top of its colour; for passing states such as a button's press.
    Engine::Color Tint() const { return _tint; }
    void SetTint(Engine::Color tint) { _tint = tint; }
    /// None is the standard one. Its shader must include "Graphic".
    const Ref<Engine::Material>& Material() const { return _material; }
    void SetMaterial(Ref<Engine::Material> material) { _material = std::move(material); }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// How far inside the left, top, right and bottom the area that takes the pointer lies; negative enlarges it.
    Vector4 RaycastPadding() const { return _raycastPadding; }
    void SetRaycastPadding(Vector4 padding) { _raycastPadding = padding; }

    /// The outermost canvas above it, if any.
    Ref<Canvas> RootCanvas() const;
    void SetMeshDirty() { _meshIsStale = true; }
    const UiMesh& Mesh();
    const Rect& MeshBounds();

protected:
    /// Adds its triangles to an empty mesh.
    virtual void BuildMesh(UiMesh& mesh) = 0;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { SetMeshDirty(); }
    /// Tells the layout that the preferred size may have changed.
    void SetLayoutDirty();
    /// Counts it among the viewers of the textures of its mesh while it runs.
    void SetViewing(bool isViewing);

    /// Stores a value that the mesh depends on; true when it is a new one.
    template <class T>
    bool Change(T& field, T value) {
        if (field == value)
            return false;
        field = std::move(value);
        SetMeshDirty();
        return true;
    }

private:
    Engine::Color _color = Engine::Color::White();
    Engine::Color _tint = Engine::Color::White();
    Ref<Engine::Material> _material;
    Vector4 _raycastPadding;
    bool _raycastTarget = true;
    bool _meshIsStale = true;
    bool _isViewing = false;
    UiMesh _mesh;
    Rect _meshBounds;
};

/// Rewrites the mesh of the graphic on its object each time that is built, in the order of the components.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

protected:
    void OnEnable() override { SetMeshDirty(); }
    void OnDisable() override { SetMeshDirty(); }
    /// Call it when a setting has changed.
    void SetMeshDirty();
};

} // namespace Engine
