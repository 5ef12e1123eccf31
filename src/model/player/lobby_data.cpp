/*
 * Copies the lobby's state to and from its save record, and describes both to the runtime. The
 * three numbers live in properties and go through their accessors, while the two level ids are
 * plain private strings.
 */
#include "model/player/lobby_data.h"

#include "runtime/describe.h"

namespace TansyBrook {

DESCRIBE(LobbySave) {
    FIELD(LastPlayingTime);
    FIELD(NumPlayingAttempts);
    FIELD(LastPlayedLevelId);
    FIELD(LastCompletedLevelId);
    FIELD(LastCompletedLevelIdx);
}

DESCRIBE(LobbyData, Context) {
    PROPERTY(LastCompletedLevelIdxProperty);
    PROPERTY(LastPlayingTimeProperty);
    PROPERTY(NumPlayingAttemptsProperty);
}

LobbySave LobbyData::Save() const {
    // Filled by position, so the order must follow the fields of LobbySave.
    return {LastPlayingTime(), NumPlayingAttempts(), _lastPlayedLevelId, _lastCompletedLevelId,
            LastCompletedLevelIdx()};
}

void LobbyData::Restore(const LobbySave& save) {
    SetLastPlayingTime(save.LastPlayingTime);
    SetNumPlayingAttempts(save.NumPlayingAttempts);
    _lastPlayedLevelId = save.LastPlayedLevelId;
    _lastCompletedLevelId = save.LastCompletedLevelId;
    SetLastCompletedLevelIdx(save.LastCompletedLevelIdx);
}

} // namespace TansyBrook
