/*
 * Adds a navigation mesh decoded from text to the shared Navigation when a component is enabled,
 * and takes it out again on disable by the instance handle kept in between. Apart from that, it
 * searches the live mesh for a point well away from its edges, and turns the whole live
 * triangulation into a drawable object.
 */
#include "heroes/navigation/nav_mesh_activator.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "runtime/text/encoding.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"

namespace TansyBrook {
namespace {

constexpr int Attempts = 50;
constexpr float SampleReach = 50;

} // namespace

DESCRIBE(NavMeshActivator, Component) {
    FIELD(Data);
}

void NavMeshActivator::OnEnable() {
    // A live instance is left alone, so enabling again never adds the mesh twice.
    if (Data.empty() || Navigation::IsLive(_instance))
        return;
    _instance = Navigation::Add(NavMeshData{FromBase64(Data)}, Node()->Position(), Node()->Rotation());
}

void NavMeshActivator::OnDisable() {
    if (Navigation::IsLive(_instance))
        Navigation::Remove(_instance);
    _instance = {};
}

Vector3 NavMeshUtills::GetPointWithRadiusInBounds(Vector3 position, float radius) {
    Vector3 offset{0};
    float bestDistance = 0;
    Vector3 best{0};
    // The offset starts at zero, so the first attempt tries `position` itself. The first sample
    // far enough from an edge ends the search; otherwise the one with the widest margin is
    // remembered.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const auto sample = Navigation::SamplePosition(position + offset, SampleReach);
        if (!sample)
            continue;
        const auto edge = Navigation::FindClosestEdge(sample->Position);
        if (!edge)
            continue;
        if (edge->Distance >= radius)
            return sample->Position;
        if (edge->Distance > bestDistance) {
            best = sample->Position;
            bestDistance = edge->Distance;
            continue;
        }
        Vector2 direction = Random::Shared().InsideUnitCircle();
        // Normalizing a vector of almost no length would divide by about zero, so such a draw
        // becomes no direction at all.
        direction = glm::length(direction) > 1e-5f ? glm::normalize(direction) : Vector2(0);
        offset = Vector3(2.5f * radius * direction.x, position.y, 2.5f * radius * direction.y);
    }
    // `best` starts at zero, and a value still there is read as nothing found.
    return glm::dot(best, best) < 1e-10f ? position : best;
}

DESCRIBE(NavMeshToMeshGenerator, Component) {
    COMMAND(Generate);
}

Ref<SceneObject> NavMeshToMeshGenerator::Generate() {
    const NavMeshTriangulation triangulation = Navigation::CalculateTriangulation();
    std::vector<MeshVertex> vertices;
    vertices.reserve(triangulation.Vertices.size());
    for (const Vector3& position : triangulation.Vertices)
        vertices.push_back({.Position = position, .Uv = {position.x, position.z}, .Normal = {0, 1, 0}});
    std::vector<uint32_t> indices;
    indices.reserve(triangulation.Indices.size());
    for (size_t i = 0; i + 2 < triangulation.Indices.size(); i += 3) {
        const auto corner = [&](size_t at) { return static_cast<uint32_t>(triangulation.Indices[at]); };
        // Each triangle's normal, seen from above, whichever way its corners run.
        const Vector3 a = triangulation.Vertices[corner(i)], b = triangulation.Vertices[corner(i + 1)],
                      c = triangulation.Vertices[corner(i + 2)];
        // With a (0,0,0), b (0,0,1) and c (1,0,0) the cross product's y is 1 and the order stays;
        // with b and c exchanged it is -1, and the last two corners are swapped back.
        const bool clockwiseFromAbove = glm::cross(b - a, c - a).y > 0;
        indices.insert(indices.end(), {corner(i), clockwiseFromAbove ? corner(i + 1) : corner(i + 2),
                                       clockwiseFromAbove ? corner(i + 2) : corner(i + 1)});
    }
    const Ref<SceneObject> object = SceneObject::Create("Mesh");
    object->AddComponent<MeshRenderer>()->Mesh = New<Mesh>(std::move(vertices), std::move(indices));
    return object;
}

} // namespace TansyBrook
