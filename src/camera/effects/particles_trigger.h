#pragma once

#include <vector>

#include "engine/animation/particles/particle_system.h"
#include "runtime/task.h"

namespace TansyBrook {

/// Marks an object that sets off what it walks through.
class ShaderInteractionObject final : public Component {};

/// Keeps its particle systems hidden, and plays them when the first ShaderInteractionObject enters its collider.
class ParticlesTrigger final : public Component {
public:
    // TODO(rooms): the trigger volumes of the 3D scenes call this with the object that entered.
    void OnTriggerEnter(const Ref<SceneObject>& other);

    std::vector<Weak<ParticleSystem>> Particles;
    Weak<Component> Collider;

private:
    void OnStart() override;
};

} // namespace TansyBrook
