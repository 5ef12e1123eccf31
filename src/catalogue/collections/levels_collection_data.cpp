/*
 * Holds the list of albums and carries it between a new game, play and the save. Initialize makes
 * one album for each definition that is not a template, and Restore then lays a save over these,
 * so it has to run second. Albums from templates join the list through CreateDynamicCollection or,
 * when loaded, through Restore. Lookups go by album id, while the definition's id decides which
 * template an album came from.
 */
#include "catalogue/collections/levels_collection_data.h"

#include "defs/catalogue/level_mutators.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/definition.h"
#include "defs/game_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LevelsCollectionData, Context) {
    PROPERTY(Def);
    PROPERTY(Collections);
    PROPERTY(CompletedLevelsCount);
    PROPERTY(CurrentLevelsCount);
}

Ref<LevelsCollectionDef> LevelsCollectionData::Def() const {
    return _gameDef->LevelsCollection;
}

void LevelsCollectionData::Initialize() {
    for (const Ref<BaseLevelsCollectionSetDef>& def : Def()->CollectionsSetsDefs) {
        // A template is only a pattern for later albums. An album made here shares its
        // definition's id, which is how Restore finds it again.
        if (!def->IsTemplate)
            Collections->Add(New<LevelsCollectionSetData>(def->Id, def));
    }
    Reset();
}

// Keeps every album in the list, also those made from templates, and resets only ownership and
// pictures. An album that is not owned by default ends up empty.
void LevelsCollectionData::Reset() {
    for (const Ref<LevelsCollectionSetData>& collection : Collections->Items()) {
        collection->SetIsOwned(collection->Def->IsOwnedByDefault);
        collection->Reset(collection->Def->IsOwnedByDefault);
    }
}

void LevelsCollectionData::EnableLevelsMutator() {
    // The flag makes a second call do nothing. Otherwise every handler would be subscribed again
    // and the mutator would run twice on each new picture.
    if (std::exchange(_isMutatorEnabled, true) || !Def()->LevelsDataMutator)
        return;
    for (const Ref<LevelsCollectionSetData>& collection : *Collections)
        MutateLevelsOf(*collection);
    // Covers albums that are added later. AddCollection inserts them still empty, so their
    // pictures are caught by the handler that MutateLevelsOf sets on each album.
    Collections->OnItemInsert.Subscribe(
        this, [this](int, const Ref<IContext>& item) { MutateLevelsOf(*item.As<LevelsCollectionSetData>()); });
}

// Changes the pictures that are there now, then subscribes for those to come. Completed pictures
// are not touched.
void LevelsCollectionData::MutateLevelsOf(const LevelsCollectionSetData& collection) {
    Def()->LevelsDataMutator->Apply(collection.CurrentLevels->Items());
    collection.CurrentLevels->OnItemInsert.Subscribe(
        this, [this](int, const Ref<IContext>& item) { Def()->LevelsDataMutator->Apply(item.As<LevelData>()); });
}

Ref<LevelsCollectionSetData> LevelsCollectionData::GetCollection(const std::string& id) const {
    return FindById(Collections->Items(), id);
}

Ref<LevelsCollectionSetData> LevelsCollectionData::CreateDynamicCollection(const std::string& templateId) {
    // Starts after the number of albums that share the template, then steps over ids in use. If
    // "pets1" and "pets3" are left after a removal, the count of 2 suggests 3, which is taken, so
    // the new album is "pets4".
    auto number = 1 + std::ranges::count_if(Collections->Items(),
                                            [&](const auto& collection) { return collection->Def->Id == templateId; });
    while (GetCollection(templateId + std::to_string(number)))
        ++number;
    return AddCollection(templateId + std::to_string(number), templateId);
}

Ref<LevelsCollectionSetData> LevelsCollectionData::AddCollection(const std::string& id, const std::string& defId) {
    const Ref<BaseLevelsCollectionSetDef> def = FindById(Def()->CollectionsSetsDefs, defId);
    if (!def)
        return nullptr;
    const auto collection = New<LevelsCollectionSetData>(id, def);
    Collections->Add(collection);
    return collection;
}

LevelList LevelsCollectionData::OwnedLevels() const {
    LevelList levels;
    for (const Ref<LevelsCollectionSetData>& collection : *Collections) {
        // AllLevels returns a fresh list, so moving out of it leaves the album's own pictures in
        // place. Completed pictures come before current ones within each album.
        if (collection->IsOwned())
            std::ranges::move(collection->AllLevels(), std::back_inserter(levels));
    }
    return levels;
}

bool LevelsCollectionData::LevelIsCompleted(const std::string& levelId) const {
    return Collections->Exists([&](const Ref<LevelsCollectionSetData>& collection) {
        return collection->CompletedLevels->Exists([&](const auto& level) { return level->Def->Id == levelId; });
    });
}

// Counts over all albums, owned or not. Completed pictures are included only when checkCompleted
// is true; otherwise just the current ones are looked at.
int LevelsCollectionData::LevelFromSourceCount(std::string_view source, bool checkCompleted) const {
    int count = 0;
    for (const Ref<LevelsCollectionSetData>& collection : *Collections) {
        for (const auto& level : checkCompleted ? collection->AllLevels() : collection->CurrentLevels->Items())
            count += level->HaveRewardContext(source);
    }
    return count;
}

LevelsCollectionSave LevelsCollectionData::Save() const {
    LevelsCollectionSave save{.LevelsSetOffer =
                                  LevelsSetOfferSave{LevelsSetOffer.OfferViewsCount, LevelsSetOffer.PendingLevelsIds}};
    for (const Ref<LevelsCollectionSetData>& collection : *Collections)
        save.Collections.push_back(collection->Save());
    return save;
}

void LevelsCollectionData::Restore(const LevelsCollectionSave& save) {
    // A save without albums counts as no save at all: the new game's albums stay, and the offer in
    // it is ignored too.
    if (save.Collections.empty())
        return;
    for (const LevelsCollectionSetSave& entry : save.Collections) {
        Ref<LevelsCollectionSetData> collection = GetCollection(entry.Id);
        // After Initialize an album made from a template does not exist yet, so it is made again
        // from the saved definition id. An entry whose definition is unknown is dropped, and the
        // rest still load.
        if (!collection)
            collection = AddCollection(entry.Id, entry.DefId);
        if (collection)
            collection->Restore(entry);
    }
    if (save.LevelsSetOffer) {
        LevelsSetOffer.OfferViewsCount = save.LevelsSetOffer->OfferViewsCount;
        LevelsSetOffer.PendingLevelsIds = save.LevelsSetOffer->PendingLevelsIds;
    }
}

} // namespace TansyBrook
