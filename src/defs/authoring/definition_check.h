#pragma once

#include <string>
#include <vector>

namespace TansyBrook {

/// Reads the running game's definition files and checks the texts in them that name something: text keys, assets and
/// ids. Each fault begins with the member's path.
std::vector<std::string> CheckDefinitions();

} // namespace TansyBrook
