#pragma once

#include <string_view>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Changes members of a tree of definitions by their dotted paths.
class GameDefPatcher {
public:
    explicit GameDefPatcher(Ref<Object> root) : _root(std::move(root)) {}

    /// Replaces the member at a path such as "Boosters.0.Radius". List indexes and map keys may stand anywhere but
    /// last. Throws, changing nothing, when the path leads nowhere or the JSON does not fit the member.
    void OverrideValue(std::string_view path, std::string_view json) const;

private:
    Ref<Object> _root;
};

} // namespace TansyBrook
