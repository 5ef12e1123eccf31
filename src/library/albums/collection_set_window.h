#pragma once

#include "binding/collection.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class AlbumTiles;
class CommandExecutor;
class IconRewardItem;
class LevelsCollectionSetData;
class PictureStrip;
class RewardsController;

/// The pictures of one album, and the reward for finishing them all.
class CollectionSetWindow final : public Window {
public:
    explicit CollectionSetWindow(Ref<LevelsCollectionSetData> album);

    static std::string GetWindowPath(const LevelsCollectionSetData& album);

    const Ref<PictureStrip>& Strip() const { return _strip; }
    /// The amount of the first reward in pixel bucks, if there is one.
    int PixelBucksReward() const;

    /// Pays once in the album's life.
    Task<> OnRewardButtonClick();
    void OnCloseButtonClick() { Destroy(); }

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    void Dispose() override;

    const Ref<LevelsCollectionSetData> Album;
    /// As it was when the window opened.
    const bool IsRewardAvailable;
    const Ref<Collection<IconRewardItem>> Rewards;
    const Ref<Property<bool>> ShowConfettiParticlesProperty = New<Property<bool>>();
    /// The rewards have landed.
    const Ref<Property<bool>> PlayRewardHideAnimationProperty = New<Property<bool>>();

private:
    void Setup() override;

    Inject<Container> _container;
    Inject<CommandExecutor> _commands;
    Inject<RewardsController> _rewardsController;
    Ref<PictureStrip> _strip;
    Ref<AlbumTiles> _tiles;
};

} // namespace TansyBrook
