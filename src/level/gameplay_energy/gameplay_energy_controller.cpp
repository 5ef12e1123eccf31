/*
 * Picks the picture that the roulette offers, by weighted rarity, and surrounds it with random
 * others to make the strip. GetLevelsToShow is the way in: it keeps the offer stored in
 * GameplayEnergyData while that is usable, and otherwise has Choose draw a new one from
 * Candidates. Each draw updates the roll count there, and a premium one its time, and both decide
 * through IsPremiumBarred whether a later draw may be premium. The notification task is
 * independent of this and announces when energy will be full.
 */
#include "level/gameplay_energy/gameplay_energy_controller.h"

#include <fmt/format.h>

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/collections/reward_mutator_def.h"
#include "catalogue/pictures/levels_data.h"
#include "core/logging/log.h"
#include "core/random/random_utils.h"
#include "core/time/time_provider.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/game_def.h"
#include "defs/gameplay_energy/gameplay_energy_def.h"
#include "model/gameplay_energy/gameplay_energy_data.h"
#include "model/generators/generator_controller.h"
#include "model/liveops/subscription_data.h"
#include "model/resources/resources_data.h"
#include "runtime/objects/console.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"
#include "services/localization/localization_service.h"
#include "services/notifications/notification_channels.h"

namespace TansyBrook {

Task<> GameplayEnergyController::Init() {
    // A copy, because the loop suspends after each picture and another call to GetLevelsToShow may
    // change the member meanwhile.
    const LevelList strip = GetLevelsToShow();
    for (const Ref<LevelData>& level : strip) {
        // An album has read its own pictures, and reading one again would lose its buffs.
        if (!_collections->GetCollectionData(level))
            level->RestoreFromDisk();
        co_await DelayFrames(1);
    }
}

const LevelList& GameplayEnergyController::GetLevelsToShow() {
    Ref<LevelData> offer = _levels->GetLevel(_data->CurrentLevelIdx);
    // Since it was chosen, the picture may have left the game, or have come by another way and been finished.
    if (!offer || offer->IsFinished())
        offer = Choose();
    if (!offer) {
        // Clearing the strip makes the next call that finds an offer draw all its places afresh.
        _strip.clear();
        return _strip;
    }
    if (_strip.empty()) {
        const LevelList candidates = Candidates();
        // An offer can exist without candidates, since ForceNextLevel ignores the segment limit;
        // the offer then fills all 29 places. Draws are independent, so a picture may appear more
        // than once.
        while (_strip.size() < StripLength)
            _strip.push_back(Mutated(candidates.empty() ? offer : Random::Shared().Pick(candidates)));
    }
    // Place 14 of 0 to 28, with 14 pictures on either side. A new offer replaces this place alone
    // and the rest of the strip stays.
    _strip[StripLength / 2] = Mutated(offer);
    return _strip;
}

LevelList GameplayEnergyController::Candidates() const {
    LevelList levels = _collections->GetAllNotCollectedLevels();
    const int limit = _gameDef->GameplayEnergy->MaxSegments;
    std::erase_if(levels, [limit](const Ref<LevelData>& level) {
        // The limit is inclusive: with a maximum of 12, a picture of 12 segments stays and one of
        // 13 goes.
        return level->Def->SegmentsCount > limit || level->IsFinished();
    });
    return levels;
}

Ref<LevelData> GameplayEnergyController::Choose() {
    // Done before the candidates are checked, so that when there are none the stored index is left
    // at NoLevel.
    ResetCurrentLevel();
    LevelList candidates = Candidates();
    if (candidates.empty())
        return nullptr;

    std::vector<std::string> rarities;
    // Each rarity is listed once, so its weight does not grow with its number of pictures: with
    // equal weights, 40 pictures of one rarity and 2 of another give both rarities the same
    // chance.
    for (const Ref<LevelData>& level : candidates) {
        if (!std::ranges::count(rarities, level->Def->Rarity))
            rarities.push_back(level->Def->Rarity);
    }
    const std::string rarity =
        WeightedRandomUtils::GetWeightedRandom(rarities, [&](int index) { return WeightOf(rarities[index]); });
    if (rarity == EnumName(RarityState::Premium))
        _data->LastVipTime = _time->GetUtcTime();
    Log::Trace("rarityStateName: " + rarity);

    std::erase_if(candidates, [&](const Ref<LevelData>& level) { return level->Def->Rarity != rarity; });
    const Ref<LevelData> choice = Random::Shared().Pick(candidates);
    _data->CurrentLevelIdx = choice->Idx;
    ++_data->RolledTimes;
    ++_data->ConsecutivePicturesViews;
    return choice;
}

int GameplayEnergyController::WeightOf(const std::string& rarity) const {
    for (const Ref<RarityStateDef>& state : _gameDef->GameplayEnergy->RarityStates) {
        if (EnumName(state->State) != rarity)
            continue;
        if (state->State == RarityState::Premium && IsPremiumBarred())
            return 0;
        return _subscription->HasSubscription() ? state->SubscriptionWeight : state->Weight;
    }
    // A rarity that the definitions do not list gets no weight.
    return 0;
}

bool GameplayEnergyController::IsPremiumBarred() const {
    const GameplayEnergyDef& def = *_gameDef->GameplayEnergy;
    // Any one of three conditions bars premium. Energy must cover the roll and the start of
    // painting: with prices of 10 and 20, 29 is too little and 30 will do. Enough rolls must have
    // been made, and the interval since the last premium draw must be over; it is given in
    // minutes, so 90 becomes 5400 seconds. A subscription lifts only the interval.
    return _resources->GameplayEnergy()->Amount() < def.RollPrice.Get() + def.PaintStartPrice.Get() ||
           _data->RolledTimes < def.ForcedNonPremiumCount.Get() ||
           (!_subscription->HasSubscription() &&
            _time->GetUtcTime() < _data->LastVipTime + int64_t{60} * def.VipIntervalMin.Get());
}

Ref<LevelData> GameplayEnergyController::Mutated(const Ref<LevelData>& level) {
    const Ref<LevelDataMutatorDef> mutator = _collectionsData->Def()->LevelsDataMutator;
    // The insertion succeeds only for an id not seen before, so a picture is mutated once although
    // the offer passes here on every call. Without a mutator no id is recorded, so one that
    // appears later still applies.
    if (mutator && _mutatedIds.insert(level->Def->Id).second)
        mutator->Apply(level);
    return level;
}

void GameplayEnergyController::ResetCurrentLevel() {
    _data->CurrentLevelIdx = GameplayEnergySave::NoLevel;
    _data->RouletteShown = false;
}

void GameplayEnergyController::ForceNextLevel(const std::string& levelId) {
    const Ref<LevelData> level = _levels->GetLevel(levelId);
    if (!level)
        throw std::invalid_argument(fmt::format("The roulette cannot offer the unknown picture [{}]", levelId));
    // Counts towards ForcedNonPremiumCount like a drawn picture, but leaves LastVipTime alone.
    ++_data->RolledTimes;
    _data->CurrentLevelIdx = level->Idx;
}

bool GameplayEnergyController::IsRouletteShown() const {
    return _data->RouletteShown;
}

void GameplayEnergyController::SetRouletteShown(bool isShown) {
    _data->RouletteShown = isShown;
}

bool GameplayEnergyController::HasEnoughEnergyToRoll() const {
    return _resources->GameplayEnergy()->Amount() >= _gameDef->GameplayEnergy->RollPrice.Get();
}

Task<> InitLevelsTextures::RunAsync(Any, ProgressCallback) {
    _controller->Init();
    return {};
}

void GameplayEnergyNotificationTask::CollectNotificationData(std::vector<NotificationData>& list) {
    const Ref<ResourceData> energy = _resources->GameplayEnergy();
    if (energy->IsInfinite() || energy->Amount() >= energy->Capacity())
        return;
    // The time left to full capacity is added in UTC, and the sum is then converted to the
    // device's clock.
    list.push_back({
        .NotificationIdPrefsKey = NotificationIdPrefsKey(),
        .Priority = 50,
        .Time = ToDeviceTime(_time->GetUtcTime() + _generator->CalculateTimeTo(energy->Capacity())),
        .Title = _localization->LocalizeRandomVariant("push.metaenergy.title"),
        .Text = _localization->LocalizeRandomVariant("push.metaenergy.des"),
        .ChannelId = NotificationChannelIds::Events,
        .WaitForNotificationAllowed = false,
    });
}

void InstallGameplayEnergy(Container& container) {
    container.Bind<GameplayEnergyController>().As<IRouletteState>();
}

} // namespace TansyBrook
