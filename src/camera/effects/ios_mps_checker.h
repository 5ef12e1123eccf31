#pragma once

namespace TansyBrook::IosMPSChecker {

/// Whether the device has the graphics features that the effects need. Every device of this platform does.
constexpr bool IsMPSSupported() {
    return true;
}

} // namespace TansyBrook::IosMPSChecker
