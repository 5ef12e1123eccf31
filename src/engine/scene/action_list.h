#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "runtime/data/json.h"

namespace Engine {

/// A call wired up in a template: `{"Target": "Hint", "Member": "Active", "Value": true}` sets a member of a node, and
/// `{"Member": "BounceButton.PlayBounceOnce"}` runs a command of one of the owner's own components.
struct SceneAction {
    /// A value in JSON, which becomes whatever type the member takes.
    struct Argument {
        static Argument FromJson(const Json& json) { return {json}; }
        Json ToJson() const { return Source; }

        Json Source;
    };

    /// The owner's node unless it is given.
    std::optional<Weak<SceneObject>> Target;
    std::string Member;
    Argument Value;
};

using ActionList = std::vector<SceneAction>;

/// Runs the actions in order, skipping those whose target is gone.
void RunActions(const ActionList& actions, const Component& owner);
/// Throws when an action names a component or a member that is not there; for Component::Validate.
void ValidateActions(const ActionList& actions, const Component& owner);

} // namespace Engine
