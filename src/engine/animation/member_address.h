#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "runtime/types/registry.h"

namespace Engine {

class SceneObject;

/// A member of a scene object or of a component, found once by its address "Node/Path:Component.Member.part". Once its
/// object is gone, every operation does nothing.
class MemberAddress {
public:
    /// Throws an AnimationError when the address leads nowhere from `root`.
    MemberAddress(SceneObject& root, std::string_view address);

    const Member& Leaf() const { return *_members.back(); }
    bool CanBeSet() const;

    void Inspect(const std::function<void(Place)>& look) const { Visit(&Member::Inspect, _self, 0, look); }
    void Modify(const std::function<void(Place)>& change) const { Visit(&Member::Modify, _self, 0, change); }
    void Invoke(const Any& argument) const;

    bool operator==(const MemberAddress&) const = default;

private:
    using Access = void (Member::*)(void*, const std::function<void(Place)>&) const;

    void Visit(Access access, void* self, size_t depth, const std::function<void(Place)>& action) const;

    Weak<Object> _object;
    /// Valid while `_object` is.
    void* _self = nullptr;
    /// A member of the object, then members of records within it.
    std::vector<const Member*> _members;
};

} // namespace Engine
