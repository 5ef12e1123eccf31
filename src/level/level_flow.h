/*
 * Lets the painting reach the level's commands through ILevelFlow alone, so that it needs to know
 * neither the commands nor the executor that runs them.
 */
#pragma once

#include "painting/gameplay/level_flow.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CommandExecutor;

/// Runs the level's commands for the painting.
class LevelFlow final : public ILevelFlow {
public:
    Task<GameRetryResult> OfferRetry(Ref<LevelData> level) override;
    Task<bool> OfferRestart(Ref<LevelData> level, Weak<IImagePlacement> imagePlacement) override;
    void Reload(Ref<RuntimeCoreDef> runtimeCoreDef) override;
    void Abort() override;

private:
    Inject<CommandExecutor> _commands;
};

} // namespace TansyBrook
