// The window in which an adventure chest pays out: each tap drops the next reward onto a tile of its own, and a last
// tap carries them off into the player's collection.
#pragma once

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "catalogue/pictures/level_item.h"
#include "model/rewards/reward_results.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CommandExecutor;
class IHapticsService;
class ILevelsCollectionController;
class ITimeProvider;
class LootBoxAnimationsEventsHandler;
class ResourceFlowOperation;
struct LevelRewardResult;

/// A reward's tile in the chest window. Each kind names the template of its tile.
class IChestItemContext : public virtual IPageContext {
public:
    /// Names the tile's tween target; empty for a reward that is not a picture.
    virtual std::string Id() const = 0;
    virtual bool IsHidden() const = 0;
    virtual void SetIsHidden(bool hidden) = 0;
};

/// The tile of a picture.
class ChestLevelItem final : public LevelItem, public IChestItemContext {
public:
    ChestLevelItem(Ref<TansyBrook::LevelData> level, bool isViewed, std::string sizeTag)
        : LevelItem(std::move(level), isViewed, std::move(sizeTag), false) {}

    std::string TemplatePath() const override { return "UI/Adventure/ChestPictureTile"; }
    std::string Id() const override { return LevelItem::Id(); }
    bool IsHidden() const override { return LevelItem::IsHidden(); }
    void SetIsHidden(bool hidden) override { LevelItem::SetIsHidden(hidden); }
};

/// The tile of any reward that is not a picture.
class EmptyChestItemContext final : public Context, public IChestItemContext {
public:
    std::string TemplatePath() const override { return "UI/Adventure/ChestRewardTile"; }
    std::string Id() const override { return {}; }
    bool IsHidden() const override { return IsHiddenProperty->GetValue(); }
    void SetIsHidden(bool hidden) override { IsHiddenProperty->SetValue(hidden); }

    const Ref<Property<bool>> IsHiddenProperty = New<Property<bool>>();
};

/// Makes the tile of a picture, working out its size class and whether it still counts as new.
class LevelsChestItemsFactory final : public virtual Object {
public:
    Ref<ChestLevelItem> Create(const Ref<LevelRewardResult>& result) const;

private:
    Inject<ILevelsCollectionController> _collections;
    Inject<ITimeProvider> _time;
};

/// Makes the tile of a reward result.
class ChestItemsFactory : public virtual Object {
public:
    virtual Ref<IChestItemContext> Create(const Ref<IRewardResult>& result) const = 0;
};

/// Pictures get their own tiles, everything else an empty one.
class CustomChestItemsFactory final : public ChestItemsFactory {
public:
    Ref<IChestItemContext> Create(const Ref<IRewardResult>& result) const override;

private:
    Inject<LevelsChestItemsFactory> _levels;
};

/// The flight of a tile from the chest to its place: a picture's card, or a gift for any other reward, since the
/// card's effect draws the picture of its context.
class ChestItemFlowOperationFactory final : public virtual Object {
public:
    static constexpr char PictureEffect[] = "ResourceEffects/Picture";
    static constexpr char RewardEffect[] = "ResourceEffects/RewardDrop";

    Ref<ResourceFlowOperation> Create(const Ref<IChestItemContext>& tile) const;

private:
    Inject<Container> _container;
};

/// Opened with what a chest gave; its opener waits until it is destroyed. A chest that holds nothing counts as emptied
/// already, so the first tap closes it.
class ChestWindow final : public Window {
public:
    explicit ChestWindow(RewardResultList rewards);

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    bool LootBoxIsOpened() const { return LootBoxIsOpenedProperty->GetValue(); }
    int NeedToDropCount() const { return NeedToDropCountProperty->GetValue(); }
    bool IsDropFinished() const { return IsDropFinishedProperty->GetValue(); }
    void OnClick();
    void Dispose() override;

    const Ref<Property<bool>> LootBoxIsOpenedProperty = New<Property<bool>>();
    const Ref<Property<int>> NeedToDropCountProperty = New<Property<int>>();
    const Ref<Property<bool>> IsDropFinishedProperty = New<Property<bool>>();
    const Ref<Collection<IChestItemContext>> DroppedItems = New<Collection<IChestItemContext>>();

private:
    void Setup() override;
    Weak<LootBoxAnimationsEventsHandler> Animations();
    Task<> DropNext();
    Task<> FinishDrop();
    Task<> DropToCollectionAsync();
    void OnTileLanded(const Ref<IChestItemContext>& tile, bool isLast);

    Inject<IHapticsService> _haptics;
    Inject<ChestItemsFactory> _tiles;
    Inject<CommandExecutor> _commands;
    Inject<ChestItemFlowOperationFactory> _flights;
    const RewardResultList _rewards;
    bool _lockClicks = false;
    bool _animationsLookedUp = false;
    Weak<LootBoxAnimationsEventsHandler> _animations;
    TaskSource<> _allDropped;
};

} // namespace TansyBrook
