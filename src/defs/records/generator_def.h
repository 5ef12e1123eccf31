#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// How a resource refills with time: `Amount` every `Period` seconds of the game clock.
struct GeneratorDef : virtual Object {
    int Period = 0;
    int Amount = 0;
    /// In seconds.
    int MaxPauseDuration = 0;
};

} // namespace TansyBrook
