/*
 * Moves the lobby's live state into a plain record for saving and back. The two pictures sit in
 * variable contexts and travel by id, so Restore looks each one up again through the injected
 * levels, while the numbers are copied as they are.
 */
#include "catalogue/pictures/lobby_data.h"

#include "catalogue/pictures/levels_data.h"
#include "runtime/types/describe.h"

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
    PROPERTY(CurrentLevelVariableContext);
    PROPERTY(LastCompletedLevelVariableContext);
}

Ref<LevelData> LobbyData::LastPlayedLevel() const {
    return CurrentLevelVariableContext->Value();
}

Ref<LevelData> LobbyData::LastCompletedLevel() const {
    return LastCompletedLevelVariableContext->Value();
}

LobbySave LobbyData::Save() const {
    // Without a picture the id is empty, as in a default LobbySave.
    const auto idOf = [](const Ref<LevelData>& level) { return level ? level->Def->Id : std::string(); };
    // Follows the field order of LobbySave; two swapped numbers or ids would still compile.
    return {LastPlayingTime(), NumPlayingAttempts(), idOf(LastPlayedLevel()), idOf(LastCompletedLevel()),
            LastCompletedLevelIdx()};
}

void LobbyData::Restore(const LobbySave& save) {
    SetLastPlayingTime(save.LastPlayingTime);
    SetNumPlayingAttempts(save.NumPlayingAttempts);
    SetLastPlayedLevel(_levels->GetLevel(save.LastPlayedLevelId));
    SetLastCompletedLevel(_levels->GetLevel(save.LastCompletedLevelId));
    SetLastCompletedLevelIdx(save.LastCompletedLevelIdx);
}

} // namespace TansyBrook
