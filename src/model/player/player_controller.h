#pragma once

#include <string>
#include <string_view>

#include "runtime/types/inject.h"

namespace TansyBrook {

class ITimeProvider;
class PlayerData;

/// Keeps the player's name and play time. A session lasts while the game is in the foreground.
class PlayerController : public virtual Object {
public:
    /// Notes the running version as the first, unless there is one already.
    void Initialize();

    bool HasName() const { return !GetName().empty(); }
    const std::string& GetName() const;
    /// Trims the name; throws when nothing is left.
    void SetName(std::string_view name);

    void StartSession();
    void EndSession();
    void UpdateTotalGameDuration();
    /// Counts the session's time so far into the total, so that a save made now holds it.
    void CountSessionTime();
    /// In seconds; 0 between sessions.
    int GetSessionDuration() const;
    int GetTotalGameDuration();

private:
    Inject<PlayerData> _player;
    Inject<ITimeProvider> _time;
};

} // namespace TansyBrook
