#pragma once

#include "catalogue/collections/levels_collection_set_data.h"

namespace TansyBrook {

class GameDef;
struct LevelsCollectionDef;

struct IncompleteLevelsCountData {
    int Unlocked = 0;
    int Locked = 0;
};

/// Counts over all albums; LevelsCollectionsStatsTracker keeps them.
struct LevelsStatsData {
    IncompleteLevelsCountData Incomplete;
    int Completed = 0;
};

struct LevelsSetOfferData {
    int OfferViewsCount = 0;
    /// The pictures picked for a purchase that has started and not yet been delivered, in pick order.
    std::vector<std::string> PendingLevelsIds;
};

/// All albums of the player.
class LevelsCollectionData : public Context {
public:
    Ref<LevelsCollectionDef> Def() const;

    /// Makes the albums of a new game, so the catalogue must be loaded by now.
    void Initialize();
    /// Gives the albums the owners and pictures of a new game.
    void Reset();
    /// From now on the definition's mutator changes every current picture, those that come later too.
    void EnableLevelsMutator();

    /// None for an unknown id.
    Ref<LevelsCollectionSetData> GetCollection(const std::string& id) const;
    /// The album that receives pictures when no other is named. Throws when there is none.
    Ref<LevelsCollectionSetData> GetDefaultCollection() const { return Collections->At(0); }
    Ref<LevelsCollectionSetData> TryGetDefaultCollection() const { return Collections->GetItem(0); }
    /// An empty album whose id is the template's and a number not in use; none for an unknown template.
    Ref<LevelsCollectionSetData> CreateDynamicCollection(const std::string& templateId);
    bool RemoveCollection(const Ref<LevelsCollectionSetData>& collection) { return Collections->Remove(collection); }

    /// The pictures of the albums that the player owns.
    LevelList OwnedLevels() const;
    bool LevelIsCompleted(const std::string& levelId) const;
    /// How many pictures came from that reward context, in any letter case.
    int LevelFromSourceCount(std::string_view source, bool checkCompleted) const;
    bool HaveLevelFromSource(std::string_view source, bool checkCompleted) const {
        return LevelFromSourceCount(source, checkCompleted) > 0;
    }
    int CompletedLevelsCount() const { return Stats.Completed; }
    int CurrentLevelsCount() const { return Stats.Incomplete.Locked + Stats.Incomplete.Unlocked; }

    LevelsCollectionSave Save() const;
    void Restore(const LevelsCollectionSave& save);

    /// In the order of the definitions, then those made from templates.
    const Ref<Collection<LevelsCollectionSetData>> Collections = New<Collection<LevelsCollectionSetData>>();
    LevelsSetOfferData LevelsSetOffer;
    LevelsStatsData Stats;

private:
    /// None for an unknown definition.
    Ref<LevelsCollectionSetData> AddCollection(const std::string& id, const std::string& defId);
    void MutateLevelsOf(const LevelsCollectionSetData& collection);

    Inject<GameDef> _gameDef;
    bool _isMutatorEnabled = false;
};

} // namespace TansyBrook
