// Bindings that feed a value to an animator, a particle system or a tween target.
#include "binding/components/change_signal_binding.h"
#include "engine/animation/animator/animator.h"
#include "engine/animation/particles/particle_system.h"
#include "runtime/tasks/task.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"
#include "ui/flow/tween_target.h"

namespace TansyBrook {
namespace {

/// The first T on the node or below it, kept in `found`.
template <class T>
Ref<T> FindBelow(const SceneObject& node, Weak<T>& found) {
    if (!found)
        found = node.GetComponentInChildren<T>(true);
    return found;
}

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
DESCRIBE_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger);

class AnimatorBinding final : public AnyPropertyBinding {
public:
    void Validate() const override {
        AnyPropertyBinding::Validate();
        if (const Ref<Animator> animator = Node()->GetComponentInChildren<Animator>(true))
            animator->RequireParameter(Parameter);
    }

    std::string Parameter;
    AnimatorParameterType Type = AnimatorParameterType::Float;

private:
    void Apply(const PropertyBase& property) override {
        const Ref<Animator> animator = FindBelow(*Node(), _animator);
        if (!animator)
            return;
        switch (Type) {
        case AnimatorParameterType::Float: return animator->SetFloat(Parameter, property.GetFloatValue());
        case AnimatorParameterType::Int:
            return animator->SetInteger(Parameter, SaturatingCast<int>(property.GetFloatValue()));
        case AnimatorParameterType::Bool: return animator->SetBool(Parameter, property.GetBoolValue());
        case AnimatorParameterType::Trigger: return animator->SetTrigger(Parameter);
        }
    }
    /// An animator forgets its parameters while it is inactive.
    void OnEnable() override { OnChange(); }

    Weak<Animator> _animator;
};
DESCRIBE(AnimatorBinding, Binding) {
    FIELD(Parameter);
    FIELD(Type);
}

class ParticleColorBinding final : public PropertyBinding<Color> {
    void Apply(const Color& color) override { _particles->StartColor = color; }

    Sibling<ParticleSystem> _particles{this};
};
DESCRIBE(ParticleColorBinding, Binding) {}

class ParticlesEmissionBinding final : public ChangeSignalBinding {
    void Emit() override { FindBelow(*Node(), _particles)->Play(); }

    Weak<ParticleSystem> _particles;
};
DESCRIBE(ParticlesEmissionBinding, ChangeSignalBinding) {}

/// Emits a particle for each unit by which the value grows.
class EmitDeltaParticlesBinding final : public PropertyBinding<int> {
public:
    /// The seconds over which the particles of one increase are spread.
    float Duration = 0.1f;

private:
    void Bind() override {
        PropertyBinding::Bind();
        _previous.reset();
    }
    void OnEnable() override {
        if (_property)
            _previous = _property->GetValue();
    }
    void Apply(const int& value) override {
        if (!IsRunning())
            return;
        const int previous = std::exchange(_previous, value).value_or(value);
        if (value > previous)
            EmitOneByOne(int64_t{value} - previous, ActiveToken());
    }
    Task<> EmitOneByOne(int64_t count, CancellationToken token) {
        for (int64_t emitted = 0; emitted < count; ++emitted) {
            _particles->Emit(1);
            co_await Delay(Duration / static_cast<double>(count), token);
        }
    }

    Sibling<ParticleSystem> _particles{this};
    std::optional<int> _previous;
};
DESCRIBE(EmitDeltaParticlesBinding, Binding) {
    FIELD(Duration);
}

/// Lists the node's tween target under the bound id.
class TweenTargetBinding final : public PropertyBinding<std::string> {
public:
    std::string Format = "{0}";

private:
    void Apply(const std::string& value) override {
        _id = Engine::Format(Format, value);
        WriteId();
    }
    void WriteId() {
        if (_target->IsRunning())
            _target->UpdateId(_id);
        else
            _target->Id = _id;
    }

    // A recycled element wakes before it is given its next item. Its old id may be another element's by then, so it
    // sleeps without one, and takes it back late in the frame.
    void OnDisable() override {
        if (!_id.empty())
            TweenTarget::Remove(std::exchange(_target->Id, {}), Node());
    }
    void LateUpdate() override {
        if (!_id.empty() && _target->Id.empty())
            WriteId();
    }

    std::string _id;
    Sibling<TweenTarget> _target{this};
};
DESCRIBE(TweenTargetBinding, Binding) {
    FIELD(Format);
}

} // namespace
} // namespace TansyBrook
