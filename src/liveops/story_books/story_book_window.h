// The window of a story book: its chapters to unlock or buy, their pictures to play in order, and the book's end.
#pragma once

#include <optional>
#include <string>

#include "analytics/events/offer_events.h"
#include "binding/collection.h"
#include "binding/property.h"
#include "catalogue/pictures/level_data.h"
#include "liveops/offers/offer_event_window.h"
#include "liveops/story_books/story_book_items.h"

namespace TansyBrook {

class CollectionSetOfferItemsFactory;
class CommandExecutor;
class GameDef;
class CoroutineTimeScheduler;
class IAnalyticsService;
class IEventsController;
class IGameStateController;
class ITimeProvider;
class IWindowsService;
class InAppsController;
class LevelsCollectionData;
class LevelsCollectionSetData;
class LevelsData;
class LobbyData;
class OfferEventData;
class RewardsController;
struct StoryBookOfferEventDef;

/// Sells and shows one story book. Its face is chosen once as it is made: the running book, the final face once the
/// book's last picture is finished (its show button leads to the stories tab), or the completed face for a book that
/// no longer runs. A running book with an end time closes its window at that end. Closing a window that saw the last
/// picture finished completes the book, once. `context` says where it was opened from.
class StoryBookWindow final : public OfferEventWindowBase {
    DESCRIBED(StoryBookWindow);

public:
    static constexpr char NoInternetCode[] = "SBW";
    static constexpr char RunningTemplate[] = "UI/StoryBook/StoryBookWindow";
    static constexpr char FinalTemplate[] = "UI/StoryBook/StoryBookFinalWindow";
    static constexpr char CompletedTemplate[] = "UI/StoryBook/StoryBookCompletedWindow";
    /// The tween target of a chapter row, with its 1-based number.
    static constexpr const char* ChapterTargetFormat = StoryBookChapterItem::TargetIdFormat;

    StoryBookWindow(Ref<StoryBookOfferEventDef> def, bool isOpenedAutomatically, std::string context);

    /// The id of the picture last started from a story book's window; every window's set-up clears it.
    static const std::string& StartedLevelName();

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    /// Before the window is made: every unlock is free from now on, the top and the rows start hidden, and the showing
    /// is counted.
    Ref<StoryBookWindow> StartTutorial();
    /// Reveals the top, then the rows one by one; does not wait.
    void ShowTopAndChapters();

    void OnCloseButtonClick();
    /// On the final face: completes the book and opens the library at its stories.
    Task<> OnShowButtonClick();

    void Dispose() override;

    /// The running book's event, or none for a book that no longer runs.
    const Ref<OfferEventData>& EventData() const { return _eventData; }
    const Ref<StoryBookOfferEventDef>& Def() const { return _def; }

    /// The collection set of the first chapter.
    const Ref<Property<std::string>> AlbumIdProperty = New<Property<std::string>>();
    const Ref<Property<bool>> ShowCloseProperty = New<Property<bool>>(true);
    const Ref<Property<bool>> ShowMascotProperty = New<Property<bool>>(true);
    const Ref<Property<bool>> ShowTimerProperty = New<Property<bool>>(true);
    /// UTC Unix seconds; 0 without an end or without a running event.
    const Ref<Property<int>> EndTimeProperty = New<Property<int>>();
    /// The chapter row the list scrolls to.
    const Ref<Property<Weak<SceneObject>>> ScrollItemProperty = New<Property<Weak<SceneObject>>>();
    const Ref<Property<bool>> PlayHiddenTopAnimationProperty = New<Property<bool>>();
    const Ref<Property<bool>> PlayShowTopAnimationProperty = New<Property<bool>>();
    const Ref<Collection<StoryBookChapterItem>> Chapters = New<Collection<StoryBookChapterItem>>();

private:
    void Setup() override;
    /// The window answers `Closed` only once its book is completed and its view is sent.
    std::optional<OfferEventWindowResult> ResultOnDispose() const override { return std::nullopt; }
    void UpdateState();
    Task<> NavigateTo(std::string path);
    Task<> RevealChapters();
    Task<> OnUnlockClick(int chapterIndex);
    void UnlockForFree(int chapterIndex);
    Task<> Purchase(int chapterIndex);
    Task<> OnLevelClick(Ref<LevelData> level);
    void OnLevelStarted(const Ref<LevelData>& level);
    void CompleteIfDue();
    void CloseByTime();
    void CreateViewEvent();
    void SendStep(StoryPicturesEvent::Step step, const std::string& levelId = {});
    /// The chapter's pictures, in order.
    const LevelList& ChapterLevels(int chapterIndex) const;
    /// What the purchase windows show of a chapter: its set's card from the pictures store, by its product.
    Ref<IPageContext> ChapterPurchaseItem(const std::string& productId) const;
    Ref<LevelsCollectionSetData> ChapterSet(int chapterIndex) const;

    Inject<InAppsController> _inApps;
    Inject<IEventsController> _eventsController;
    Inject<IAnalyticsService> _analytics;
    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commands;
    Inject<RewardsController> _rewards;
    Inject<IGameStateController> _gameState;
    Inject<ITimeProvider> _time;
    Inject<LevelsData> _levels;
    Inject<LevelsCollectionData> _collections;
    Inject<LobbyData> _lobby;
    Inject<Container> _container;
    Inject<GameDef> _gameDef;
    Inject<CollectionSetOfferItemsFactory> _offerItems;
    const Ref<StoryBookOfferEventDef> _def;
    const bool _isOpenedAutomatically;
    const std::string _context;
    Ref<OfferEventData> _eventData;
    Ref<OfferViewEvent> _viewEvent;
    Ref<CoroutineTimeScheduler> _scheduler;
    /// The pictures of every chapter, chapter after chapter.
    LevelList _bookLevels;
    StoryPicturesEvent::Pack _pack = StoryPicturesEvent::Pack::trial;
    bool _isLastLevelFinished = false;
    bool _isTutorial = false;
    bool _isPlaying = false;
    bool _isPurchasing = false;
};

} // namespace TansyBrook
