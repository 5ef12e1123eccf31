/*
 * Finds the member that an action names in text, then sets it or calls it with the action's JSON
 * value. Running and validating share Resolve, so both look names up by the same rules and throw
 * the same error.
 */
#include "engine/scene/action_list.h"

#include <fmt/format.h>

#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace Engine {
namespace {

struct ActionTarget {
    void* Self = nullptr;
    const Member* Called = nullptr;
};

/// Empty when the node is gone.
ActionTarget Resolve(const SceneAction& action, const Component& owner) {
    // A target that was given but is gone stays null here; the owner's node does not stand in for
    // it.
    const Ref<SceneObject> node = action.Target.value_or(owner.Node());
    if (!node)
        return {};
    // "BounceButton.PlayBounceOnce" has its dot at 12, so the first component of that class is
    // searched for what follows. Without a dot, npos + 1 wraps to 0 and the whole name is looked
    // up on the node itself.
    const size_t dot = action.Member.find('.');
    Instance instance = dot == std::string::npos ? Instance::Of(*node) : Instance();
    for (const Ref<Component>& component : node->Components()) {
        if (!instance && component->ClassName() == action.Member.substr(0, dot))
            instance = Instance::Of(*component);
    }
    const Member* member = instance ? instance.Type->FindMember(action.Member.substr(dot + 1)) : nullptr;
    if (!member)
        throw TypeError(fmt::format("'{}' has no {}", node->Path(), action.Member));
    return {instance.Self, member};
}

} // namespace

DESCRIBE(SceneAction) {
    FIELD(Target);
    FIELD(Member);
    FIELD(Value);
}

void RunActions(const ActionList& actions, const Component& owner) {
    for (const SceneAction& action : actions) {
        const auto [self, member] = Resolve(action, owner);
        if (!member)
            continue;
        const auto read = [&](Place place) { JsonReading().Read(action.Value.Source, place); };
        if (member->Kind != MemberKind::Command) {
            member->Modify(self, read);
        } else if (!member->Type) {
            member->Invoke(self);
        } else {
            // The value is read into a default argument of the type the command takes, which is
            // then passed on.
            const Any argument = Any::Default(member->Type);
            read(argument.Contents());
            member->Invoke(self, argument);
        }
    }
}

void ValidateActions(const ActionList& actions, const Component& owner) {
    for (const SceneAction& action : actions)
        Resolve(action, owner);
}

} // namespace Engine
