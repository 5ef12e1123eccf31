#pragma once

#include <string>

namespace Engine {

/// Hands a web address to the player's browser, and returns at once. A run without a window only logs it. Anything
/// but an http or https address is refused with an error.
void OpenInBrowser(const std::string& url);

} // namespace Engine
