/*
 * Runs the story book's window: it builds a row per chapter, unlocks chapters for free or through
 * the store, starts pictures and reports these steps to analytics. Setup finds the running event,
 * picks the template and fills the rows and the flat picture list; UpdateState later derives the
 * rows from ownership and finished pictures. A null event means that the book is no longer
 * running, and much of the code branches on it. The pack field is shared by the analytics steps,
 * so it's set before the step that should carry it. Dispose completes a finished book and sends
 * the view event.
 */
#include "liveops/story_books/story_book_window.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "catalogue/rewards/picture_rewards.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "core/operation_info.h"
#include "core/time/time_provider.h"
#include "core/time/time_scheduler.h"
#include "defs/game_def.h"
#include "defs/liveops/story_book_offer_event_def.h"
#include "defs/mall/mall_def.h"
#include "level/level_commands.h"
#include "library/levels_feed_window.h"
#include "liveops/events/events_controller.h"
#include "liveops/mall/collection_set_offer_items_factory.h"
#include "liveops/mall/collection_set_offer_page.h"
#include "model/liveops/events_data.h"
#include "model/liveops/offer_event_data.h"
#include "model/rewards/rewards_controller.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "persistence/game_state_controller.h"
#include "runtime/objects/game_local.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "ui/flow/tween_target.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(StoryBookWindow, Window) {
    COMPUTED("TitleKey", self.Def()->TitleKey);
    PROPERTY(AlbumIdProperty);
    PROPERTY(ShowCloseProperty);
    PROPERTY(ShowMascotProperty);
    PROPERTY(ShowTimerProperty);
    PROPERTY(EndTimeProperty);
    PROPERTY(ScrollItemProperty);
    PROPERTY(PlayHiddenTopAnimationProperty);
    PROPERTY(PlayShowTopAnimationProperty);
    PROPERTY(Chapters);
    COMMAND(OnCloseButtonClick);
    COMMAND(OnShowButtonClick);
}

namespace {

constexpr char CloseTaskId[] = "TansyBrook.StoryBookWindow";
// The pause after each row: the fourth row starts after three pauses, 0.6 in total.
constexpr double ChapterRevealDelay = 0.2;

/// The picture last started from a story book, until the next book's window is set up.
struct StartedLevel {
    std::string Id;
};

} // namespace

StoryBookWindow::StoryBookWindow(Ref<StoryBookOfferEventDef> def, bool isOpenedAutomatically, std::string context)
    : OfferEventWindowBase(RunningTemplate, true),
      _def(std::move(def)),
      _isOpenedAutomatically(isOpenedAutomatically),
      _context(std::move(context)) {}

// Refers to storage that outlives the window; the next Setup empties it, so copy the value to keep
// it.
const std::string& StoryBookWindow::StartedLevelName() {
    return GameLocal<StartedLevel>().Id;
}

void StoryBookWindow::Setup() {
    OfferEventWindowBase::Setup();
    _scheduler = New<CoroutineTimeScheduler>();
    for (const Ref<OfferEventData>& event : _eventsController->GetEvents<OfferEventData>()) {
        // Compares the definition itself. When nothing matches, the event stays null and the book
        // is treated as completed.
        if (event->Def() == _def) {
            _eventData = event;
            break;
        }
    }
    if (_def->Chapters.empty())
        throw std::runtime_error("The story book " + _def->AnalyticsId + " has no chapters");
    const StoryBookChapterDef* firstPaid = _def->FirstPaidChapter();
    if (!firstPaid)
        throw std::runtime_error("The story book " + _def->AnalyticsId + " has no paid chapter");
    // Turns the pointer into an index, which requires FirstPaidChapter to point into this same
    // vector; the third chapter gives 2.
    const int firstPaidIndex = static_cast<int>(firstPaid - _def->Chapters.data());
    const int lastIndex = static_cast<int>(_def->Chapters.size()) - 1;

    if (_eventData)
        CreateViewEvent();
    AlbumIdProperty->SetValue(_def->Chapters.front().LevelsCollectionSetId);
    const Ref<LevelsCollectionSetData> lastSet = ChapterSet(lastIndex);
    const Ref<LevelsCollectionSetData> firstPaidSet = ChapterSet(firstPaidIndex);
    const LevelList& lastLevels = ChapterLevels(lastIndex);
    // An empty last chapter counts as unfinished here, while UpdateState lets an empty chapter
    // pass as finished.
    _isLastLevelFinished = !lastLevels.empty() && lastLevels.back()->IsFinished();

    // The order matters: a missing event comes first, then a finished book, and only an unfinished
    // running book gets a closing task. With an end time of 1000 and a clock at 940, the task is
    // added with a delay of 60.
    if (!_eventData) {
        SetTemplatePath(CompletedTemplate);
    } else if (_isLastLevelFinished) {
        SetTemplatePath(FinalTemplate);
    } else if (const int endTime = _eventData->EndTime(); endTime > 0) {
        _scheduler->AddTask(CloseTaskId, endTime - _time->GetUtcTime(), {this, [this] { CloseByTime(); }});
    }

    int currentChapter = -1;
    for (int i = 0; i <= lastIndex; ++i) {
        // The third argument is the number of pictures in the earlier chapters, so it must be read
        // before this chapter's pictures are appended below. Chapters of 5, 4 and 6 pictures give
        // their rows 0, 5 and 9.
        const auto row = _container->Create<StoryBookChapterItem>(_def, i, static_cast<int>(_bookLevels.size()),
                                                                  _isLastLevelFinished);
        row->OnUnlockClickEvent.Subscribe(this, [this](int index) { OnUnlockClick(index); });
        row->OnLevelClickEvent.Subscribe(this, [this](const Ref<LevelData>& level) { OnLevelClick(level); });
        Chapters->Add(row);
        const LevelList& levels = ChapterLevels(i);
        // Remembers the first chapter with an unfinished picture. If there is none, the index
        // stays -1 and the window doesn't scroll.
        if (currentChapter < 0 && std::ranges::any_of(levels, [](const Ref<LevelData>& l) { return !l->IsFinished(); }))
            currentChapter = i;
        _bookLevels.insert(_bookLevels.end(), levels.begin(), levels.end());
    }
    UpdateState();
    if (currentChapter >= 0)
        NavigateTo(fmt::format(fmt::runtime(ChapterTargetFormat), currentChapter + 1));

    if (lastSet->IsOwned() || firstPaidSet->IsOwned()) {
        // Set before UnlockForFree, whose analytics step carries the pack. Owning the last set
        // takes precedence over owning the first paid one.
        _pack = lastSet->IsOwned() ? StoryPicturesEvent::Pack::free_bonus : StoryPicturesEvent::Pack::paid;
        UnlockForFree(0);
        // UpdateState has already run with the first set perhaps still locked, so its row is
        // brought up to date by hand.
        Chapters->At(0)->SetState(true, true, true);
    }

    std::string& started = GameLocal<StartedLevel>().Id;
    if (!_eventData) {
        _pack = StoryPicturesEvent::Pack::free_bonus;
        SendStep(StoryPicturesEvent::Step::Album_view);
    } else if (_context == "QuitCore" && !IsBlank(started)) {
        // The finished picture counts only if it's the one last started from a story book, not one
        // started elsewhere.
        if (const Ref<LevelData> completed = _lobby->LastCompletedLevel(); completed && completed->Def->Id == started)
            SendStep(StoryPicturesEvent::Step::Slot_N_end, started);
    }
    // Cleared whichever branch ran, so one start can't be reported as finished by a second window.
    // It's a reference to the shared string, hence the clearing after SendStep has used it.
    started.clear();
}

// Replaces an earlier view event, if there is one. It reads the popup counter at this moment, so a
// showing must be counted before the call.
void StoryBookWindow::CreateViewEvent() {
    _viewEvent = New<OfferViewEvent>(_eventData->RecordDef()->Id,
                                     _isOpenedAutomatically ? OfferOpenType::Auto : OfferOpenType::Manual, _context,
                                     std::string(), false, _eventData->PopupCounter());
}

// Gives a set or throws, so callers use the result without a null check; an index out of range
// throws too.
Ref<LevelsCollectionSetData> StoryBookWindow::ChapterSet(int chapterIndex) const {
    const std::string& id = _def->Chapters.at(chapterIndex).LevelsCollectionSetId;
    if (Ref<LevelsCollectionSetData> set = _collections->GetCollection(id))
        return set;
    throw std::runtime_error("The story book " + _def->AnalyticsId + " names the collection set " + id +
                             ", which does not exist");
}

const LevelList& StoryBookWindow::ChapterLevels(int chapterIndex) const {
    return StoryBookChapterLevels(*_def, chapterIndex, *_collections, *_levels);
}

void StoryBookWindow::UpdateState() {
    const int endTime = _eventData ? _eventData->EndTime() : 0;
    ShowTimerProperty->SetValue(_eventData && endTime > 0);
    EndTimeProperty->SetValue(_eventData ? endTime : 0);
    // Both flags start true, so nothing before the first chapter holds it back. Say chapter 0 is
    // owned and finished, chapter 1 is owned with pictures left, and chapter 2 isn't owned: when
    // no lock has to be lifted, the rows get (true, true, true), (true, true, true) and (false,
    // true, false).
    bool previousOwned = true;
    bool chainFinished = true;
    for (int i = 0; i < Chapters->Count(); ++i) {
        const Ref<StoryBookChapterItem> row = Chapters->At(i);
        const bool owned = ChapterSet(i)->IsOwned();
        // The row still shows its lock although the set is owned, so it goes through ShowUnlock;
        // other combinations are set directly.
        if (owned && row->IsLockedProperty->GetValue())
            row->ShowUnlock(chainFinished);
        else
            row->SetState(owned, previousOwned, chainFinished);
        const LevelList& levels = ChapterLevels(i);
        // Once a chapter breaks the chain, the later ones stay behind it even if their own
        // pictures are finished.
        chainFinished = chainFinished && (levels.empty() || levels.back()->IsFinished());
        previousOwned = owned;
    }
}

// Takes the path by value, because the coroutine goes on after the caller's formatted string is
// gone.
Task<> StoryBookWindow::NavigateTo(std::string path) {
    try {
        // The rows come some frames after the window's node, and a row is a target only once it is made; the scroll
        // then waits a frame more for the list's layout.
        const CancellationToken lifetime = LifetimeCts().Token();
        while (!Node() || !TweenTarget::Get(path)) {
            // The lifetime token ends the polling if the window goes before the row appears.
            if (co_await WasCancelled(NextFrame(lifetime)))
                co_return;
        }
        if (co_await WasCancelled(NextFrame(lifetime)))
            co_return;
        ScrollItemProperty->SetValue(Weak<SceneObject>(TweenTarget::Get(path)));
    } catch (const std::exception& error) {
        Log::Exception(error);
        SetException(std::current_exception());
    }
}

Ref<StoryBookWindow> StoryBookWindow::StartTutorial() {
    _isTutorial = true;
    if (_eventData) {
        // Counted first, since CreateViewEvent reads the counter. The new view event replaces the
        // one made in Setup.
        _eventData->IncrementDisplaysCounter(_time->GetUtcTime());
        CreateViewEvent();
    }
    ShowCloseProperty->SetValue(false);
    ShowMascotProperty->SetValue(false);
    ShowTimerProperty->SetValue(false);
    for (int i = 0; i < Chapters->Count(); ++i)
        Chapters->At(i)->SetState(false, i == 0, i == 0);
    PlayHiddenTopAnimationProperty->SetValue(true);
    for (const Ref<StoryBookChapterItem>& row : *Chapters)
        row->PlayHiddenAnimationProperty->SetValue(true);
    return this;
}

void StoryBookWindow::ShowTopAndChapters() {
    // Returns at the first wait; the rows go on appearing in the coroutine.
    RevealChapters();
}

Task<> StoryBookWindow::RevealChapters() {
    try {
        PlayHiddenTopAnimationProperty->SetValue(false);
        PlayShowTopAnimationProperty->SetValue(true);
        const CancellationToken lifetime = LifetimeCts().Token();
        for (const Ref<StoryBookChapterItem>& row : Chapters->Items()) {
            row->PlayHiddenAnimationProperty->SetValue(false);
            row->PlayShowAnimationProperty->SetValue(true);
            if (co_await WasCancelled(Delay(ChapterRevealDelay, lifetime)))
                co_return;
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
        SetException(std::current_exception());
    }
}

Task<> StoryBookWindow::OnUnlockClick(int chapterIndex) {
    // The tutorial grants the clicked chapter without looking at its price and refreshes just that
    // row. UpdateState would put real ownership back into the other rows and could bring the
    // hidden timer back.
    if (_isTutorial) {
        UnlockForFree(chapterIndex);
        Chapters->At(chapterIndex)->ShowUnlock(true);
        co_return;
    }
    if (!_def->Chapters.at(chapterIndex).IsFree()) {
        co_await Purchase(chapterIndex);
        co_return;
    }
    UnlockForFree(chapterIndex);
    UpdateState();
}

void StoryBookWindow::UnlockForFree(int chapterIndex) {
    const Ref<LevelsCollectionSetData> set = ChapterSet(chapterIndex);
    // An owned set is neither granted nor reported again, which lets Setup call this for the first
    // chapter without checking.
    if (set->IsOwned())
        return;
    const auto reward = New<LevelsCollectionSetRewardDef>();
    reward->Id = set->Id;
    const std::string recordId = _eventData ? _eventData->RecordDef()->Id : std::string();
    // Without a running event the id is empty and the operation is named "Free<>".
    _rewards->Apply(reward, AdditionalOperationInfo("Free<" + recordId + ">", _context));
    _gameState->Save(true);
    if (chapterIndex == 0) {
        SendStep(StoryPicturesEvent::Step::Activation_by_player);
    } else {
        // Changes the pack before the step below, so the gift is reported as a free bonus.
        _pack = StoryPicturesEvent::Pack::free_bonus;
        SendStep(StoryPicturesEvent::Step::Gift_pack_activated);
    }
}

Task<> StoryBookWindow::Purchase(int chapterIndex) {
    // Ignores further clicks while a purchase is under way.
    if (_isPurchasing)
        co_return;
    // The book's end can close the window while the store is busy; the purchase still finishes its steps.
    const Ref<StoryBookWindow> self(this);
    _isPurchasing = true;
    // Clears the flag on each way out, early returns and exceptions included. It's declared after
    // self, so it runs while the window is still held.
    const Finally done([this] { _isPurchasing = false; });
    try {
        const std::string productId = _def->Chapters.at(chapterIndex).ProductId;
        SendStep(StoryPicturesEvent::Step::Click_buy_pack);
        // Copied now, because CompleteIfDue may clear the event while the store is awaited.
        const std::string recordId = _eventData ? _eventData->RecordDef()->Id : std::string();
        // Made before the store is asked, so the failure and success windows show the same item;
        // it may be null.
        const Ref<IPageContext> purchaseItem = ChapterPurchaseItem(productId);
        const PurchaseResult result = co_await _inApps->PurchaseAsync(productId, recordId);
        if (!result.IsSucceeded) {
            if (_viewEvent)
                _viewEvent->SetFailed(productId);
            if (result.FailReason == FailReasonType::NoInternet) {
                const auto notice = _windows->GetScreen<NoInternetWindow>(NoInternetCode);
                notice->Activate();
                co_await notice->WhileVisible();
            } else {
                const auto failed = _windows->GetScreen<PurchaseFailedWindow>(purchaseItem);
                failed->Activate();
                co_await failed->WhileVisible();
            }
            co_return;
        }
        if (_viewEvent)
            _viewEvent->SetSuccessful(productId);
        _pack = StoryPicturesEvent::Pack::paid;
        SendStep(StoryPicturesEvent::Step::Pack_purchased);
        if (_eventData)
            _eventsController->RemoveEndTimeSchedule(recordId);
        // Together with the removal above, this takes away both end-time schedules: the
        // controller's for this event and the window's own closing task.
        _scheduler->RemoveTask(CloseTaskId);
        _gameState->Save(true);
        const auto succeeded = _windows->GetScreen<PurchaseSucceedWindow>(purchaseItem);
        co_await succeeded->SetActiveAsync(true);
        co_await succeeded->WhileActive();
        // Waits until the success window is no longer active, so the bought row isn't unlocked
        // underneath it.
        UpdateState();
    } catch (const std::exception& error) {
        Log::Exception(error);
        SetException(std::current_exception());
    }
}

Ref<IPageContext> StoryBookWindow::ChapterPurchaseItem(const std::string& productId) const {
    // A missing mall, store or offer ends in the same logged null. An item that can't be created
    // gives null without a log entry.
    const Ref<PicturesStoreDef> store = _gameDef->Mall ? _gameDef->Mall->PicturesStore() : nullptr;
    const Ref<CollectionSetOfferDef> offer = store ? store->FindCollectionSetOffer(productId) : nullptr;
    if (!offer) {
        Log::Error("[StoryBook] The pictures store has no set offer of the chapter product " + productId);
        return nullptr;
    }
    const Ref<CollectionSetOfferItem> item = _offerItems->Create(offer, true);
    return item ? Ref<IPageContext>(New<CollectionSetOfferPurchaseItem>(item)) : nullptr;
}

Task<> StoryBookWindow::OnLevelClick(Ref<LevelData> level) {
    if (level->IsFinished() || _isPlaying)
        co_return;
    // OnLevelStarted destroys the window while the command may still be running; this reference
    // keeps the object alive until the coroutine ends.
    const Ref<StoryBookWindow> self(this);
    _isPlaying = true;
    const Finally done([this] { _isPlaying = false; });
    try {
        co_await _commands->ExecuteAsync<PlayLevelCommand>(
            level, Callback<void()>(this, [this, level] { OnLevelStarted(level); }));
    } catch (const std::exception& error) {
        Log::Exception(error);
        SetException(std::current_exception());
    }
}

void StoryBookWindow::OnLevelStarted(const Ref<LevelData>& level) {
    // Kept outside the window, which is about to go, so that the next book's Setup can recognise
    // the picture when the player returns.
    GameLocal<StartedLevel>().Id = level->Def->Id;
    SendStep(StoryPicturesEvent::Step::Slot_N_start, level->Def->Id);
    Destroy();
}

void StoryBookWindow::OnCloseButtonClick() {
    Destroy();
}

Task<> StoryBookWindow::OnShowButtonClick() {
    // The window is destroyed first but still used below, so the coroutine holds it until the
    // library is open.
    const Ref<StoryBookWindow> self(this);
    try {
        Destroy();
        CompleteIfDue();
        SendStep(StoryPicturesEvent::Step::Stories_button_click);
        const Ref<LevelsFeedWindow> library = _windows->GetScreen<LevelsFeedWindow>();
        co_await library->CreateAsync();
        // The tab is chosen after the pages are created and before the library is activated.
        library->SelectTab(LevelsFeedWindowTabType::StoriesFeed);
        library->Activate();
    } catch (const std::exception& error) {
        Log::Exception(error);
        SetException(std::current_exception());
    }
}

void StoryBookWindow::CompleteIfDue() {
    if (!_eventData || !_isLastLevelFinished)
        return;
    const std::string id = _eventData->RecordDef()->Id;
    // Cleared before the controller is called, so a second call, such as the one from Dispose
    // after the show button, finds nothing to complete. The id is copied beforehand for the same
    // reason.
    _eventData = nullptr;
    _eventsController->CompleteEvent(id);
}

void StoryBookWindow::CloseByTime() {
    Destroy();
}

void StoryBookWindow::SendStep(StoryPicturesEvent::Step step, const std::string& levelId) {
    // The slot is -1 for a step without a picture, 0 for a picture outside this book, and
    // otherwise counted from one across the chapters. With chapters of 5 and 4 pictures, the
    // second picture of the second chapter is slot 7.
    int slot = -1;
    if (!levelId.empty()) {
        const auto found = std::ranges::find_if(
            _bookLevels, [&levelId](const Ref<LevelData>& level) { return level->Def->Id == levelId; });
        slot = found == _bookLevels.end() ? 0 : static_cast<int>(found - _bookLevels.begin()) + 1;
    }
    _analytics->SendEvent<StoryPicturesEvent>(_def->AnalyticsId, step, _pack, slot, levelId);
}

void StoryBookWindow::Dispose() {
    OfferEventWindowBase::Dispose();
    // Reached on the other ways out too, so a finished book is completed even if the player just
    // closes the window.
    Log::Guard([this] { CompleteIfDue(); });
    // Null if the window is disposed before Setup made the scheduler.
    if (_scheduler)
        _scheduler->RemoveTask(CloseTaskId);
    // Sent at the end so that it can carry a purchase result recorded while the window was open.
    if (_viewEvent)
        _analytics->SendEvent(_viewEvent);
    for (const Ref<StoryBookChapterItem>& row : *Chapters)
        row->Dispose();
    Chapters->Clear();
    SetResult(OfferEventWindowResult::Closed);
}

} // namespace TansyBrook
