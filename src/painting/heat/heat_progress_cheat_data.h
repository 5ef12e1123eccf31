#pragma once

#include <string>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// What the heat meter shows to the debug menu, and the two switches that the menu has over it.
struct HeatProgressCheatData : virtual Object {
    // The picture that is being painted; times are in seconds.
    float LastUserInput = 0;
    float LevelPaintTime = 0;
    std::string CurrentConfig;
    bool ConfigOverriden = false;
    bool LockedByBrush = false;

    // The latest decision about the difficulty.
    std::string PreviousDifficulty;
    std::string NextDifficulty;
    int LevelTransition = 0;
    float HeatMeterLevel = 0;
    float HeatMeterLevelPercent = 0;

    bool EnableAntiAbuseSystem = true;
    /// At most one decision for a picture.
    bool EnableSingleChangeConfigSystem = true;
};

} // namespace TansyBrook
