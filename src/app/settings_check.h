#pragma once

#include "runtime/data/json.h"

namespace TansyBrook {

/// Reads every setting of the configuration file once, before the game binds its services, so that one of the wrong
/// kind, or a time-out that means nothing, stops the start with an error that names it ("Store.Service: ..."), rather
/// than failing, or quietly falling back, wherever it is first used. The leaderboard's and the local server's own
/// settings are refused by those that read them, as the start binds them.
void CheckSettings(const Engine::Json& config);

} // namespace TansyBrook
