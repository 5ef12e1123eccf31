#pragma once

#include <string>

#include "binding/context.h"
#include "binding/property.h"

namespace TansyBrook {

struct LobbySave {
    int LastPlayingTime = 0;
    int NumPlayingAttempts = 0;
    std::string LastPlayedLevelId;
    std::string LastCompletedLevelId;
    int LastCompletedLevelIdx = 0;
};

/// What the player painted last, and is painting now.
class LobbyData : public Context {
public:
    /// How many pictures were complete when the last one ended; -1 before that.
    int LastCompletedLevelIdx() const { return LastCompletedLevelIdxProperty->GetValue(); }
    void SetLastCompletedLevelIdx(int index) { LastCompletedLevelIdxProperty->SetValue(index); }
    /// When the last story picture ended, in UTC Unix seconds.
    int LastPlayingTime() const { return LastPlayingTimeProperty->GetValue(); }
    void SetLastPlayingTime(int time) { LastPlayingTimeProperty->SetValue(time); }
    /// How many pictures were ever started.
    int NumPlayingAttempts() const { return NumPlayingAttemptsProperty->GetValue(); }
    void SetNumPlayingAttempts(int attempts) { NumPlayingAttemptsProperty->SetValue(attempts); }

    LobbySave Save() const;
    void Restore(const LobbySave& save);

    const Ref<Property<int>> LastCompletedLevelIdxProperty = New<Property<int>>(-1);
    const Ref<Property<int>> LastPlayingTimeProperty = New<Property<int>>();
    const Ref<Property<int>> NumPlayingAttemptsProperty = New<Property<int>>();
    // TODO(catalogue): CurrentLevelVariableContext (LastPlayedLevel), LastCompletedLevelVariableContext and
    // CurrentColoring; save the pictures' ids and resolve them in LevelsData instead of carrying the two below.

private:
    std::string _lastPlayedLevelId;
    std::string _lastCompletedLevelId;
};

} // namespace TansyBrook
