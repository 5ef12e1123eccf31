// Components that do one thing to their node when it appears, or a while later.
#include "core/logging/log.h"
#include "core/scene/scene_object_utils.h"
#include "engine/scene/template.h"
#include "runtime/tasks/task.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"

namespace TansyBrook {
namespace {

/// Acts Delay seconds after each activation, unless its node has been deactivated since.
class DelayedAction : public Component {
public:
    explicit DelayedAction(float delay) : Delay(delay) {}

    float Delay;

private:
    virtual void Act() = 0;

    void OnEnable() override { Wait(_waiting.Restart()); }
    void OnDisable() override { _waiting.Cancel(); }

    // Act follows without a look at the token, so a wait that OnDisable cancels has to end inside
    // the co_await. Delay is read when the wait begins; a later change counts from the next
    // activation.
    Task<> Wait(CancellationToken token) {
        co_await Engine::Delay(Delay, token);
        Act();
    }

    CancellationSource _waiting;
};

struct AutoDestroy final : DelayedAction {
    AutoDestroy() : DelayedAction(0) {}
    void Act() override { Node()->Destroy(); }
};
DESCRIBE(AutoDestroy, Component) {
    FIELD(Delay);
}

struct AutoEnable final : DelayedAction {
    AutoEnable() : DelayedAction(1) {}
    void Act() override { Target->SetEnabled(true); }

    Weak<Component> Target;
};
DESCRIBE(AutoEnable, Component) {
    FIELD(Delay);
    FIELD(Target);
}

struct RandomPositionOnEnable final : Component {
    void OnEnable() override {
        Random& random = Random::Shared();
        // Each axis has its own draw, so the point can lie anywhere in the box between Min and
        // Max, not just on its diagonal. Draws of 0.5, 0.25 and 0 between (0, 0, 0) and (10, 20,
        // 0) give (5, 5, 0).
        Node()->SetLocalPosition(glm::mix(Min, Max, Vector3{random.Value(), random.Value(), random.Value()}));
    }

    Vector3 Min{0};
    Vector3 Max{0};
};
DESCRIBE(RandomPositionOnEnable, Component) {
    FIELD(Min);
    FIELD(Max);
}

/// Leaves one of its node's children active.
class RandomChildEnablerOnStart final : public Component {
    // The choice is made once, at the start, and not again at later activations.
    void OnStart() override {
        const std::vector<Ref<SceneObject>> children = Node()->Children();
        // `chosen` is used as an index, so the upper end has to be excluded. Without children the
        // loop below doesn't run, and the index is never used.
        const int chosen = Random::Shared().Range(0, static_cast<int>(children.size()));
        Log::Trace(Format("Current background: [ {0} ]", chosen));
        for (const Ref<SceneObject>& child : children)
            child->SetActive(child == children[chosen]);
    }
};
DESCRIBE(RandomChildEnablerOnStart, Component) {}

struct NestedTemplates final : Component {
    void OnCreate() override {
        // Makes one instance for each entry, in the order of the list; a template listed twice is
        // made twice.
        for (const Ref<Template>& nested : Templates)
            SceneObjectUtils::Instantiate(nested, Node());
    }

    std::vector<Ref<Template>> Templates;
};
DESCRIBE(NestedTemplates, Component) {
    FIELD(Templates);
}

} // namespace
} // namespace TansyBrook
