// A place's navigation mesh, added to the running game's navigation while its object is active.
#pragma once

#include <string>

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace TansyBrook {

/// Holds built navigation data, as Base64 (the baker writes it), and adds it at its object's place and turn while the
/// object is active. Without data it does nothing.
class NavMeshActivator final : public Component {
public:
    std::string Data;

    /// The mesh it added, while it is live.
    NavMeshInstance Instance() const { return _instance; }

private:
    /// Throws std::invalid_argument when `Data` is not Base64 of navigation data.
    void OnEnable() override;
    void OnDisable() override;

    NavMeshInstance _instance;
};

namespace NavMeshUtills {

/// A point of the navigation mesh near `position` at least `radius` from its edges; the best found when none is that
/// far in, or `position` itself when the mesh is nowhere near.
Vector3 GetPointWithRadiusInBounds(Vector3 position, float radius);

} // namespace NavMeshUtills

/// For development: shows the navigation meshes of the running game as a mesh of their own.
class NavMeshToMeshGenerator final : public Component {
public:
    /// A new object "Mesh" at the root of the scene, drawing every mesh's triangles in world space.
    Ref<SceneObject> Generate();
};

} // namespace TansyBrook
