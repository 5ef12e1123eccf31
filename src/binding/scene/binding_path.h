#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace TansyBrook {

/// The depth of "##.": further out than any tree goes.
constexpr int MaxPathDepth = 100500;

/// How many data contexts a path skips: N for "#N.Title", and 0 without a prefix or, with a warning, for a faulty one.
int GetPathDepth(std::string_view path);
/// The path without its depth prefix.
std::string_view GetCleanPath(std::string_view path);

/// Puts a path in front of those of all the bindings below it.
class MasterPath final : public Component {
public:
    /// Joined to the master paths above it.
    std::string GetFullPath() const;
    /// The prefix for each depth, as seen from a node.
    static std::vector<std::string> PrefixesAt(const Ref<SceneObject>& node);

    std::string Path;
    /// Keeps the master paths above this one from applying to deeper paths.
    bool IsRelative = false;
};

} // namespace TansyBrook
