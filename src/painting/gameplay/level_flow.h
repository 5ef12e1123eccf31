#pragma once

#include "painting/gameplay/game_retry_result.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class IImagePlacement;
class LevelData;
struct RuntimeCoreDef;

/// The way out of a picture, which the level flow around the painting provides and binds.
class ILevelFlow : public virtual Object {
public:
    /// Shows the retry window of a failed picture until the player gives up or goes on.
    virtual Task<GameRetryResult> OfferRetry(Ref<LevelData> level) = 0;
    /// Asks whether to paint a picture that was given up again from the start.
    virtual Task<bool> OfferRestart(Ref<LevelData> level, Weak<IImagePlacement> imagePlacement) = 0;
    /// Opens the running picture afresh.
    virtual void Reload(Ref<RuntimeCoreDef> runtimeCoreDef) = 0;
    /// Puts the running picture aside, with its progress, and returns to the meta game.
    virtual void Abort() = 0;
};

} // namespace TansyBrook
