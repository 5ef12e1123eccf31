#pragma once

#include <span>

#include "engine/ui/events/event_data.h"
#include "runtime/objects/event.h"

namespace TansyBrook {

/// Travels with every paint operation and its events, so that listeners can tell the finger from a booster.
struct PaintContext {
    enum class SourceType : uint8_t {
        None = 0,
        Cheat = 1,
        Test = 2,
        Recorder = 3,
        PixelPointTool = 10,
        UserInput = PixelPointTool,
        SimplePixelBombTool = 11,
        PixelBucketTool = 12,
        PixelBrushTool = 13,
        PixelBombTool = 14,
        TargetRocketBooster = 15,
        CatTool = 16,
        DogTool = 17,
    };

    SourceType Source = SourceType::None;
};

/// What came of painting a batch.
struct PaintingAttemptResult {
    bool IsPainted() const { return NumPainted > 0; }
    bool IsMispainted() const { return NumMispainted > 0; }
    bool IsStateChanged() const { return IsPainted() || IsMispainted(); }

    int NumPainted = 0;
    int NumMispainted = 0;
};

/// A tool's answer to a paint event. Every subscriber is called whatever the others answer.
enum class PaintEventResult { Continue, Break };

/// A tap or a drag step on the picture: the ids of the cells under the pointer (one or none), and the pointer's event,
/// whose current raycast holds the world point.
using PaintEventHandler = Event<std::span<const int>, const Ref<PointerEventData>&>;

} // namespace TansyBrook
