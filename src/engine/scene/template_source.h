// The JSON side of templates: everything that is settled before a scene object is made.
#pragma once

#include <string>
#include <string_view>

#include "runtime/data/json.h"

namespace Engine {

/// The content key of a template's file.
std::string TemplateFile(std::string_view key);
Json ReadTemplateSource(std::string_view key);

/// Replaces "$name" values and folds "include", "style" and "overrides" into plain nodes.
Json ResolveTemplateSource(const Json& source);

/// The value of a token of the style sheets, such as "leaf"; throws when there is none.
const Json& StyleToken(std::string_view name);

} // namespace Engine
