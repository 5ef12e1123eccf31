// Bindings between the view-model and the template's own clips, actions and components.
#include "binding/components/change_signal_binding.h"
#include "binding/components/hand_over.h"
#include "core/logging/log.h"
#include "engine/scene/action_list.h"
#include "runtime/types/describe.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

struct OnAnimationEventBinding final : CommandBinding {
    void OnAnimationEvent() { _command(); }
};
DESCRIBE(OnAnimationEventBinding, CommandBinding) {
    COMMAND(OnAnimationEvent);
}

/// Lets a clip's event choose one of the commands at Paths by its index.
class MultipleAnimationEventBinding final : public MultiBinding {
public:
    void OnAnimationEvent(int index) {
        if (index < 0 || index >= std::ssize(_commands))
            return;
        const BoundCommand command = _commands[index]; // it may re-bind this component
        command();
    }

private:
    void Bind() override {
        for (const std::string& path : Paths) {
            if (!GetContext(path))
                break;
            _commands.push_back(FindCommand(path));
        }
    }
    void Unbind() override { _commands.clear(); }

    std::vector<BoundCommand> _commands;
};
DESCRIBE(MultipleAnimationEventBinding, MultiBinding) {
    COMMAND(OnAnimationEvent);
}

/// Lets a clip's event name the command itself.
struct AnimationEventsBinding final : BaseBinding {
    void RaiseEventFromAnimation(const std::string& path) {
        if (const BoundCommand command = FindCommand(path))
            command();
        else if (GetContext(path))
            Log::Error(fmt::format("Failed to find command {} ({})", path, Node()->Path()), LogMessageImportance::Low);
    }
};
DESCRIBE(AnimationEventsBinding, BaseBinding) {
    COMMAND(RaiseEventFromAnimation);
}

/// Runs actions of the template when the bound value changes.
struct EngineEventBinding final : ChangeSignalBinding {
    void Emit() override { RunActions(Actions, *this); }
    void Validate() const override {
        ChangeSignalBinding::Validate();
        ValidateActions(Actions, *this);
    }

    ActionList Actions;
};
DESCRIBE(EngineEventBinding, ChangeSignalBinding) {
    FIELD_AS("OnChange", Actions);
}

/// Hands a component of the template to the view-model.
struct ComponentBinding final : Binding {
    void Bind() override { HandOver<Component>(Target, FindProperty(Path)); }

    Weak<Component> Target;
};
DESCRIBE(ComponentBinding, Binding) {
    FIELD(Target);
}

} // namespace
} // namespace TansyBrook
