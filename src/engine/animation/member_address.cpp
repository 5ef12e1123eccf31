/*
 * Resolves a textual address into an object and a chain of members, then reads, changes or invokes
 * the last of them. All name lookups happen in the constructor, which throws on the first name
 * that fails. Later accesses walk the stored chain, after checking that the weakly held object
 * still exists.
 */
#include "engine/animation/member_address.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Cuts the first name and its dot off `path`: "Position.x" gives "Position" and leaves "x". The
// last name has no dot, hence the limit to the size.
std::string_view TakeName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    return name;
}

/// The component that `path` begins with, whose name is then taken off it, or else the node itself.
Ref<Object> TakeObject(SceneObject& node, std::string_view& path) {
    // Works on a copy, so when the first name is not a component type `path` is untouched and that
    // name is looked up as a member of the node.
    std::string_view rest = path;
    const std::string_view name = TakeName(rest);
    const TypeInfo* type = Registry::Get().FindType(name);
    if (!type || !type->DerivesFrom(TypeId::Of<Component>()))
        return &node;
    path = rest;
    // The first match is taken where a node has several.
    for (const Ref<Component>& component : node.Components()) {
        if (type->FromObject(component.Identity()))
            return component;
    }
    throw AnimationError(fmt::format("{} has no {}", node.Name(), name));
}

} // namespace

MemberAddress::MemberAddress(SceneObject& root, std::string_view address) {
    Ref<SceneObject> node = &root;
    // Without a colon the address starts at the root itself.
    if (const size_t colon = address.find(':'); colon != std::string_view::npos) {
        node = root.Find(address.substr(0, colon));
        if (!node)
            throw AnimationError(fmt::format("there is no node '{}'", address.substr(0, colon)));
        address.remove_prefix(colon + 1);
    }

    _object = TakeObject(*node, address);
    const Instance instance = Instance::Of(*_object);
    _self = instance.Self;
    const TypeInfo* type = instance.Type;
    do {
        const std::string_view name = TakeName(address);
        const Member* member = type ? type->FindMember(name) : nullptr;
        if (!member)
            throw AnimationError(fmt::format("there is no member '{}'", name));
        _members.push_back(member);
        // Only a record has parts. After any other member the type is null, so a further name is
        // refused. The kind is tested first because a command without a parameter has no Type.
        const bool isRecord = member->Kind != MemberKind::Command && member->Type->Kind == ValueKind::Record;
        type = isRecord ? Registry::Get().FindType(member->Type->Id) : nullptr;
    } while (!address.empty());
}

bool MemberAddress::CanBeSet() const {
    // The whole chain must be writable, since changing a part also changes the records around it.
    return std::ranges::all_of(_members, [](const Member* member) {
        return member->Kind != MemberKind::Command && (member->Address || member->Setter);
    });
}

void MemberAddress::Invoke(const Any& argument) const {
    // A command reached through a record is not called, as _self is the object and not that
    // record.
    if (_object && _members.size() == 1)
        Leaf().Invoke(_self, argument);
}

void MemberAddress::Visit(Access access, void* self, size_t depth, const std::function<void(Place)>& action) const {
    if (!_object)
        return;
    // The next step runs inside the callback of the outer member, because that is where the
    // record's address is handed over.
    if (depth + 1 == _members.size())
        (_members[depth]->*access)(self, action);
    else
        (_members[depth]->*access)(self, [&](Place record) { Visit(access, record.Address, depth + 1, action); });
}

} // namespace Engine
