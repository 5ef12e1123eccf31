#pragma once

#include <string>

namespace Engine {

/// Hands a web address to the player's browser, and returns at once: true when a browser was asked to open it. A run
/// without a window only logs it, and so does a desktop without a program that opens addresses. Anything but an http
/// or https address is refused with an error.
bool OpenInBrowser(const std::string& url);

} // namespace Engine
