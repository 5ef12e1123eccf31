#pragma once

#include <string>

#include "runtime/values/ordered_map.h"

namespace TansyBrook {

/// Texts that cutscenes put into their dialogue by name. They last for one run.
namespace TimelineVariables {

void SetVariable(const std::string& name, std::string value);
/// Empty for an unknown name.
std::string GetVariable(const std::string& name);
const Engine::OrderedMap<std::string, std::string>& Variables();

} // namespace TimelineVariables
} // namespace TansyBrook
