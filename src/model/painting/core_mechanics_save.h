#pragma once

#include <optional>
#include <string>

namespace TansyBrook {

/// How the heat meter has adapted its difficulty to the player.
struct HeatProgressSave {
    /// Into the mechanic's configs.
    int DifficultyIndex = 0;
    /// Empty for a player who has never played with the meter.
    std::string DifficultyId;
    /// The interval that caused the last change.
    std::string ConditionId;
    int ChangeCount = 0;
    /// The pictures that ended, either way, with the meter on.
    int ChangeCountAttempt = 0;
    // Changes that were refused as abuse: ever, and since the last change.
    int AbuseCountTotal = 0;
    int AbuseCountConfig = 0;
    /// Seconds of painting since the last change.
    float TimeTillChange = 0;
};

struct CoreMechanicsSave {
    std::optional<TansyBrook::HeatProgressSave> HeatProgressSave;
};

} // namespace TansyBrook
