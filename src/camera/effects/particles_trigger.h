#pragma once

#include <vector>

#include "engine/animation/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// Marks an object that sets off what it walks through.
class ShaderInteractionObject final : public Component {};

/// Keeps its particle systems hidden, and plays them when the first ShaderInteractionObject enters its trigger.
class ParticlesTrigger final : public Component, public ITriggerHandler {
public:
    void OnTriggerEnter(const Ref<SceneObject>& other) override;

    std::vector<Weak<ParticleSystem>> Particles;
    Weak<Component> Collider;

private:
    void OnStart() override;
};

} // namespace TansyBrook
