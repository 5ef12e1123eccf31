// Changing a picture of an album for a free one of about the same size.
#include "analytics/analytics_service.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/pictures/lobby_data.h"
#include "catalogue/pictures/picture_events.h"
#include "defs/catalogue/levels_collection_def.h"
#include "model/resources/resource_change_reason.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"

namespace TansyBrook {
namespace {

// A chain is matched by its last picture alone, the one its place holds now. A picture further
// back in a chain has been changed away and does not match.
auto FindChainEndingIn(auto& chains, const Ref<LevelData>& level) {
    return std::ranges::find_if(chains, [&](const RolledLevelsChain& chain) {
        return !chain.RolledLevels.empty() && chain.RolledLevels.back() == level;
    });
}

} // namespace

bool RollLevelData::RollForGold() const {
    // A blank placement marks a roll for gold. Any other text marks one for an ad.
    return IsBlank(AdPlacementId);
}

bool LevelsCollectionSetData::IsLevelAvailableToRollFrom(const Ref<LevelData>& level) const {
    // The null test comes first because RollLevels may be absent. TryFindLevelToRollTo and
    // GetRollLevelPrice read it without a test, so they need this check to have passed.
    return Def->RollLevels && RestrictionDefUtils::IsPasses(Def->RollLevels->Restrictions) &&
           !std::ranges::count(CompletedLevels->Items(), level);
}

LevelList LevelsCollectionSetData::RollHistoryOf(const Ref<LevelData>& level) const {
    const auto chain = FindChainEndingIn(_rollChains, level);
    // Without a chain the answer is the picture itself, so the list is never empty: front() has an
    // element and the count of earlier rolls is 0.
    return chain != _rollChains.end() ? chain->RolledLevels : LevelList{level};
}

Ref<LevelData> LevelsCollectionSetData::TryFindLevelToRollTo(const Ref<LevelData>& level,
                                                             const LevelList& freeLevels) const {
    // Measuring from the first picture of the place keeps repeated rolls from drifting in size. If
    // 100 segments became 120, the next search still compares with 100.
    const int size = RollHistoryOf(level).front()->Def->SegmentsCount;
    const int uniqueCount = Def->RollLevels->UniqueRollCount;
    const auto isRecent = [&](const Ref<LevelData>& candidate) {
        return std::ranges::any_of(_rollChains, [&](const RolledLevelsChain& chain) {
            // The search runs from the newest entry, over the chains of all places in this album.
            // With a count of 2 and a chain A, B, C, both C (0) and B (1) are barred, while A (2)
            // may come back.
            const auto last = std::find(chain.RolledLevels.rbegin(), chain.RolledLevels.rend(), candidate);
            return last != chain.RolledLevels.rend() && last - chain.RolledLevels.rbegin() < uniqueCount;
        });
    };

    Ref<LevelData> nearest;
    int limit = Def->RollLevels->MaxPixelDifference;
    for (const Ref<LevelData>& candidate : freeLevels) {
        if (const int distance = std::abs(size - candidate->Def->SegmentsCount);
            distance <= limit && !isRecent(candidate)) {
            nearest = candidate;
            // A later candidate must now be strictly nearer, so the first of two equals wins. For
            // size 100, a candidate of 130 lowers the limit to 29, 70 is then refused, and 110
            // lowers it to 9.
            limit = distance - 1;
        }
    }
    return nearest;
}

int LevelsCollectionSetData::GetRollLevelPrice(const Ref<LevelData>& level) const {
    const int earlierRolls = static_cast<int>(RollHistoryOf(level).size()) - 1;
    // With a first cost of 100 and an additional cost of 50, a chain of three pictures means two
    // earlier rolls and a price of 200.
    return Def->RollLevels->FirstRollGoldCost.Get() + Def->RollLevels->AdditionalRollGoldCost.Get() * earlierRolls;
}

void LevelsCollectionSetData::UpdateRollChains(const RollLevelData& roll) {
    // A first roll stores both pictures, since the old one stays the measure of size for later
    // rolls.
    if (const auto chain = FindChainEndingIn(_rollChains, roll.FromLevel); chain != _rollChains.end())
        chain->RolledLevels.push_back(roll.ToLevel);
    else
        _rollChains.push_back({{roll.FromLevel, roll.ToLevel}});
}

std::optional<RollLevelData> LevelsCollectionController::FindRollLevel(const Ref<LevelData>& level) const {
    const Ref<LevelsCollectionSetData> collection = GetCollectionData(level);
    if (level->IsPremium || !collection || !collection->IsLevelAvailableToRollFrom(level))
        return std::nullopt;
    const Ref<LevelData> target = collection->TryFindLevelToRollTo(level, GetAllNotCollectedLevels({}));
    if (!target)
        return std::nullopt;
    return RollLevelData{level, target, collection, collection->GetRollLevelPrice(level),
                         collection->Def->RollLevels->AdPlacementId};
}

void LevelsCollectionController::RollLevel(const RollLevelData& roll) {
    const std::string reason = ResourceChangeReasons::ChangePicture;
    AddLevel(roll.ToLevel, roll.CollectionSet, {reason, reason});
    SendPicturesReceivedEvent(*_analytics, {roll.ToLevel}, {reason, {}});
    // The buffs are copied before FromLevel is reset in the last step.
    roll.ToLevel->CopyBuffsFrom(*roll.FromLevel);
    roll.CollectionSet->CurrentLevels->Remove(roll.FromLevel);
    roll.CollectionSet->UpdateRollChains(roll);
    if (_lobby->LastPlayedLevel() == roll.FromLevel)
        _lobby->SetLastPlayedLevel(nullptr);
    roll.FromLevel->Reset(true, true);
}

} // namespace TansyBrook
