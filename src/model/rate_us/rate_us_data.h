#pragma once

#include <optional>
#include <string>

#include "runtime/types/inject.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

class GameDef;
struct RateUsDef;

struct RateUsSave {
    /// Unix seconds, saturated: a player never asked has INT_MIN.
    int LastRequestUnixTime = 0;
    int RequestsCount = 0;
    bool IsRated = false;
    bool IsSupportRequested = false;
    std::optional<std::string> LastRequestAppVersion;
    std::optional<std::string> LastCompletedQuest;
};

/// How often the player was asked to rate the game, and what the player chose the last time.
class RateUsData final : public virtual Object {
public:
    const RateUsDef& Def() const;
    /// Whether the definitions let the prompt show now.
    bool CheckRateRequestNeeded() const;

    /// The prompt was made: counted whatever the player then presses.
    void HandleWindowRequested(DateTime now, std::optional<std::string> lastCompletedQuest);
    void HandleAppRated();
    void HandleSupportRequested();
    void Reset();

    RateUsSave Save() const;
    void Restore(const RateUsSave& save);
    /// For the log.
    std::string ToString() const;

    /// The first moment of the year 1 while never asked.
    DateTime LastRequestTime;
    int RequestsCount = 0;
    bool IsRated = false;
    bool IsSupportRequested = false;
    std::optional<std::string> LastRequestAppVersion;
    std::optional<std::string> LastCompletedQuest;

private:
    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook
