#pragma once

#include "runtime/data/json.h"
#include "runtime/types/type_id.h"

namespace TansyBrook {

/// Replaces values in a parsed definition file, before it is read. It never adds a member or an element.
class VariableConfigPatcher {
public:
    /// Each is a path whose steps are joined by "_", such as "Placements_0_Limit", and the new value as JSON text.
    using Overrides = std::vector<std::pair<std::string, std::string>>;

    explicit VariableConfigPatcher(Overrides overrides) : _overrides(std::move(overrides)) {}

    /// A path that leads nowhere is logged and skipped; a malformed value throws.
    Json& Patch(Json& root) const;

private:
    Overrides _overrides;
};

} // namespace TansyBrook
