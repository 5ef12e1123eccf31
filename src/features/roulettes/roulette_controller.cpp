/*
 * Decides which sector of a roulette wins and gives out its rewards. RandomizeSectorIndex must run
 * before ApplyReward, because the chosen index is kept in the controller between the two calls.
 * The attempt count lives in the roulette's data instead, and so does not start again with each
 * new controller. A forced result is shared by the controllers of a game and overrides the draw.
 */
#include "features/roulettes/roulette_controller.h"

#include <algorithm>

#include "core/random/random_utils.h"
#include "features/roulettes/painting_buff_reward.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/rewards_controller.h"
#include "model/roulettes/roulette_data.h"
#include "monetisation/ads/ads_controller.h"
#include "persistence/game_state_controller.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/container.h"
#include "runtime/types/registry.h"

namespace TansyBrook {
namespace {

// Kept outside the controllers, which are made anew for each use, so that a forced result outlives
// them.
struct ForcedRouletteResult {
    PaintingBuffType Buff = PaintingBuffType::Unknown;
};

bool GivesBuff(const RouletteSectorDef& sector, PaintingBuffType buff) {
    return std::ranges::any_of(sector.Rewards, [buff](const Ref<RewardDef>& reward) {
        const auto given = reward.As<PaintingBuffRewardDef>();
        return given && given->Buff == buff;
    });
}

} // namespace

PaintingBuffType RouletteController::ForcedResult() {
    return GameLocal<ForcedRouletteResult>().Buff;
}

void RouletteController::SetForcedResult(PaintingBuffType buff) {
    GameLocal<ForcedRouletteResult>().Buff = buff;
}

bool RouletteController::IsAdWatchRequired() const {
    return !Data->Def.AdPlacementId.empty();
}

bool RouletteController::IsAdAvailable() {
    return !IsAdWatchRequired() || _ads->IsAdAvailable(Data->Def.AdPlacementId, false);
}

Task<bool> RouletteController::ShowAd() {
    // A missing ad counts as watched, so a player is not kept from spinning when none can be
    // loaded.
    if (!IsAdWatchRequired() || !IsAdAvailable()) {
        _isAdWatched = true;
        co_return true;
    }
    const std::optional<AdOutcome> ad = co_await _ads->ShowAdAsync(Data->Def.AdPlacementId, false);
    // No outcome and an ad left early are treated alike: the flag stays as it was and the caller
    // gets false.
    if (!ad || !ad->IsViewed())
        co_return false;
    _isAdWatched = true;
    co_return true;
}

int RouletteController::RandomizeSectorIndex() {
    const RouletteDef& def = Data->Def;
    if (const PaintingBuffType forced = ForcedResult(); forced != PaintingBuffType::Unknown) {
        // Forgetting the earlier choice lets the force take effect after a draw. If no sector
        // gives the buff, the index stays -1 and the normal draw below decides.
        _chosenIndex = -1;
        for (int index = 0; std::cmp_less(index, def.Sectors.size()); ++index) {
            if (GivesBuff(def.Sectors[index], forced))
                _chosenIndex = index;
        }
    }
    // With FirstSectorIdx 2, an attempt count of 0 gives sector 2 and a count of 1 draws by
    // weight; with FirstSectorIdx -1 even the first attempt draws by weight.
    if (_chosenIndex == -1) {
        _chosenIndex = Data->AttemptsCount == 0 && def.FirstSectorIdx >= 0
                           ? def.FirstSectorIdx
                           : WeightedRandomUtils::GetWeightedRandomIndex(
                                 def.Sectors.size(), [&](int index) { return def.Sectors[index].GetWeight(); });
    }
    // Counted after the choice, since a count raised earlier would never be 0 above and the first
    // sector would never be used.
    ++Data->AttemptsCount;
    return _chosenIndex;
}

RewardList RouletteController::ApplyReward(const Ref<Object>& target) {
    const RouletteDef& def = Data->Def;
    // Catches both a call before any draw, when the index is -1, and a FirstSectorIdx beyond the
    // sectors, such as 8 on a wheel of 8.
    if (_chosenIndex < 0 || std::cmp_greater_equal(_chosenIndex, def.Sectors.size()))
        throw std::out_of_range("The roulette " + def.Id + " has no sector " + std::to_string(_chosenIndex) +
                                " to give");
    RewardList rewards = def.Sectors[_chosenIndex].Rewards;
    const AdditionalOperationInfo info(EnumName(ResourceChangeReason::Roulette), def.Id);
    if (target)
        _rewards->ApplyTo(target, rewards, info);
    else
        _rewards->Apply(rewards, info);
    // The save follows the rewards, so that it is made with them already applied.
    _state->Save(true, "ApplyRouletteReward_" + def.Id);
    return rewards;
}

Ref<RouletteController> RouletteControllerProvider::TryGetController(const std::string& rouletteId) {
    const Ref<RouletteData> data = _roulettes->TryFind(rouletteId);
    return data ? _container->Create<RouletteController>(data) : nullptr;
}

} // namespace TansyBrook
