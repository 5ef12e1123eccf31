#pragma once

#include <string>

#include "engine/input/input.h"

namespace TansyBrook::TouchUtils {

/// One line for the log. What a mouse cannot measure reads as for a plain finger with no size or tilt.
std::string ToFullString(const Touch& touch);

} // namespace TansyBrook::TouchUtils
