#pragma once

#include <string>

namespace TansyBrook {

/// The store that a build is made for.
enum class Platform { Ios, Android, Amazon };

namespace PlatformUtils {

constexpr Platform GetPlatform() {
    return Platform::Android;
}

} // namespace PlatformUtils

namespace DeviceUtils {

/// 32 hexadecimal digits that stay the same on one machine, and mean nothing to other programs.
std::string GetUniqueIdentefier();

} // namespace DeviceUtils
} // namespace TansyBrook
