#pragma once

#include <cstdint>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// What happened since the game was started. It is never saved.
struct SessionStats : virtual Object {
    uint16_t CompletedLevelsCount = 0;
    /// Whether the cheats window has been opened.
    bool CheatsUsed = false;
};

} // namespace TansyBrook
