#pragma once

#include "binding/collection.h"
#include "catalogue/pictures/level_item.h"
#include "library/levels_feed_window_page.h"

namespace TansyBrook {

class CommandExecutor;
class EmptyLevelsFeedStateHandler;
class IMallWindows;
class ISubscriptionWindows;
class LevelItemsCollectionFilter;
class LevelsCollectionData;
class LevelsCollectionSetData;

/// The feed: the pictures of the default album. Those that arrive while the page exists wait in a buffer, are put on
/// top as hidden tiles, and are then revealed, all in turn or each as it flies in.
class DefaultCollectionSetPage final : public LevelsFeedWindowPage {
public:
    explicit DefaultCollectionSetPage(const Ref<LevelsFeedWindow>& window)
        : LevelsFeedWindowPage("UI/LevelsFeedWindow/LevelsFeedPage", window) {}

    std::string Name() const override { return "ui.LevelsFeedTab.LevelsFeed"; }
    const Ref<LevelItemsCollectionFilter>& Filter() const { return _filter; }
    const Ref<EmptyLevelsFeedStateHandler>& EmptyState() const { return _emptyState; }

    /// Takes these pictures' tiles back into the buffer.
    void HideLevelItems(const std::vector<std::string>& hideLevelIds);
    /// Gives the buffered pictures hidden tiles at once, and ends when those are in place for a flight to aim at.
    Task<> FlushHiddenItemsBufferAsync();
    /// Reveals the tile that a flight has reached.
    void UnHideLevelItem(const Ref<LevelData>& level);
    /// Flushes, then reveals the hidden tiles from the top down.
    Task<> UnhideHiddenLevels();

    /// Opens the Mall at its pictures.
    Task<> OnMallButtonClick();
    void SetVisible(bool visible) override;
    void Dispose() override;

    const Ref<Collection<LevelItem>> Levels = New<Collection<LevelItem>>();

private:
    void Setup() override;
    void OnLevelsFiltered(const std::vector<Ref<LevelData>>& levels);
    void HandleLevelInsert(int index, const Ref<IContext>& item);
    void RefilterAfterRemoval();
    Task<> HandleLevelClick(Ref<LevelItem> tile);

    void CancelUnHideNewLevelsAnimation();
    void InsertItem(const Ref<LevelData>& level);
    Ref<LevelItem> FindTile(const Ref<LevelData>& level) const;
    LevelItem::ClickCallback ClickHandler();
    void RemoveTile(const Ref<LevelItem>& tile);

    Inject<Container> _container;
    Inject<CommandExecutor> _commands;
    Inject<LevelsCollectionData> _collections;
    Inject<LevelItemFactory> _tiles;
    Inject<ISubscriptionWindows> _subscription;
    Inject<IMallWindows> _mall;

    Ref<LevelsCollectionSetData> _levelsCollection;
    Ref<LevelItemsCollectionFilter> _filter;
    Ref<EmptyLevelsFeedStateHandler> _emptyState;
    std::vector<Ref<LevelData>> _hiddenItemsBuffer;
    CancellationSource _unhideHiddenLevelsCts;
    bool _isHandlingClick = false;
    /// A picture has left the album since the filter last ran.
    bool _itemsRemoved = false;
};

} // namespace TansyBrook
