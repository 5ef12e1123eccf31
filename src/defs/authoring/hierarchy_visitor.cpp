/*
 * Walks described values depth first: Enter adds a step to the path around each Look, and Look
 * reports a value and enters its serialized members.
 */
#include "defs/authoring/hierarchy_visitor.h"

namespace TansyBrook::HierarchyVisitor {
namespace {

struct Walk {
    void Enter(std::string name, Place place, const Member* member, const TypeInfo* owner) {
        Path.push_back(std::move(name));
        Look(place, member, owner);
        Path.pop_back();
    }

    void Look(Place place, const Member* member, const TypeInfo* owner) {
        if (place.Type->ForEach) {
            size_t index = 0;
            place.Type->ForEach(place.Address, [&](Place key, Place element) {
                // An optional adds no step, so its content keeps the optional's own path. Elements
                // without a key are numbered from 0.
                if (place.Type->Kind == ValueKind::Optional)
                    Look(element, member, owner);
                else
                    Enter(key ? Any(key).ToString() : std::to_string(index++), element, member, owner);
            });
            return;
        }
        // Containers have returned above, so only what they hold is reported. The node refers to
        // the live Path, which changes as the walk goes on; a callback must copy what it keeps.
        Visit({Path, place, member, owner});
        const bool isRecord = place.Type->Kind == ValueKind::Reference || Registry::Get().FindType(place.Type->Id);
        const Instance record = isRecord ? Instance::Of(place) : Instance();
        if (!record)
            return;
        for (const Member& next : record.Type->Members) {
            if (next.IsSerialized)
                next.Inspect(record.Self, [&](Place it) { Enter(std::string(next.Name), it, &next, record.Type); });
        }
    }

    const std::function<void(const Node&)>& Visit;
    std::vector<std::string> Path;
};

} // namespace

void Visit(Place root, const std::function<void(const Node&)>& visit) {
    Walk{visit}.Enter("root", root, nullptr, nullptr);
}

} // namespace TansyBrook::HierarchyVisitor
