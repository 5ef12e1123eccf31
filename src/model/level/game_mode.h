#pragma once

#include <string>
#include <vector>

#include "model/level/progress_state_type.h"
#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class LevelData;
class RewardDef;

enum class GameCheckResult { Success };

struct StartGameResult {
    Ref<LevelData> Level;
    /// As it was before the start.
    ProgressStateType ProgressState = ProgressStateType::New;
};

struct EndGameResult : virtual Object {
    bool IsCompleted = false;
    bool IsFailed = false;
    /// Whether the progress file is written when the game is unloaded.
    bool SaveResults = false;
    /// Already paid.
    std::vector<Ref<RewardDef>> Rewards;
    int BaseGoldAmount = 0;
};

/// The rules of one sitting at a picture: whether it may start, and what its end pays.
class IGameMode : public virtual Object {
public:
    /// The title of the start window.
    virtual std::string GetName() const = 0;
    virtual bool NeedToShowAd() const = 0;
    virtual void ChangeLevel(Ref<LevelData> level) = 0;
    virtual GameCheckResult Check() const = 0;
    virtual StartGameResult StartGame() = 0;
    virtual Ref<EndGameResult> EndGame(bool isCompleted, bool isFailed) = 0;
};

} // namespace TansyBrook
