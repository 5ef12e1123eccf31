#pragma once

#include <cstdint>

namespace TansyBrook {

/// The side of the screen, or of a character, on which a line or a bust appears.
enum class SpeakerPosition : uint8_t { None = 0, Left = 1, Right = 2 };

} // namespace TansyBrook
