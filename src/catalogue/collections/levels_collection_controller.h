#pragma once

#include "catalogue/collections/levels_collection_set_data.h"
#include "core/operation_info.h"

namespace TansyBrook {

class IAnalyticsService;
class ITimeProvider;
class LevelsCollectionData;
class LobbyData;
struct LevelsSizesDef;

/// Which of the free pictures, those in no album that the player owns, are meant.
struct LevelQuery {
    /// Blank for the untagged ones.
    std::string Tag;
    /// Empty for any size.
    std::string SizeTag;
    /// A regular expression that must match somewhere in the id; empty for any.
    std::string Filter;
};

/// Sees each picture just after it was put into an album, and may name another to be saved and reported in its place.
/// All that are bound as this interface run, in the order they were bound.
class IAddedLevelProcessor : public virtual Object {
public:
    virtual void Process(Ref<LevelData>& level) = 0;
};

/// The one way to give the player pictures. A picture that some album holds is never added again.
class ILevelsCollectionController : public virtual Object {
public:
    /// In the order of the catalogue.
    virtual LevelList GetAllNotCollectedLevels(const LevelQuery& query = {}) const = 0;
    // These two only choose; see LevelPicks.
    virtual LevelList GetNextRandomLevels(int count, const LevelQuery& query = {}) const = 0;
    virtual LevelList GetNextRandomLevelsWithMaxTotalSegmentsCount(int budget, const LevelQuery& query = {}) const = 0;
    /// The first size class that is large enough, or else the last.
    virtual Ref<LevelsSizesDef> GetLevelSizeDef(const Ref<LevelData>& level) const = 0;

    virtual Ref<LevelsCollectionSetData> GetCollectionData(const std::string& id) const = 0;
    /// The album that holds the picture, or none.
    virtual Ref<LevelsCollectionSetData> GetCollectionData(const Ref<LevelData>& level) const = 0;

    /// No collection means the default one.
    virtual void Add(const LevelList& levels, const Ref<LevelsCollectionSetData>& collection,
                     const AdditionalOperationInfo& info) = 0;
    /// None, adding nothing, for an unknown template.
    virtual Ref<LevelsCollectionSetData> AddDynamicCollectionSet(const std::string& templateId,
                                                                 const AdditionalOperationInfo& info,
                                                                 const LevelList& levels) = 0;
    /// Gives the pictures that were added. A random untagged one stands in for each that is unknown or held already.
    virtual LevelList TryAdd(const std::vector<std::string>& ids, const AdditionalOperationInfo& info,
                             bool premium = false) = 0;
    /// Makes the album owned and fills it with the free pictures of its tag, which are returned.
    virtual LevelList TryAddCollectionSet(const std::string& id, const AdditionalOperationInfo& info,
                                          bool premium = false) = 0;
    virtual bool RemoveCollectionSet(const Ref<LevelsCollectionSetData>& collection) = 0;
    /// None for a picture that cannot be changed, or when no free one suits.
    virtual std::optional<RollLevelData> FindRollLevel(const Ref<LevelData>& level) const = 0;
    /// The old picture becomes free and loses its progress. The caller takes the price, and saves.
    virtual void RollLevel(const RollLevelData& roll) = 0;

    virtual void MoveLevelToCompletedCollection(const Ref<LevelData>& level) = 0;
    /// Quietly adds the free pictures of the album's tag, and tells whether there were any.
    virtual bool FixMissingPicturesInCollection(const Ref<LevelsCollectionSetData>& collection,
                                                const std::string& receiveContext) = 0;

    Event<> OnChange;
};

class ICheatableLevelsCollectionController : public virtual Object {
public:
    /// Back to the pictures of a new game, all unpainted.
    virtual void Reset() = 0;
    virtual void InvokeOnChange() = 0;
};

class LevelsCollectionController final : public ILevelsCollectionController,
                                         public ICheatableLevelsCollectionController {
public:
    LevelList GetAllNotCollectedLevels(const LevelQuery& query) const override;
    LevelList GetNextRandomLevels(int count, const LevelQuery& query) const override;
    LevelList GetNextRandomLevelsWithMaxTotalSegmentsCount(int budget, const LevelQuery& query) const override;
    Ref<LevelsSizesDef> GetLevelSizeDef(const Ref<LevelData>& level) const override;
    Ref<LevelsCollectionSetData> GetCollectionData(const std::string& id) const override;
    Ref<LevelsCollectionSetData> GetCollectionData(const Ref<LevelData>& level) const override;

    void Add(const LevelList& levels, const Ref<LevelsCollectionSetData>& collection,
             const AdditionalOperationInfo& info) override;
    Ref<LevelsCollectionSetData> AddDynamicCollectionSet(const std::string& templateId,
                                                         const AdditionalOperationInfo& info,
                                                         const LevelList& levels) override;
    LevelList TryAdd(const std::vector<std::string>& ids, const AdditionalOperationInfo& info, bool premium) override;
    LevelList TryAddCollectionSet(const std::string& id, const AdditionalOperationInfo& info, bool premium) override;
    bool RemoveCollectionSet(const Ref<LevelsCollectionSetData>& collection) override;
    std::optional<RollLevelData> FindRollLevel(const Ref<LevelData>& level) const override;
    void RollLevel(const RollLevelData& roll) override;
    void MoveLevelToCompletedCollection(const Ref<LevelData>& level) override;
    bool FixMissingPicturesInCollection(const Ref<LevelsCollectionSetData>& collection,
                                        const std::string& receiveContext) override;

    void Reset() override;
    void InvokeOnChange() override { OnChange.Raise(); }

private:
    void Setup() override;
    bool AddLevel(Ref<LevelData> level, const Ref<LevelsCollectionSetData>& collection,
                  const AdditionalOperationInfo& info, bool report = true);

    Inject<Container> _container;
    Inject<LevelsCollectionData> _data;
    Inject<LevelsData> _levels;
    Inject<ITimeProvider> _time;
    LazyInject<IAnalyticsService> _analytics;
    LazyInject<LobbyData> _lobby;
    std::vector<Ref<IAddedLevelProcessor>> _processors;
};

} // namespace TansyBrook
