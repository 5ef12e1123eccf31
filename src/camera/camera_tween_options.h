#pragma once

#include <optional>

#include "engine/animation/ease.h"
#include "runtime/objects/event.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// How a scripted move of the picture's camera goes.
struct CoreCameraTweenOptions {
    /// Called once when the move ends, also when it has nowhere to go or is cancelled.
    Callback<void()> OnComplete;
    Ease MoveEase = Ease::OutQuad;
    Ease ScaleEase = Ease::OutQuad;
    /// Read only by the moves that would otherwise work out their own duration.
    std::optional<float> Duration;
};

} // namespace TansyBrook
