/*
 * Tests rays against a turned and scaled box, and reports which objects lie in a trigger. For rays
 * and nearest points the work is done in the object's own space, where the box is upright, and the
 * result is carried back to the world. A trigger instead compares world bounds in LateUpdate, and
 * Report turns the difference from the last frame's set into exit, enter and stay calls.
 */
#include "engine/physics/box_collider.h"

#include <limits>

#include "engine/render/component_roster.h"
#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

constexpr float Parallel = 1e-9f;

bool Overlap(const Bounds& first, const Bounds& second) {
    return glm::all(glm::lessThanEqual(glm::max(first.Min, second.Min), glm::min(first.Max, second.Max)));
}

/// Where a ray in the box's own space enters it, and the outward normal of that face; none when it misses the box or
/// starts inside it.
std::optional<std::pair<float, Vector3>> Enter(Vector3 origin, Vector3 direction, Vector3 min, Vector3 max) {
    // Each axis gives the stretch of the ray between two faces, and the box is where all three
    // stretches overlap: from the latest entry to the earliest exit. From z = -5 along +z, a box
    // of half size 0.5 gives 4.5 to 5.5 and the face -z. From the centre it gives -0.5, which is
    // refused as a start inside.
    float nearest = -std::numeric_limits<float>::infinity(), farthest = std::numeric_limits<float>::infinity();
    Vector3 face{0};
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < Parallel) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis])
                return std::nullopt;
            continue;
        }
        const float first = (min[axis] - origin[axis]) / direction[axis];
        const float second = (max[axis] - origin[axis]) / direction[axis];
        if (std::min(first, second) > nearest) {
            nearest = std::min(first, second);
            face = Vector3(0);
            face[axis] = direction[axis] > 0 ? -1.0f : 1.0f;
        }
        farthest = std::min(farthest, std::max(first, second));
    }
    if (face == Vector3(0) || nearest < 0 || nearest > farthest)
        return std::nullopt;
    return std::pair(nearest, face);
}

bool Lists(const std::vector<Weak<SceneObject>>& nodes, const Weak<SceneObject>& node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

} // namespace

DESCRIBE(BoxCollider, Collider) {
    FIELD(Center);
    FIELD(Size);
    FIELD(IsTrigger);
}

void BoxCollider::Setup() {
    // The base call enters the roster of all colliders; the second roster is the one that
    // LateUpdate walks.
    Collider::Setup();
    ComponentRoster<BoxCollider>::Add(this);
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) {
    const Matrix4& toWorld = Node()->LocalToWorld();
    if (IsTrigger || std::abs(glm::determinant(glm::mat3(toWorld))) < Parallel)
        return std::nullopt;
    // The map to the box's space is linear, so a distance along the ray there is the same distance in the world.
    const Matrix4 toLocal = glm::inverse(toWorld);
    // A negative size would swap the corners, and both the ray test and the clamp need min below
    // max.
    const Vector3 half = glm::abs(Size) / 2.0f;
    // The direction is not normalized again. At scale 2, a ray from z = -5 starts at -2.5 with
    // step 0.5 and meets the face at -0.5 after 4, as in the world.
    const auto entry =
        Enter(toLocal * Vector4(ray.Origin, 1), toLocal * Vector4(ray.Direction, 0), Center - half, Center + half);
    if (!entry || entry->first > maxDistance)
        return std::nullopt;
    // The transposed inverse keeps the normal at right angles to its face under uneven scaling.
    return RaycastHit{
        .Collider = this,
        .Node = Node(),
        .Point = ray.PointAt(entry->first),
        .Normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * entry->second),
        .Distance = entry->first,
    };
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
    const Matrix4& toWorld = Node()->LocalToWorld();
    if (std::abs(glm::determinant(glm::mat3(toWorld))) < Parallel)
        return toWorld * Vector4(Center, 1);
    const Vector3 half = glm::abs(Size) / 2.0f;
    const Vector3 local = glm::inverse(toWorld) * Vector4(point, 1);
    return toWorld * Vector4(glm::clamp(local, Center - half, Center + half), 1);
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds{Center - Size / 2.0f, Center + Size / 2.0f}.Transformed(Node()->LocalToWorld());
}

void BoxCollider::LateUpdate() {
    if (!IsTrigger)
        return;
    const Bounds volume = WorldBounds();
    std::vector<Weak<SceneObject>> inside;
    // Other triggers count too, and an object with several boxes is listed once. Bounds that
    // merely touch overlap.
    for (const Ref<BoxCollider>& other : ComponentRoster<BoxCollider>::Running()) {
        if (other->Node() != Node() && !Lists(inside, other->Node()) && Overlap(volume, other->WorldBounds()))
            inside.push_back(other->Node());
    }
    Report(inside);
}

void BoxCollider::Report(const std::vector<Weak<SceneObject>>& inside) {
    // Stored before any handler runs: one that switches the trigger off brings a nested Report({})
    // through OnDisable, which must find the new set to send its exits.
    const std::vector<Weak<SceneObject>> before = std::exchange(_inside, inside);
    const std::vector<Ref<ITriggerHandler>> handlers = Node()->GetComponents<ITriggerHandler>();
    const auto send = [&](auto hook, const Weak<SceneObject>& other) {
        for (const Ref<ITriggerHandler>& handler : handlers) {
            if (handler && other)
                Console::Guard([&] { ((*handler).*hook)(other); });
        }
    };
    for (const Weak<SceneObject>& other : before) {
        if (!Lists(inside, other))
            send(&ITriggerHandler::OnTriggerExit, other);
    }
    // A handler may switch the trigger off.
    for (const Weak<SceneObject>& other : inside) {
        if (IsRunning() && !Lists(before, other))
            send(&ITriggerHandler::OnTriggerEnter, other);
        if (IsRunning())
            send(&ITriggerHandler::OnTriggerStay, other);
    }
}

} // namespace Engine
