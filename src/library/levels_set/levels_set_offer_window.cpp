/*
 * Drives the offer from its definition to the bought set. Setup checks the definition and works
 * out the prices, and the first activation draws the candidates. Each click starts a flight for
 * the picked one, hides the rest and brings the next selection, until too few candidates are left;
 * then the picks move to the purchase panel and buying opens. PurchaseItems is filled at the click
 * and is the list that the purchase reads. The steps are coroutines that may resume after the
 * window is destroyed, so they check for that before they touch its lists.
 */
#include "library/levels_set/levels_set_offer_window.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "analytics/events/offer_events.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/level_item.h"
#include "core/logging/log.h"
#include "core/time/date_time_utility.h"
#include "defs/catalogue/level_def.h"
#include "defs/catalogue/level_mutators.h"
#include "defs/catalogue/levels_collection_def.h"
#include "library/default_collection_set_page.h"
#include "library/levels_feed_window.h"
#include "library/levels_set/levels_set_events.h"
#include "library/levels_set/levels_set_purchases.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "monetisation/in_apps/product_metadata_utils.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr char FlowRoot[] = "LevelsSetOfferWindow/PicturesFlowRoot";
constexpr char SelectedLevelsTarget[] = "LevelsSetOfferWindow/SelectedLevels";
constexpr char ChooseEffect[] = "ResourceEffects/LevelsSetChoosePicture";
constexpr char PrepurchaseEffect[] = "ResourceEffects/LevelsSetPrepurchasePicture";

/// Indexed by the number of picks that have landed; the fifth message serves three of them.
constexpr std::array<const char*, 10> PickMessages = {
    "ui.levelssetwindow.pick.message1", "ui.levelssetwindow.pick.message2", "ui.levelssetwindow.pick.message3",
    "ui.levelssetwindow.pick.message4", "ui.levelssetwindow.pick.message5", "ui.levelssetwindow.pick.message5",
    "ui.levelssetwindow.pick.message5", "ui.levelssetwindow.pick.message6", "ui.levelssetwindow.pick.message7",
    "ui.levelssetwindow.pick.message8"};

} // namespace

DESCRIBE(SetChooseLevelItem, Context) {
    PROPERTY(Id);
    PROPERTY(Painting);
    PROPERTY(Hide);
    PROPERTY(IdleOffset);
    COMMAND(Select);
}

DESCRIBE(LevelsSetPurchaseIconContext, BasePageContext) {
    PROPERTY(LevelItem);
}

DESCRIBE(LevelsSetOfferWindow, Window) {
    PROPERTY(ChooseItems);
    PROPERTY(CollectedItems);
    PROPERTY(PurchaseItems);
    PROPERTY(ShowTutorialProperty);
    PROPERTY(CollectedItemsCountProperty);
    PROPERTY(ShowPrepurchasePanelProperty);
    PROPERTY(PickMessageProperty);
    PROPERTY(Cost);
    PROPERTY(FakeCost);
    PROPERTY(DropSetSize);
    COMMAND(OnPurchaseButtonClick);
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(LevelsSetOfferCancelWindow, Window) {
    COMMAND(OnConfirmButtonClick);
    COMMAND(OnCloseButtonClick);
}

SetChooseLevelItem::SetChooseLevelItem(Ref<TansyBrook::LevelData> level)
    : LevelData(std::move(level)), IdleOffset(Random::Shared().Value()) {}

const std::string& SetChooseLevelItem::Id() const {
    return LevelData->Def->Id;
}

void SetChooseLevelItem::Setup() {
    // The candidate is shown as the albums would pay it, though the player does not own it yet.
    if (const Ref<LevelDataMutatorDef> mutator = _collections->Def()->LevelsDataMutator)
        mutator->Apply(LevelData);
    // Made after the mutator has run, so the tile is built from the changed level.
    _painting = _tiles->Create(LevelData);
}

void SetChooseLevelItem::Dispose() {
    // Null when the item is disposed before Setup has made the tile.
    if (_painting)
        _painting->Dispose();
    Context::Dispose();
}

// The tiles come in the order of the clicks, so the back one is the last pick. The check is needed
// because back() on an empty vector is undefined.
LevelsSetPurchaseIconContext::LevelsSetPurchaseIconContext(std::string templatePath,
                                                           const std::vector<Ref<TansyBrook::LevelItem>>& tiles)
    : BasePageContext(std::move(templatePath)), LevelItem(tiles.empty() ? nullptr : tiles.back()) {}

// Counts outside the table use its nearest end: -1 gives message1 and 12 gives message8. The inner
// max comes before the cast, since -1 as a size_t would be huge and would select the last message.
std::string LevelsSetOfferWindow::PickMessageFor(int collectedCount) {
    return PickMessages[std::clamp<size_t>(static_cast<size_t>(std::max(collectedCount, 0)), 0,
                                           PickMessages.size() - 1)];
}

LevelsSetOfferWindow::LevelsSetOfferWindow(bool isOpenedAutomatically, std::string context)
    : Window("UI/LevelsSetOfferWindow/LevelsSetOfferWindow"),
      _isOpenedAutomatically(isOpenedAutomatically),
      _context(std::move(context)) {}

// The checks come before the view is counted, so an offer that throws here adds nothing to
// OfferViewsCount.
void LevelsSetOfferWindow::Setup() {
    const Ref<EmptyCollectionFeatureDef> feature = _collections->Def()->EmptyCollectionFeatureDef;
    _offer = feature ? feature->LevelsSetOfferDef : nullptr;
    if (!_offer)
        throw std::runtime_error("The library offers no set of pictures");
    // With no candidates per selection, TryDropNextSelectionSet would report success for an empty
    // selection that nobody could pick from.
    if (_offer->ChooseFromCount < 1 || _offer->SetSize < 1)
        throw std::invalid_argument(fmt::format("A set of pictures needs a size and candidates, not {} of {}",
                                                _offer->SetSize, _offer->ChooseFromCount));
    // A discount of 100 would divide by zero in the factor below, and a larger one would make the
    // factor negative.
    if (_offer->Discount < 0 || _offer->Discount >= 100)
        throw std::invalid_argument(fmt::format(
            "The discount of a set of pictures must be at least 0 and below 100, not {}", _offer->Discount));
    DropSetSize = _offer->SetSize;

    // Incremented first, so the first view is reported as 1.
    const int views = ++_collections->LevelsSetOffer.OfferViewsCount;
    const std::optional<StoreProductMetadata> metadata = _inApps->GetProductMetadata(_offer->ProductId);
    Cost = ProductMetadataUtils::GetCost(metadata);
    // The factor undoes the discount: 60 gives 100 / (100 - 60) = 2.5, so a real price of 4 stands
    // against 10 before rounding.
    FakeCost = ProductMetadataUtils::GetCost(ProductMetadataUtils::GenerateNiceFakeMetadata(
        metadata, 100.0f / (100.0f - _offer->Discount), CostRoundingStyle::Sale));
    _viewEvent = New<OfferViewEvent>(OfferId, _isOpenedAutomatically ? OfferOpenType::Auto : OfferOpenType::Manual,
                                     _context, _offer->ProductId, false, views);
    // Not awaited, as it lasts as long as the window. It comes after _viewEvent is made, which is
    // the event it sends.
    SendViewWhenDestroyed();
    Window::Setup();
}

// The event leaves only when the window is destroyed, so an outcome that OnPurchaseButtonClick has
// set by then travels with it.
Task<> LevelsSetOfferWindow::SendViewWhenDestroyed() {
    co_await UntilDestroyed();
    _analytics->SendEvent(_viewEvent);
}

void LevelsSetOfferWindow::OnActiveChanged(bool isActive) {
    if (isActive)
        Log::Guard([this] { EnsureInitialized(); });
}

// Runs its body once, on the first activation. The flag is set last, so if a step throws, the next
// activation tries again.
void LevelsSetOfferWindow::EnsureInitialized() {
    if (_isInitialized)
        return;
    // The number of selections follows from how many levels come back: 10 levels at 2 candidates
    // each give five selections, and 9 give four, with one level left over.
    _preparedLevels = _levelsController->GetNextRandomLevels(2 * _offer->SetSize);
    _hideChoosingItemsTasks.clear();
    _analyticsEvent = New<PicturesSelectedEvent>();
    StartFirstSelection();
    UpdatePickMessage();
    _isInitialized = true;
}

// The player gets the first candidates after a short pause, and the window may be closed during
// it, hence the check before anything is added.
Task<> LevelsSetOfferWindow::StartFirstSelection() {
    co_await DelayRealtime(FirstSelectionDelay, LifetimeCts().Token());
    if (IsDestroyed())
        co_return;
    ShowTutorialProperty->SetValue(true);
    TryDropNextSelectionSet();
}

// Adds a whole selection or nothing. False means that the prepared levels are used up, which the
// click handler takes as the end of the picking.
bool LevelsSetOfferWindow::TryDropNextSelectionSet() {
    if (std::ssize(_preparedLevels) < _offer->ChooseFromCount)
        return false;
    // The start of the thinking time that ItemClickEventHandler measures.
    _selectionStartTime = DateTimeUtility::DeviceLocalNow();
    for (int i = 0; i < _offer->ChooseFromCount; ++i) {
        // Held by value, because a reference to the front would dangle after the erase.
        const Ref<LevelData> level = _preparedLevels.front();
        _preparedLevels.erase(_preparedLevels.begin());
        const auto item = _container->Create<SetChooseLevelItem>(level);
        // Subscribed under this window, so that the click handler can remove it again with
        // UnsubscribeAll(this).
        item->OnClick.Subscribe(this, [this](Ref<SetChooseLevelItem> picked) { ItemClickEventHandler(picked); });
        ChooseItems->Add(item);
    }
    return true;
}

// Handles the single pick of a selection. Everything up to the first wait happens within the
// click: the flight starts, all candidates stop listening and the pick is recorded. The argument
// is taken by value so that the coroutine keeps its own reference to the item across the waits.
Task<> LevelsSetOfferWindow::ItemClickEventHandler(Ref<SetChooseLevelItem> picked) {
    SoundEngine::PostEvent(SoundIds::EVENTS::LEVELSSETWINDOW_ITEMCLICK, Node());
    ShowTutorialProperty->SetValue(false);
    // Started but not awaited here, so the next selection can appear while this pick is still
    // flying. Only the last pick waits for its flight.
    Task<> drop = PlayDropEffect(picked);
    std::vector<std::string> offered;
    for (const Ref<SetChooseLevelItem>& candidate : *ChooseItems) {
        // The picked painting vanishes at once, as the flying tile takes its place; the others
        // play their hide animation.
        if (candidate == picked)
            candidate->Painting()->SetIsHidden(true);
        else
            _hideChoosingItemsTasks.push_back(candidate->Hide->AnimateAsync());
        // A selection takes one pick.
        candidate->OnClick.UnsubscribeAll(this);
        offered.push_back(candidate->Id());
    }
    // Taken before the waits, so the hide animations do not count as thinking time.
    const TimeSpan thought = DateTimeUtility::DeviceLocalNow() - _selectionStartTime;
    _analyticsEvent->AddSelectionData(std::move(offered), picked->Id(), static_cast<int>(thought.TotalMilliseconds()));

    // The exchange empties the member before the wait, so the next selection starts with a fresh
    // list of tasks.
    co_await WhenAll(std::exchange(_hideChoosingItemsTasks, {}));
    // Closed meanwhile: disposal has cleared the lists, and nothing may fill them again.
    if (IsDestroyed())
        co_return;
    // Must come before the next drop, which adds to the same collection; clearing afterwards would
    // remove the new candidates.
    ClearChooseItems();
    if (TryDropNextSelectionSet())
        co_return;
    // No selection is left, so this was the last pick. Its tile joins CollectedItems only after
    // landing, and the prepurchase flights look there.
    co_await drop;
    if (!IsDestroyed())
        PlayPrepurchaseEffects();
}

// Makes three tiles of one level: a hidden one for the purchase panel, one that flies, and a
// hidden one for the collected row. The first is added before any wait, so PurchaseItems follows
// the order of the clicks and already holds a pick that is still in the air.
Task<> LevelsSetOfferWindow::PlayDropEffect(Ref<SetChooseLevelItem> picked) {
    const Ref<LevelData> level = picked->LevelData;
    const Ref<LevelItem> collected = _tiles->CreateHidden(level);
    PurchaseItems->Add(_tiles->CreateHidden(level));
    const Ref<LevelItem> flying = _tiles->Create(level);
    // Disposes the flying tile on every way out, whether the flight ends normally, the window is
    // gone or an exception passes through.
    const Finally disposeFlying([flying] { flying->Dispose(); });
    const auto flight = _container->Create<ResourceFlowOperation>();
    flight->InitializeWithTweenTarget(FlowRoot)
        .SetInputsLocked(false)
        .SetContext(flying)
        .SetEffectKey(ChooseEffect)
        .SetSource("PaintingPlaceholder/" + level->Def->Id)
        .AddTargetCallback({this,
                            [this](std::optional<int>) {
                                CollectedItemsCountProperty->SetValue(CollectedItemsCountProperty->GetValue() + 1);
                            }})
        .SetTarget(SelectedLevelsTarget);
    co_await flight->RunAsync();
    // The collected tile is not in CollectedItems yet, so the window's disposal could not reach it
    // and it is disposed by hand.
    if (IsDestroyed()) {
        collected->Dispose();
        co_return;
    }
    // Comes after the flight because it reads the count that the target callback raises.
    UpdatePickMessage();
    CollectedItems->Add(collected);
    collected->SetIsHidden(false);
    collected->PlayShowAnimationProperty->SetValue(true);
}

// Sends the picks to the purchase panel one after another. The loop waits for the interval and not
// for each flight, so flights may overlap; four picks take 4 x 0.05 = 0.2 seconds to go through.
Task<> LevelsSetOfferWindow::PlayPrepurchaseEffects() {
    for (int i = 0; i < PurchaseItems->Count(); ++i) {
        const Ref<LevelItem> tile = PurchaseItems->At(i);
        // The source callback below accepts a null here and then hides nothing.
        const Ref<LevelItem> collected = CollectedItems->GetItem(i);
        const auto flight = _container->Create<ResourceFlowOperation>();
        flight->InitializeWithTweenTarget(FlowRoot)
            .SetInputsLocked(false)
            .SetContext(tile)
            .SetEffectKey(PrepurchaseEffect)
            .SetSource("CollectedPictures/" + tile->Id())
            .SetSiblingMode(SiblingMode::AsFirst)
            .AddSourceCallback({this,
                                [collected](std::optional<int>) {
                                    if (collected)
                                        collected->SetIsHidden(true);
                                }})
            .AddTargetCallback({this, [tile](std::optional<int>) { tile->SetIsHidden(false); }})
            .SetTarget("PurchasePictures/" + tile->Id())
            .Run();
        co_await DelayRealtime(PrepurchaseFlightsInterval, LifetimeCts().Token());
        if (IsDestroyed())
            co_return;
    }
    // Opens the purchase: OnPurchaseButtonClick ignores clicks until this is set.
    _hasRewards = true;
    ShowPrepurchasePanelProperty->SetValue(true);
}

// Buys the composed set. A click does nothing before the picks have reached the panel, while a
// purchase is running or after one has succeeded.
Task<> LevelsSetOfferWindow::OnPurchaseButtonClick() {
    if (!_hasRewards || _isPurchaseProcessing || _isPurchased)
        co_return;
    _isPurchaseProcessing = true;
    // Resets the flag on every exit, exceptions included, so that a failed attempt can be
    // repeated.
    const Finally done([this] { _isPurchaseProcessing = false; });
    try {
        // Saved first: a purchase that the store delivers only at the next start still gives exactly these.
        _purchases->Prepare(PurchaseIds());
        const PurchaseResult result = co_await _inApps->PurchaseAsync(_offer->ProductId, std::nullopt);
        if (result.IsSucceeded) {
            // Nothing sets this back, so the same window cannot buy twice. Both analytics events
            // must be updated before ProcessSuccessfulPurchase, which destroys the window and so
            // causes them to be sent.
            _isPurchased = true;
            _viewEvent->SetSuccessful(_offer->ProductId);
            _analyticsEvent->MarkPurchased();
            ProcessSuccessfulPurchase();
        } else if (result.FailReason == FailReasonType::NoInternet) {
            _viewEvent->SetFailed(_offer->ProductId);
            _windows->GetScreen<NoInternetWindow>(NoInternetCode)->Activate();
        } else {
            _viewEvent->SetFailed(_offer->ProductId);
            _windows->GetScreen<PurchaseFailedWindow>(PurchaseIcon())->Activate();
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Shows the result, waits until the player closes it, removes the offer and leads to the library
// feed. If the feed is already the current window, it is left as it is.
Task<> LevelsSetOfferWindow::ProcessSuccessfulPurchase() {
    try {
        const auto succeeded = _windows->GetScreen<PurchaseSucceedWindow>(PurchaseIcon());
        DestroyWhenBecameHidden();
        co_await succeeded->SetActiveAsync(true);
        co_await succeeded->WhileActive();
        // A window over the offer need not hide it, and the set is bought: the offer goes either way.
        const std::vector<std::string> bought = PurchaseIds();
        // The ids are copied before this call because Dispose clears PurchaseItems.
        Destroy();
        // The history is asked for its current window only once this one is gone.
        co_await UntilDestroyed();
        if (_history->CurrentWindowIs<LevelsFeedWindow>())
            co_return;
        _history->DestroyHistory();
        const auto feed = _windows->GetScreen<LevelsFeedWindow>();
        // Created first and activated last, so the bought pictures are hidden on the page before
        // the feed is shown.
        co_await feed->CreateAsync();
        if (const auto page = feed->GetPage<DefaultCollectionSetPage>())
            page->HideLevelItems(bought);
        feed->Activate();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Closing only opens the question. The offer is destroyed by the callback, which runs when the
// player confirms.
Task<> LevelsSetOfferWindow::OnCloseButtonClick() {
    try {
        const auto cancel = _windows->GetScreen<LevelsSetOfferCancelWindow>();
        cancel->Initialize({this, [this] { Destroy(); }});
        co_await cancel->CreateAndActivateAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Counts landings and not clicks, so the message stays behind while a pick is flying.
void LevelsSetOfferWindow::UpdatePickMessage() {
    PickMessageProperty->SetValue(PickMessageFor(CollectedItemsCountProperty->GetValue()));
}

// May be called again on an empty list, as happens when the window is disposed after the last
// selection.
void LevelsSetOfferWindow::ClearChooseItems() {
    for (const Ref<SetChooseLevelItem>& item : *ChooseItems)
        item->Dispose();
    ChooseItems->Clear();
}

Ref<LevelsSetPurchaseIconContext> LevelsSetOfferWindow::PurchaseIcon() const {
    return New<LevelsSetPurchaseIconContext>(_offer->Icon, PurchaseItems->Items());
}

// In the order of the clicks. The same ids go to the store reward and to the feed page that hides
// them.
std::vector<std::string> LevelsSetOfferWindow::PurchaseIds() const {
    std::vector<std::string> ids;
    for (const Ref<LevelItem>& tile : *PurchaseItems)
        ids.push_back(tile->Id());
    return ids;
}

void LevelsSetOfferWindow::Dispose() {
    // Null when the window was never activated. Otherwise the picks are reported even if nothing
    // was bought.
    if (_analyticsEvent)
        _analytics->SendEvent(_analyticsEvent);
    Window::Dispose();
    ClearChooseItems();
    ClearTiles(*PurchaseItems);
    ClearTiles(*CollectedItems);
}

// Needs Initialize to have been called, since the callback is invoked without a check.
void LevelsSetOfferCancelWindow::OnConfirmButtonClick() {
    _confirmationAction();
    Destroy();
}

} // namespace TansyBrook
