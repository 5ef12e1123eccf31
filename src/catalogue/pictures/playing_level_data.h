#pragma once

#include "model/level/game_mode.h"

namespace TansyBrook {

/// The picture that is being played.
struct PlayingLevelData : virtual Object {
    Ref<LevelData> Level;
    Ref<IGameMode> Mode;
    /// None until the game ends.
    Ref<EndGameResult> Result;
};

} // namespace TansyBrook
