/*
 * Follows each override's path down the parsed JSON and replaces the node found there.
 */
#include "defs/authoring/variable_config_patcher.h"

#include "core/logging/log.h"
#include "runtime/text/text.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

Json* Child(Json& parent, const std::string& step) {
    if (!parent.IsArray())
        return parent.Find(step);
    const int index = TryParse<int>(step).value_or(-1);
    // A step that is no number became -1 and fails here like an index past the end.
    return index >= 0 && index < std::ssize(parent.AsArray()) ? &parent.AsArray()[index] : nullptr;
}

Json& At(Json& root, const std::string& path) {
    Json* node = &root;
    // A member whose own name holds an underscore cannot be reached, as the name is split too.
    for (const std::string& step : Split(path, '_')) {
        node = Child(*node, step);
        if (!node)
            throw JsonError(fmt::format("Invalid property name {} in path {}", step, path));
    }
    return *node;
}

} // namespace

Json& VariableConfigPatcher::Patch(Json& root) const {
    for (const auto& [path, text] : _overrides) {
        // Parsed outside the guard, so a malformed value ends the patching with the earlier
        // overrides already in place.
        const Json value = Json::Parse(text);
        if (Log::Guard([&] { At(root, path) = value; }))
            Log::Trace(fmt::format("Override variable {} = {}", path, text));
    }
    return root;
}

} // namespace TansyBrook
