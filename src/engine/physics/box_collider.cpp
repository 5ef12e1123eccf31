#include "engine/physics/box_collider.h"

#include "engine/render/component_roster.h"
#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

bool Overlap(const Bounds& first, const Bounds& second) {
    return glm::all(glm::lessThanEqual(glm::max(first.Min, second.Min), glm::min(first.Max, second.Max)));
}

bool Lists(const std::vector<Weak<SceneObject>>& nodes, const Weak<SceneObject>& node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

} // namespace

DESCRIBE(BoxCollider, Component) {
    FIELD(Center);
    FIELD(Size);
    FIELD(IsTrigger);
}

void BoxCollider::Setup() {
    ComponentRoster<BoxCollider>::Add(this);
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds{Center - Size / 2.0f, Center + Size / 2.0f}.Transformed(Node()->LocalToWorld());
}

void BoxCollider::LateUpdate() {
    if (!IsTrigger)
        return;
    const Bounds volume = WorldBounds();
    std::vector<Weak<SceneObject>> inside;
    for (const Ref<BoxCollider>& other : ComponentRoster<BoxCollider>::Running()) {
        if (other->Node() != Node() && !Lists(inside, other->Node()) && Overlap(volume, other->WorldBounds()))
            inside.push_back(other->Node());
    }
    Report(inside);
}

void BoxCollider::Report(const std::vector<Weak<SceneObject>>& inside) {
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
