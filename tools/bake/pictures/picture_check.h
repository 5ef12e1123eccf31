#pragma once

#include <string>
#include <vector>

namespace TansyBrook {

/// Finds the faults of the running game's painting files that a player would meet: a picture without a name in the
/// text tables, and a paint that looks like an empty cell. Each fault names the picture.
std::vector<std::string> CheckPictures();

} // namespace TansyBrook
