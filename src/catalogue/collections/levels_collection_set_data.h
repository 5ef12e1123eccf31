#pragma once

#include "binding/collection.h"
#include "catalogue/collections/levels_collection_save.h"
#include "catalogue/pictures/level_data.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class LevelsCollectionSetData;
class LevelsData;
struct BaseLevelsCollectionSetDef;

/// The pictures that one place in an album has held, the present one last.
struct RolledLevelsChain {
    LevelList RolledLevels;
};

/// An offer to change a picture of an album for a free one.
struct RollLevelData {
    bool RollForGold() const;
    bool RollForAd() const { return !RollForGold(); }

    Ref<LevelData> FromLevel;
    Ref<LevelData> ToLevel;
    Ref<LevelsCollectionSetData> CollectionSet;
    int GoldCost = 0;
    std::string AdPlacementId;
};

/// One album of the player. Pictures are put into it through ILevelsCollectionController.
class LevelsCollectionSetData : public Context {
public:
    LevelsCollectionSetData(std::string id, Ref<BaseLevelsCollectionSetDef> def);

    // Text keys.
    std::string Name() const { return "ui.collection." + Id; }
    std::string Description() const { return "ui.collection.desc." + Id; }

    bool IsOwned() const { return IsOwnedProperty->GetValue(); }
    void SetIsOwned(bool owned) { IsOwnedProperty->SetValue(owned); }
    bool IsViewed() const { return IsViewedProperty->GetValue(); }
    void SetIsViewed(bool viewed) { IsViewedProperty->SetValue(viewed); }
    bool IsRewardReceived() const { return IsRewardReceivedProperty->GetValue(); }
    void SetIsRewardReceived(bool received) { IsRewardReceivedProperty->SetValue(received); }

    int CollectionSize() const { return CompletedLevels->Count() + CurrentLevels->Count(); }
    bool IsCompleted() const { return !CurrentLevels->HasItems() && CompletedLevels->HasItems(); }
    bool IsSubscriptionSet() const;
    /// The completed pictures, then the current ones.
    LevelList AllLevels() const;
    bool Contains(const Ref<LevelData>& level) const;
    bool Contains(const std::string& levelId) const;
    /// The one with the lowest index; none when the album is empty.
    Ref<LevelData> GetFirstLevel() const;
    /// None when no picture qualifies, or that picture is damaged.
    Ref<Texture> CoverTexture();

    /// False when the picture was not among the current ones, or was complete already.
    bool TryMoveLevelToCompletedCollection(const Ref<LevelData>& level);
    /// Makes the completed pictures current again.
    void ResetCompleted();
    /// Empties it and, if asked, fills it with every picture of its tag.
    void Reset(bool addDefaultLevels);

    bool IsLevelAvailableToRollFrom(const Ref<LevelData>& level) const;
    /// The free picture nearest in size to the first that its place held, but none that was changed away lately.
    Ref<LevelData> TryFindLevelToRollTo(const Ref<LevelData>& level, const LevelList& freeLevels) const;
    /// It rises with each change of the same place.
    int GetRollLevelPrice(const Ref<LevelData>& level) const;
    void UpdateRollChains(const RollLevelData& roll);

    LevelsCollectionSetSave Save() const;
    /// Also reads the progress files of its pictures. Pictures that are no longer in the catalogue are skipped.
    void Restore(const LevelsCollectionSetSave& save);

    const std::string Id;
    const Ref<BaseLevelsCollectionSetDef> Def;
    /// Received and not yet finished, the newest first.
    const Ref<Collection<LevelData>> CurrentLevels = New<Collection<LevelData>>();
    const Ref<Collection<LevelData>> CompletedLevels = New<Collection<LevelData>>();
    const Ref<Property<bool>> IsOwnedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsViewedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsRewardReceivedProperty = New<Property<bool>>();

private:
    Ref<LevelData> FindCoverLevel() const;
    /// The pictures that its place has held, itself last.
    LevelList RollHistoryOf(const Ref<LevelData>& level) const;
    /// None for a picture that is unknown or in the album already.
    Ref<LevelData> RestoreLevel(const LevelSave& save) const;

    Inject<LevelsData> _levels;
    std::vector<RolledLevelsChain> _rollChains;
    Weak<Texture> _cover;
};

} // namespace TansyBrook
