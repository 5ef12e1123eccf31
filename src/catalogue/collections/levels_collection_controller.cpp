/*
 * Moves pictures from the catalogue into the player's albums. The queries compare the catalogue
 * with the owned albums to find free pictures, and the adding methods pass each picture to
 * AddLevel, which refuses held ones, notes where the rest came from, runs the processors and saves
 * to disk. Add raises OnChange once for a whole batch, after the last picture.
 * FixMissingPicturesInCollection does not raise it, but returns whether anything was added.
 */
#include "catalogue/collections/levels_collection_controller.h"

#include <unordered_set>

#include "analytics/analytics_service.h"
#include "analytics/events/picture_events.h"
#include "catalogue/collections/level_picks.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/levels_data.h"
#include "core/time/time_provider.h"
#include "defs/catalogue/levels_collection_def.h"
#include "runtime/text/pattern.h"
#include "runtime/types/container.h"

namespace TansyBrook {
namespace {

// Gives an empty string when the operation has no such parameter, so a picture that was not bought
// simply gets blank product and offer ids.
std::string ParameterOf(const AdditionalOperationInfo& info, const std::string& key) {
    const auto found = std::ranges::find(info.Parameters, key, &AdditionalOperationInfo::ParamInfo::Key);
    return found == info.Parameters.end() ? "" : found->Value;
}

} // namespace

void LevelsCollectionController::Setup() {
    _processors = _container->ResolveAll<IAddedLevelProcessor>();
}

// Builds the set of owned pictures and the pattern once, then tests the whole catalogue against
// them. Pictures in albums that are not owned still count as free here, while AddLevel refuses a
// picture that is in any album.
LevelList LevelsCollectionController::GetAllNotCollectedLevels(const LevelQuery& query) const {
    const LevelList ownedLevels = _data->OwnedLevels();
    const std::unordered_set<Ref<LevelData>> owned(ownedLevels.begin(), ownedLevels.end());
    const Pattern filter(query.Filter);
    LevelList free;
    std::ranges::copy_if(_levels->Levels(), std::back_inserter(free), [&](const Ref<LevelData>& level) {
        // The size class is looked up only when the query names one, so other queries work even
        // without size definitions, where GetLevelSizeDef throws.
        return level->Def->CompareTag(query.Tag) && !owned.contains(level) &&
               (query.SizeTag.empty() || GetLevelSizeDef(level)->SizeTag == query.SizeTag) &&
               (query.Filter.empty() || filter.IsMatch(level->Def->Id));
    });
    return free;
}

// Nothing is reserved by choosing: a second call before the first result is added may return the
// same pictures.
LevelList LevelsCollectionController::GetNextRandomLevels(int count, const LevelQuery& query) const {
    return LevelPicks::Draw(GetAllNotCollectedLevels(query), count);
}

LevelList LevelsCollectionController::GetNextRandomLevelsWithMaxTotalSegmentsCount(int budget,
                                                                                   const LevelQuery& query) const {
    return LevelPicks::DrawWithinBudget(GetAllNotCollectedLevels(query), budget);
}

Ref<LevelsSizesDef> LevelsCollectionController::GetLevelSizeDef(const Ref<LevelData>& level) const {
    const std::vector<Ref<LevelsSizesDef>>& sizes = _data->Def()->SizesDefs;
    if (sizes.empty())
        throw std::out_of_range("The definitions have no size classes of pictures");
    // The classes are tried in the order of the definitions, so they must run from small to large.
    // With limits of 100, 300 and 500, a picture of 250 segments gets the second class.
    const auto fits = [&](const Ref<LevelsSizesDef>& size) { return size->MaxSegments >= level->Def->SegmentsCount; };
    // The search leaves out the last class, so a failed search ends on it and the result can be
    // dereferenced. With those limits, 900 segments give the class of 500.
    return *std::find_if(sizes.begin(), sizes.end() - 1, fits);
}

Ref<LevelsCollectionSetData> LevelsCollectionController::GetCollectionData(const std::string& id) const {
    return _data->GetCollection(id);
}

// Looks through all albums, owned or not, and at both current and completed pictures.
Ref<LevelsCollectionSetData> LevelsCollectionController::GetCollectionData(const Ref<LevelData>& level) const {
    return _data->Collections->Find([&](const auto& collection) { return collection->Contains(level); });
}

// Puts one picture at the front of the album and returns whether it did. It does not raise
// OnChange; that is left to the calling method, so that a batch is announced once. The picture is
// taken by value because a processor may replace it, and the caller's list must keep the original.
bool LevelsCollectionController::AddLevel(Ref<LevelData> level, const Ref<LevelsCollectionSetData>& collection,
                                          const AdditionalOperationInfo& info, bool report) {
    // Has to come before the reset, or giving a held picture again would wipe the player's
    // progress on it.
    if (!level || GetCollectionData(level))
        return false;
    level->Reset(true, true);
    level->NewStatusEndTime = _time->GetUtcTime() + _data->Def()->NewLevelTime;
    (collection ? collection : _data->GetDefaultCollection())->CurrentLevels->Insert(0, level);
    level->RewardContext = info.Context;
    level->ProductId = ParameterOf(info, "product_id");
    level->OfferId = ParameterOf(info, "offer_id");
    // Each processor gets the picture that the one before it left here, and the last of them
    // decides which is saved and reported.
    for (const Ref<IAddedLevelProcessor>& processor : _processors)
        processor->Process(level);
    level->SaveToDisk();
    if (report)
        _analytics->SendEvent<PictureReceivedEvent>(level->Def->Id, level->IsFinished());
    return true;
}

// Refused pictures are skipped without stopping the batch. If all are refused, listeners hear
// nothing.
void LevelsCollectionController::Add(const LevelList& levels, const Ref<LevelsCollectionSetData>& collection,
                                     const AdditionalOperationInfo& info) {
    bool added = false;
    for (const Ref<LevelData>& level : levels)
        added |= AddLevel(level, collection, info);
    if (added)
        OnChange.Raise();
}

Ref<LevelsCollectionSetData> LevelsCollectionController::AddDynamicCollectionSet(const std::string& templateId,
                                                                                 const AdditionalOperationInfo& info,
                                                                                 const LevelList& levels) {
    const Ref<LevelsCollectionSetData> collection = _data->CreateDynamicCollection(templateId);
    // Without this check an unknown template would pass a null album to Add, which would put the
    // pictures into the default one.
    if (collection) {
        collection->SetIsOwned(true);
        Add(levels, collection, info);
    }
    return collection;
}

// Works through the ids one by one and adds each picture before looking at the next. Asking for
// the same free id twice therefore gives that picture once and a random untagged one for the
// second.
LevelList LevelsCollectionController::TryAdd(const std::vector<std::string>& ids, const AdditionalOperationInfo& info,
                                             bool premium) {
    const auto isHeld = [&](const Ref<LevelData>& level) { return static_cast<bool>(GetCollectionData(level)); };
    LevelList added;
    for (const std::string& id : ids) {
        // The list holds exactly one entry here, null for an unknown id, so front() can be read
        // before any check for emptiness.
        LevelList chosen{_levels->GetLevel(id)};
        if (!chosen.front() || isHeld(chosen.front()))
            chosen = GetNextRandomLevels(1, {});
        if (chosen.empty() || isHeld(chosen.front()))
            continue;
        // Set before Add, so the mark is in place when the processors run and the picture is
        // saved.
        chosen.front()->IsPremium = premium;
        Add(chosen, nullptr, info);
        added.push_back(chosen.front());
    }
    return added;
}

LevelList LevelsCollectionController::TryAddCollectionSet(const std::string& id, const AdditionalOperationInfo& info,
                                                          bool premium) {
    const Ref<LevelsCollectionSetData> collection = GetCollectionData(id);
    if (!collection)
        return {};
    // Ownership must come before the query below. Pictures that already lie in this album then no
    // longer count as free, so they keep their premium mark and are not returned as new.
    collection->SetIsOwned(true);
    collection->SetIsViewed(false);
    const LevelList levels = GetAllNotCollectedLevels({collection->Def->InitialLevelsTag});
    for (const Ref<LevelData>& level : levels)
        level->IsPremium = premium;
    Add(levels, collection, info);
    return levels;
}

bool LevelsCollectionController::RemoveCollectionSet(const Ref<LevelsCollectionSetData>& collection) {
    if (!_data->RemoveCollection(collection))
        return false;
    OnChange.Raise();
    return true;
}

// Stops at the first owned album that has the picture among its current ones. If there is none,
// the state is unchanged and no event is sent.
void LevelsCollectionController::MoveLevelToCompletedCollection(const Ref<LevelData>& level) {
    for (const Ref<LevelsCollectionSetData>& collection : _data->Collections->Items()) {
        if (collection->IsOwned() && collection->TryMoveLevelToCompletedCollection(level)) {
            level->SetProgressState(ProgressStateType::Completed);
            _analytics->SendEvent<PictureReceivedEvent>(level->Def->Id, level->IsFinished());
            OnChange.Raise();
            return;
        }
    }
}

// Sends no analytics for the pictures, and uses the one context string for both leading fields of
// the operation info.
bool LevelsCollectionController::FixMissingPicturesInCollection(const Ref<LevelsCollectionSetData>& collection,
                                                                const std::string& receiveContext) {
    bool added = false;
    for (const Ref<LevelData>& level : GetAllNotCollectedLevels({collection->Def->InitialLevelsTag}))
        added |= AddLevel(level, collection, {receiveContext, receiveContext}, false);
    return added;
}

// Clears progress across the whole catalogue, not just in the albums, before the albums are
// refilled. Listeners are told last, when both are done.
void LevelsCollectionController::Reset() {
    for (const Ref<LevelData>& level : _levels->Levels()) {
        if (level->ProgressState != ProgressStateType::New)
            level->Reset(true, true);
    }
    _data->Reset();
    OnChange.Raise();
}

} // namespace TansyBrook
