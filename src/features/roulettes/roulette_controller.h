#pragma once

#include "defs/painting/painting_buff_type.h"
#include "defs/records/reward_def.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IAdsController;
class IGameStateController;
class RewardsController;
class RouletteCollectionData;
class RouletteData;

/// Spins one roulette for one use, such as one wheel window: it decides the winning sector and applies its rewards.
class RouletteController final : public virtual Object {
public:
    explicit RouletteController(Ref<RouletteData> data) : Data(std::move(data)) {}

    /// A result that the testers force: while it is not Unknown, the last sector that gives this buff wins.
    static PaintingBuffType ForcedResult();
    static void SetForcedResult(PaintingBuffType buff);

    bool IsAdWatchRequired() const;
    /// True without a placement; asks without counting an offer.
    bool IsAdAvailable();
    /// True, with no ad shown, when there is no placement or no ad for it; otherwise whether the ad was watched.
    Task<bool> ShowAd();
    bool IsAdWatched() const { return _isAdWatched; }
    /// Counts an attempt. The first on a save wins the definition's first sector when it names one; later ones draw
    /// by the sectors' weights. A second call returns the same sector, unless a result is forced.
    int RandomizeSectorIndex();
    int RandomizeWinnerSector() { return RandomizeSectorIndex(); }
    /// Applies the winning sector's rewards, to the target when there is one, and saves. Throws std::out_of_range
    /// when no sector has won.
    RewardList ApplyReward(const Ref<Object>& target);

    const Ref<RouletteData> Data;

private:
    Inject<IAdsController> _ads;
    Inject<RewardsController> _rewards;
    Inject<IGameStateController> _state;
    int _chosenIndex = -1;
    bool _isAdWatched = false;
};

class IRouletteControllerProvider : public virtual Object {
public:
    /// A new controller of the roulette; none for an unknown id.
    virtual Ref<RouletteController> TryGetController(const std::string& rouletteId) = 0;
};

class RouletteControllerProvider final : public IRouletteControllerProvider {
public:
    Ref<RouletteController> TryGetController(const std::string& rouletteId) override;

private:
    Inject<Container> _container;
    Inject<RouletteCollectionData> _roulettes;
};

} // namespace TansyBrook
