/*
 * Turns each request of the painting into a level command and hands it to the executor. The two
 * offers return the command's task, so the painting can await the player's answer; Reload and
 * Abort return nothing to wait on.
 */
#include "level/level_flow.h"

#include "core/commands/command_executor.h"
#include "level/level_commands.h"
#include "level/retry/retry_commands.h"

namespace TansyBrook {

Task<GameRetryResult> LevelFlow::OfferRetry(Ref<LevelData> level) {
    return _commands->ExecuteAsync<ShowGameRetryWindowCommand>(std::move(level));
}

Task<bool> LevelFlow::OfferRestart(Ref<LevelData> level, Weak<IImagePlacement> imagePlacement) {
    return _commands->ExecuteAsync<ShowGameRestartWindowCommand>(std::move(level), std::move(imagePlacement));
}

void LevelFlow::Reload(Ref<RuntimeCoreDef> runtimeCoreDef) {
    _commands->Execute<ReloadGameCommand>(std::move(runtimeCoreDef));
}

void LevelFlow::Abort() {
    _commands->Execute<AbortGameCommand>();
}

} // namespace TansyBrook
