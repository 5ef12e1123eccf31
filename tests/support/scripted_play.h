#pragma once

#include <functional>
#include <string>

#include "engine/game.h"
#include "runtime/data/json.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// Plays a script of docs/driving.md on a fresh data folder, for what no tap can bring about: `onMainScreen` is called
/// at each start once the main screen is up. It sees tests/content, and may include the scenarios. A line
/// `shot NAME` saves a screenshot only when TANSYBROOK_SHOTS names a folder.
void PlayScript(const std::string& script, std::function<void()> onMainScreen, Json config = Json::Object());

/// Starts the game with these options, plays the script and quits, so that a test can come back to a data folder.
void PlayScript(const std::string& script, GameOptions options);

/// Plays the game's own content, but for its lessons, as the scenarios do that are not about them
/// (tests/scenarios/overlays/no_lessons); an overlay the options name already comes first.
void LeaveOutLessons(GameOptions& options);

/// Boots a new player through the prologue, starts the game again, and calls `look` on the main screen of that second
/// start, `waitSeconds` after the loading screen has gone, when no cutscene plays over the cottage.
void LookOnSecondStart(std::function<void()> look, double waitSeconds = 1);

} // namespace TansyBrook
