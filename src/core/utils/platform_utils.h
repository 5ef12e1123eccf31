#pragma once

namespace TansyBrook {

/// The store that a build is made for.
enum class Platform { Ios, Android, Amazon };

namespace PlatformUtils {

constexpr Platform GetPlatform() {
    return Platform::Android;
}

} // namespace PlatformUtils
} // namespace TansyBrook
