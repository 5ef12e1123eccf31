#pragma once

#include <string>

namespace TansyBrook {
namespace MacroExecutor {

/// Fills a line of dialogue in: "$catname" and "$dogname" become the pets' names, and then the name of each timeline
/// variable becomes its value.
std::string Execute(std::string message);

} // namespace MacroExecutor
} // namespace TansyBrook
