#pragma once

#include "binding/scene/boolean_binding.h"
#include "runtime/tasks/task.h"

namespace Engine {
class Template;
}

namespace TansyBrook {

/// Puffs from the heat meter whenever the bound value turns true, in a colour that follows the heat.
class HeatProgressBarParticlesController final : public BooleanBinding {
public:
    Weak<SceneObject> PositionObject;
    /// Has a ParticleSystem at its root.
    Ref<Template> Effect;
    Weak<SceneObject> Parent;
    /// How long one puff lasts.
    int EffectDelayMs = 1000;
    /// Evenly spaced, from an empty meter to a full one.
    std::vector<Color> Gradient;
    std::string ProgressVariablePath;
    /// The least seconds between two puffs.
    float EffectShowDelay = 0;

private:
    void Bind() override;
    void ApplyNewValue(bool value) override;
    Task<> Play(Color color);

    Ref<Property<float>> _progress;
    double _nextEffectTime = 0;
};

} // namespace TansyBrook
