#pragma once

#include <string>

#include "binding/context.h"
#include "core/version.h"

namespace TansyBrook {

/// What is saved of the player's profile. Times are UTC Unix seconds of the game clock, and 0 until they happen.
struct PlayerSave {
    int GdprAcceptingTime = 0;
    int FirstLaunchUtcTime = 0;
    Version FirstLaunchVersion;
    Version LastLaunchVersion;
    /// Seconds played in all sessions.
    int TotalGameDuration = 0;
    std::string Name;
};

/// The player's profile: the saved fields, and those below that last for one run. PlayerController keeps the times.
class PlayerData : public Context, public PlayerSave {
public:
    PlayerSave Save() const { return *this; }
    void Restore(const PlayerSave& save) { static_cast<PlayerSave&>(*this) = save; }

    std::string AdvertisingId;
    int StartSessionTime = 0;
    bool IsInSession = false;
    /// When the total was last brought up to date in this session; 0 when not yet.
    int LastTotalGameDurationUpdateTime = 0;
};

} // namespace TansyBrook
