/*
 * Reads the depth prefix of a path and works out which master path goes in front of it. PrefixesAt
 * walks from a node to the root and counts data contexts as it goes, so its list is indexed by the
 * same depth that GetPathDepth returns.
 */
#include "binding/scene/binding_path.h"

#include "binding/scene/data_context.h"
#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

int GetPathDepth(std::string_view path) {
    if (!path.starts_with('#'))
        return 0;
    // "#2.Title" leaves "2" and "##.Title" leaves "#".
    const std::string_view prefix = path.substr(0, path.find('.')).substr(1);
    const std::optional<int> depth = prefix == "#" ? MaxPathDepth : TryParse<int>(prefix);
    if (!depth)
        Log::Warning("Failed to get binding context depth for: " + std::string(path));
    return depth.value_or(0);
}

std::string_view GetCleanPath(std::string_view path) {
    const size_t dot = path.find('.');
    return path.starts_with('#') && dot != std::string_view::npos ? path.substr(dot + 1) : path;
}

DESCRIBE(MasterPath, Component) {
    FIELD(Path);
    FIELD(IsRelative);
}

std::string MasterPath::GetFullPath() const {
    // The search starts at the parent, as from this node it would find this component again and
    // never end.
    const Ref<MasterPath> outer = Node()->Parent() ? Node()->Parent()->GetComponentInParent<MasterPath>() : nullptr;
    const std::string prefix = outer ? outer->GetFullPath() : "";
    return prefix.empty() ? Path : prefix + "." + Path;
}

std::vector<std::string> MasterPath::PrefixesAt(const Ref<SceneObject>& node) {
    std::vector<std::string> prefixes;
    size_t depth = 0;
    for (Ref<SceneObject> current = node; current; current = current->Parent()) {
        // Counted before the master path on the same node is read, so that one applies to paths
        // that skip this context.
        if (current->GetComponent<DataContext>())
            ++depth;
        const Ref<MasterPath> master = current->GetComponent<MasterPath>();
        if (!master)
            continue;
        // Of two at one depth the inner holds, since its full path includes the outer.
        if (prefixes.size() <= depth) {
            // Fills the depths in between: a first master path met at depth 2 gives {"", "", its
            // full path}.
            prefixes.resize(depth, prefixes.empty() ? "" : prefixes.back());
            prefixes.push_back(master->GetFullPath());
        }
        // The list ends here, and a depth past its end gets no prefix.
        if (master->IsRelative)
            break;
    }
    return prefixes;
}

} // namespace TansyBrook
