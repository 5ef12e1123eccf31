#pragma once

#include <string>

#include "binding/context.h"
#include "binding/property.h"
#include "binding/variable_context.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class LevelData;
class LevelsData;
struct PlayingLevelData;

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
    /// The picture that was started last.
    Ref<LevelData> LastPlayedLevel() const;
    void SetLastPlayedLevel(const Ref<LevelData>& level) { CurrentLevelVariableContext->SetValue(level); }
    Ref<LevelData> LastCompletedLevel() const;
    void SetLastCompletedLevel(const Ref<LevelData>& level) { LastCompletedLevelVariableContext->SetValue(level); }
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
    const Ref<VariableContext<LevelData>> CurrentLevelVariableContext = New<VariableContext<LevelData>>();
    const Ref<VariableContext<LevelData>> LastCompletedLevelVariableContext = New<VariableContext<LevelData>>();
    /// The picture that is open now; not saved.
    Ref<PlayingLevelData> CurrentColoring;

private:
    Inject<LevelsData> _levels;
};

} // namespace TansyBrook
