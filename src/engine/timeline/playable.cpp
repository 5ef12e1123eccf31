/*
 * Holds the checked access to a playable's inputs, the look-up of exposed references and the
 * storage of a graph's playables. A reference is resolved in two steps: Lookup finds the object by
 * name, and Adapt turns it into the type asked for.
 */
#include "engine/timeline/playable.h"

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_director.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE_ENUM(PlayState, Paused, Playing);

DESCRIBE(PlayableBehaviour) {}

DESCRIBE(ExposedReference) {
    FIELD(Name);
    CONVERTER([](const Json& json) { return ExposedReference{.Name = json.AsText()}; });
}

Playable& Playable::GetInput(int index) const {
    if (index < 0 || index >= InputCount())
        throw std::out_of_range(fmt::format("A playable of {} inputs has none at {}", InputCount(), index));
    return *_inputs[index];
}

float Playable::GetInputWeight(int index) const {
    // Called for its range check alone; _weights runs parallel to _inputs, so one check serves
    // both.
    GetInput(index);
    return _weights[index];
}

void Playable::SetInputWeight(int index, float weight) {
    GetInput(index);
    _weights[index] = weight;
}

Ref<Object> ExposedReference::Lookup(const IExposedPropertyTable* table) const {
    return table && !Name.empty() ? table->GetReferenceValue(Name) : nullptr;
}

Ref<Object> ExposedReference::Adapt(const Ref<Object>& object, TypeId type) {
    // None, or an object that already fits, comes back unchanged.
    if (!object || Registry::Get().TypeOf(*object).DerivesFrom(type))
        return object;
    if (const auto node = object.As<SceneObject>()) {
        for (const Ref<Component>& component : node->Components())
            if (Registry::Get().TypeOf(*component).DerivesFrom(type))
                return component;
    } else if (const auto component = object.As<Component>()) {
        const Ref<SceneObject> owner = component->Node();
        // Goes one level deep at most, since the owner is a scene object and takes the branch
        // above.
        return owner ? Adapt(Ref<Object>(owner), type) : nullptr;
    }
    return nullptr;
}

IExposedPropertyTable& PlayableGraph::Resolver() const {
    return *_director;
}

Playable& PlayableGraph::Add(Ref<PlayableBehaviour> behaviour) {
    // Each playable has its own allocation, so pointers to it outlast the growth of the vector.
    return *_playables.emplace_back(std::make_unique<Playable>(*this, std::move(behaviour)));
}

} // namespace Engine
