/*
 * Keeps one album: its current and completed pictures, its flags, its cover and the chains of
 * rolled pictures. A picture enters among the current ones and moves to the completed ones when it
 * is done. Save writes both lists with the chains as ids, and Restore looks the ids up in the
 * catalogue, so a loaded album refers to the catalogue's own picture objects. Restore depends on
 * the order of its steps, because RestoreLevel refuses a picture that the album already holds.
 */
#include "catalogue/collections/levels_collection_set_data.h"

#include "catalogue/pictures/levels_data.h"
#include "defs/catalogue/levels_collection_def.h"
#include "engine/render/texture.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

std::vector<LevelSave> SaveLevels(const Collection<LevelData>& levels) {
    std::vector<LevelSave> saves;
    for (const Ref<LevelData>& level : levels)
        saves.push_back(level->CreateInStateSave());
    return saves;
}

} // namespace

DESCRIBE(LevelsCollectionSetData, Context) {
    PROPERTY(Id);
    PROPERTY(Def);
    PROPERTY(Name);
    PROPERTY(Description);
    PROPERTY(CurrentLevels);
    PROPERTY(CompletedLevels);
    PROPERTY(IsOwnedProperty);
    PROPERTY(IsViewedProperty);
    PROPERTY(IsRewardReceivedProperty);
    PROPERTY(CollectionSize);
    PROPERTY(IsCompleted);
    PROPERTY(IsSubscriptionSet);
    PROPERTY(CoverTexture);
}

LevelsCollectionSetData::LevelsCollectionSetData(std::string id, Ref<BaseLevelsCollectionSetDef> def)
    : Id(std::move(id)), Def(std::move(def)) {}

bool LevelsCollectionSetData::IsSubscriptionSet() const {
    return Def.Is<SubscriptionLevelsCollectionSetDef>();
}

LevelList LevelsCollectionSetData::AllLevels() const {
    LevelList levels = CompletedLevels->Items();
    levels.insert(levels.end(), CurrentLevels->begin(), CurrentLevels->end());
    return levels;
}

bool LevelsCollectionSetData::Contains(const Ref<LevelData>& level) const {
    return CurrentLevels->Contains(level) || CompletedLevels->Contains(level);
}

bool LevelsCollectionSetData::Contains(const std::string& levelId) const {
    return Contains(_levels->GetLevel(levelId));
}

// The lowest catalogue index decides, not the place in the lists, so finishing a picture does not
// change the result.
Ref<LevelData> LevelsCollectionSetData::GetFirstLevel() const {
    const LevelList levels = AllLevels();
    return levels.empty() ? nullptr : *std::ranges::min_element(levels, {}, &LevelData::Idx);
}

// Tries the picture named by the definition, then the first one held if the album is owned and
// filled, and last the first catalogue picture with the album's tag. An album that is not owned
// can thus still show a cover.
Ref<LevelData> LevelsCollectionSetData::FindCoverLevel() const {
    if (const Ref<LevelData> chosen = _levels->GetLevel(Def->CoverLevelId))
        return chosen;
    if (IsOwned() && CollectionSize() > 0)
        return GetFirstLevel();
    const LevelList& tagged = _levels->GetLevelsWithTag(Def->InitialLevelsTag);
    return tagged.empty() ? nullptr : tagged.front();
}

Ref<Texture> LevelsCollectionSetData::CoverTexture() {
    // Only a successful result is kept. If the picture cannot be initialized, nothing is stored
    // and the next call tries again.
    if (!_cover) {
        if (const Ref<LevelData> level = FindCoverLevel(); level && level->TryInitialize())
            _cover = level->Texture();
    }
    return _cover;
}

bool LevelsCollectionSetData::TryMoveLevelToCompletedCollection(const Ref<LevelData>& level) {
    // False tells the controller that the picture is not a current one here, and it goes on to the
    // next album.
    if (!CurrentLevels->Remove(level) || CompletedLevels->Contains(level))
        return false;
    CompletedLevels->Add(level);
    // Finishing the last picture of a chain ends the chain. For a chain of A, B and C, completing
    // C erases it, while completing B does not. The check for emptiness guards back(), as a
    // restored chain may have lost all its pictures.
    std::erase_if(_rollChains, [&](const RolledLevelsChain& chain) {
        return !chain.RolledLevels.empty() && chain.RolledLevels.back() == level;
    });
    return true;
}

// Copies before clearing, since the completed list is the only place that holds these pictures.
// Their progress is left as it is.
void LevelsCollectionSetData::ResetCompleted() {
    CurrentLevels->AddRange(CompletedLevels->Items());
    CompletedLevels->Clear();
}

void LevelsCollectionSetData::Reset(bool addDefaultLevels) {
    CurrentLevels->Clear();
    CompletedLevels->Clear();
    if (!addDefaultLevels)
        return;
    for (const Ref<LevelData>& level : _levels->Levels()) {
        if (level->Def->CompareTag(Def->InitialLevelsTag)) {
            // Set before the picture is added, so that handlers of the insertion already see the
            // context.
            level->RewardContext = "Default";
            CurrentLevels->Add(level);
        }
    }
}

LevelsCollectionSetSave LevelsCollectionSetData::Save() const {
    LevelsCollectionSetSave save{
        .Id = Id,
        .DefId = Def->Id,
        .CurrentLevels = SaveLevels(*CurrentLevels),
        .CompletedLevels = SaveLevels(*CompletedLevels),
        .IsOwned = IsOwned(),
        .IsViewed = IsViewed(),
        .IsRewardReceived = IsRewardReceived(),
    };
    // Progress states are also kept as a list of ids, from which Restore can bring back a started
    // picture whose own entry loads as new.
    for (const Ref<LevelData>& level : *CurrentLevels) {
        if (level->ProgressState == ProgressStateType::InProgress)
            save.InProgressLevels.push_back(level->Def->Id);
    }
    for (const RolledLevelsChain& chain : _rollChains) {
        std::vector<std::string>& ids = save.RolledLevelsChains.emplace_back().RolledLevels;
        for (const Ref<LevelData>& level : chain.RolledLevels)
            ids.push_back(level->Def->Id);
    }
    return save;
}

// Null for an id that the catalogue lacks or a picture already in this album, so a repeated entry
// is loaded once.
Ref<LevelData> LevelsCollectionSetData::RestoreLevel(const LevelSave& save) const {
    Ref<LevelData> level = _levels->GetLevel(save.Id);
    if (!level || Contains(level))
        return nullptr;
    // The disk state goes first and the album's entry is laid over it.
    level->RestoreFromDisk();
    level->Restore(save);
    return level;
}

void LevelsCollectionSetData::Restore(const LevelsCollectionSetSave& save) {
    if (save.Id != Id)
        return;
    SetIsViewed(save.IsViewed);
    // An album owned by default stays owned even if the save says otherwise.
    SetIsOwned(save.IsOwned || Def->IsOwnedByDefault);
    // Tests the saved flag, not the one just set. An album owned by default but saved as not owned
    // therefore keeps the pictures it has now instead of taking the saved lists.
    if (!save.IsOwned)
        return;
    SetIsRewardReceived(save.IsRewardReceived);

    // Must happen before any entry is loaded, or RestoreLevel would refuse the pictures that a new
    // game put here.
    if (save.CurrentLevels)
        CurrentLevels->Clear();
    if (save.CompletedLevels) {
        CompletedLevels->Clear();
        for (const LevelSave& entry : *save.CompletedLevels) {
            // Needed when the save has no current list and the old one was kept: the picture would
            // still count as held, and its completed entry would be refused.
            CurrentLevels->Remove(_levels->GetLevel(entry.Id));
            if (const Ref<LevelData> level = RestoreLevel(entry)) {
                // A place in the completed list outweighs what the entry or the disk says about
                // progress.
                level->Progress = 1;
                level->SetProgressState(ProgressStateType::Completed);
                CompletedLevels->Add(level);
            }
        }
    }
    // Comes after the completed list, so a picture saved in both stays completed. An absent list
    // makes this loop do nothing.
    for (const LevelSave& entry : save.CurrentLevels.value_or(std::vector<LevelSave>())) {
        const Ref<LevelData> level = RestoreLevel(entry);
        if (!level)
            continue;
        CurrentLevels->Add(level);
        // A picture that loads as new but was listed as started becomes started again. One that
        // loads as finished, though saved as current, is reset and can be painted anew.
        if (level->ProgressState == ProgressStateType::New && std::ranges::count(save.InProgressLevels, entry.Id) > 0)
            level->SetProgressState(ProgressStateType::InProgress);
        else if (level->IsFinished())
            level->Reset(true, true);
    }

    _rollChains.clear();
    for (const RolledLevelsChainSave& chain : save.RolledLevelsChains) {
        LevelList& levels = _rollChains.emplace_back().RolledLevels;
        for (const std::string& id : chain.RolledLevels) {
            // Unknown ids are left out, but their chain stays, possibly empty.
            if (const Ref<LevelData> level = _levels->GetLevel(id))
                levels.push_back(level);
        }
    }
}

} // namespace TansyBrook
