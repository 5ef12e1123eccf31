#pragma once

#include <vector>

#include "runtime/objects/game_local.h"
#include "runtime/objects/object.h"

namespace Engine {

/// The components of one kind in the running game, so that a frame finds them without walking the scene.
template <class T>
class ComponentRoster {
public:
    static void Add(T* component) {
        auto& members = GameLocal<ComponentRoster>()._members;
        if (members.size() == members.capacity())
            Prune(members);
        members.emplace_back(component);
    }

    /// Oldest first.
    static std::vector<Ref<T>> Running() {
        auto& members = GameLocal<ComponentRoster>()._members;
        Prune(members);
        std::vector<Ref<T>> running;
        for (const Weak<T>& member : members)
            if (member->IsRunning())
                running.emplace_back(member);
        return running;
    }

private:
    static void Prune(std::vector<Weak<T>>& members) {
        std::erase_if(members, [](const Weak<T>& member) { return !member; });
    }

    std::vector<Weak<T>> _members;
};

} // namespace Engine
