#pragma once

#include "binding/collection.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IKeyValueStorage;
class ILevelsCollectionController;
class ITutorials;
class IWindowsService;
class LevelsCollectionData;
class LevelsFeedFilterBaseContext;

/// Tells whether a page has run out of things to paint. However often its tiles and its filter change in a frame, it
/// looks once, in the next.
class EmptyFeedStateHandler : public Context {
public:
    bool CurrentEmptyState() const { return CurrentEmptyStateProperty->GetValue(); }
    bool ShowEmptyStatePanel() const { return ShowEmptyStatePanelProperty->GetValue(); }

    Task<> ScheduleStateUpdate();
    /// Only the list of unfinished things can make the state empty; any tile ends it.
    void UpdateEmptyState();
    /// Clears both flags.
    virtual void CancelUpdate();
    void Dispose() override;

    const Ref<Property<bool>> CurrentEmptyStateProperty = New<Property<bool>>();
    const Ref<Property<bool>> ShowEmptyStatePanelProperty = New<Property<bool>>();

protected:
    EmptyFeedStateHandler(Ref<CollectionBase> tiles, Ref<LevelsFeedFilterBaseContext> filter);

    void Setup() override { ScheduleStateUpdate(); }
    /// Tells the player of the state just found.
    virtual Task<> Present(CancellationToken token);
    void DropPendingUpdate();

private:
    Ref<CollectionBase> _tiles;
    Ref<LevelsFeedFilterBaseContext> _filter;
    CancellationSource _stateUpdateCts;
    bool _updateScheduled = false;
};

/// For a page of albums. Make it through the container.
class EmptyCollectionsFeedStateHandler final : public EmptyFeedStateHandler {
public:
    EmptyCollectionsFeedStateHandler(Ref<CollectionBase> tiles, Ref<LevelsFeedFilterBaseContext> filter)
        : EmptyFeedStateHandler(std::move(tiles), std::move(filter)) {
        UpdateEmptyState();
    }
};

/// For a page of pictures. The first time on a device that it is empty and a set of pictures can be offered, a window
/// says so instead of the panel.
class EmptyLevelsFeedStateHandler final : public EmptyFeedStateHandler {
public:
    EmptyLevelsFeedStateHandler(Ref<CollectionBase> tiles, Ref<LevelsFeedFilterBaseContext> filter)
        : EmptyFeedStateHandler(std::move(tiles), std::move(filter)) {}

    /// Also drops the update under way.
    void CancelUpdate() override;

    const Ref<Property<bool>> ShowLevelsSetOfferProperty = New<Property<bool>>();

private:
    Task<> Present(CancellationToken token) override;
    bool CanOfferLevelsSet() const;

    Inject<ILevelsCollectionController> _levelsController;
    Inject<LevelsCollectionData> _collections;
    Inject<IKeyValueStorage> _storage;
    Inject<IWindowsService> _windows;
    /// None where the story's tutorial is not installed.
    OptionalInject<ITutorials> _tutorials;
};

} // namespace TansyBrook
