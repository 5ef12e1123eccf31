#pragma once

#include <string>

namespace TansyBrook::DeviceUtils {

/// 32 hexadecimal digits that stay the same on one machine, and mean nothing to other programs.
std::string GetUniqueIdentefier();

} // namespace TansyBrook::DeviceUtils
