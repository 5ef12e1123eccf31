/*
 * Carries a timed offer's window from its setup to the result its callers wait for, and holds the
 * base that other offer windows share. The base answers those callers on disposal and sends the
 * view event at destruction. The generic window finds the offer's product, sorts the rewards into
 * the bound fields and hands a purchase to the events controller, whose callbacks lead to
 * OnComplete or OnFail. A rewards tracker spans that purchase, so that the drop effects can show
 * what was granted.
 */
#include "liveops/offers/offer_event_window.h"

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "analytics/events/offer_events.h"
#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "binding/linked_context.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/records/in_apps_def.h"
#include "liveops/events/events_controller.h"
#include "model/liveops/offer_event_data.h"
#include "model/resources/resources_data.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "model/rewards/rewards_tracker.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "rewards/reward_drop_commands.h"
#include "rewards/reward_item.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(GenericOfferEventWindow, Window) {
    COMPUTED("Gold", self.Gold);
    PROPERTY(Banner);
    PROPERTY(TitleKey);
    PROPERTY(Discount);
    PROPERTY(DiscountBaseRewards);
    PROPERTY(DiscountBonusRewards);
    PROPERTY(GoldReward);
    PROPERTY(MainReward);
    PROPERTY(BoosterRewards);
    PROPERTY(MinorRewards);
    PROPERTY(Cost);
    PROPERTY(FakeCost);
    PROPERTY(EndTimeProperty);
    COMMAND(OnPurchaseButtonClick);
    COMMAND(OnCloseButtonClick);
}

namespace {

constexpr char StarterPackRecordId[] = "StarterPackOfferEvent";

/// The rewards with the tag, merged where they group, as items in that order.
void FillTagged(Collection<RewardItem>& items, const RewardList& rewards, std::string_view tag) {
    // Filtering comes before grouping, so a Base reward and a Bonus reward of the same kind are
    // not merged with each other. With no reward of the tag the collection gets nothing.
    RewardList tagged;
    std::ranges::copy_if(rewards, std::back_inserter(tagged),
                         [&](const Ref<RewardDef>& reward) { return RewardDefUtils::HasTag(reward, tag); });
    for (const Ref<RewardDef>& reward : RewardDefUtils::Group(tagged))
        items.Add(New<RewardItem>(reward));
}

} // namespace

void OfferEventWindowBase::Dispose() {
    // The result is set before the base class tears the window down. An empty one sets nothing
    // here and leaves the answer to a task still under way, as in the no-ads window's celebration.
    if (const std::optional<OfferEventWindowResult> result = ResultOnDispose())
        SetResult(*result);
    Window::Dispose();
}

// Both references are taken by value, so the coroutine owns them and can still send the event
// after the window has let go of its own.
Task<> OfferEventWindowBase::SendViewWhenDestroyed(Ref<IAnalyticsService> analytics, Ref<OfferViewEvent> viewEvent) {
    co_await UntilDestroyed();
    analytics->SendEvent(viewEvent);
}

// Returns only once the notice has gone, so a caller can hold back its result until the player has
// seen it. A lost connection has its own notice with a code; the other reasons share one window
// that shows the icon.
Task<> ShowOfferPurchaseFailure(Ref<IWindowsService> windows, CompleteEventFailReason reason,
                                std::string noInternetCode, std::string iconTemplate) {
    if (reason == CompleteEventFailReason::NoInternet) {
        const auto notice = windows->GetScreen<NoInternetWindow>(std::move(noInternetCode));
        notice->Activate();
        co_await notice->WhileVisible();
    } else {
        const auto failed = windows->GetScreen<PurchaseFailedWindow>(New<BasePageContext>(std::move(iconTemplate)));
        failed->Activate();
        co_await failed->WhileVisible();
    }
}

std::optional<StoreProductMetadata> OfferFakeCostMetadata(const std::optional<StoreProductMetadata>& metadata,
                                                          int discount) {
    // A discount of 100 would make the divisor below zero. Setup passes the definition's discount
    // through here, so a value out of range keeps the window from being set up.
    if (discount < 0 || discount > 99)
        throw std::invalid_argument(fmt::format("An offer's discount must lie between 0 and 99, not {}", discount));
    // The factor leads from the reduced price back to the full one: a discount of 75 gives 100 /
    // 25 = 4, and a discount of 0 gives 1, which leaves the price as it is before rounding.
    return ProductMetadataUtils::GenerateNiceFakeMetadata(metadata, 100.0f / static_cast<float>(100 - discount),
                                                          CostRoundingStyle::Sale);
}

// The template and EndTimeProperty are read from the offer before it is moved into _eventData.
// Members are initialised in the order of their declaration, so EndTimeProperty has to stay
// declared ahead of _eventData.
GenericOfferEventWindow::GenericOfferEventWindow(Ref<OfferEventData> eventData, bool isOpenedAutomatically,
                                                 std::string context)
    : OfferEventWindowBase(eventData->Def()->Window),
      EndTimeProperty(eventData->EndTimeProperty),
      _eventData(std::move(eventData)),
      _isOpenedAutomatically(isOpenedAutomatically),
      _context(std::move(context)) {}

void GenericOfferEventWindow::Setup() {
    const OfferEventDef& def = *_eventData->Def();
    const auto& products = _inApps->InAppsDef().Products;
    const auto found =
        std::ranges::find_if(products, [&](const Ref<ProductDef>& product) { return product->Id == def.ProductId; });
    // Stops before the end iterator is dereferenced below.
    if (found == products.end())
        throw std::runtime_error(fmt::format("The offer {} sells the product {}, which the definitions lack",
                                             _eventData->RecordDef()->Id, def.ProductId));
    const RewardList& rewards = (*found)->Rewards;

    Discount = def.Discount;
    TitleKey = def.TitleKey;
    FillTagged(*DiscountBaseRewards, rewards, "Base");
    FillTagged(*DiscountBonusRewards, rewards, "Bonus");
    // The first gold reward sets the amount and further ones are not added to it. Without gold the
    // field keeps the value it had.
    for (const Ref<RewardDef>& reward : rewards) {
        const auto resource = reward.As<ResourceRewardDef>();
        if (resource && resource->ResourceType == ResourceType::Gold) {
            GoldReward = reward->Amount();
            break;
        }
    }
    for (const Ref<RewardDef>& reward : rewards) {
        if (RewardDefUtils::HasTag(reward, "Main")) {
            MainReward = reward->Amount();
            break;
        }
    }
    // One reward may land in both lists: a booster without the Main tag goes into BoosterRewards
    // and MinorRewards, a booster with it only into the first. Unlike the Base and Bonus lists,
    // these are not grouped.
    for (const Ref<RewardDef>& reward : rewards) {
        if (reward.Is<BoosterRewardDef>())
            BoosterRewards->Add(New<RewardItem>(reward));
        if (!RewardDefUtils::HasTag(reward, "Main"))
            MinorRewards->Add(New<RewardItem>(reward));
    }
    const std::optional<StoreProductMetadata> metadata = _inApps->GetProductMetadata(def.ProductId);
    Cost = ProductMetadataUtils::GetCost(metadata);
    FakeCost = ProductMetadataUtils::GetCost(OfferFakeCostMetadata(metadata, def.Discount));
    Gold = _resources->Gold();
    SendFunnelStep();

    // Created during setup because OnComplete and OnFail write the outcome to it without checking
    // that it exists.
    _viewEvent = New<OfferViewEvent>(_eventData->RecordDef()->Id,
                                     _isOpenedAutomatically ? OfferOpenType::Auto : OfferOpenType::Manual, _context,
                                     def.ProductId, false);
    _viewEvent->SetViewCounter(_eventData->PopupCounter());
    OfferEventWindowBase::Setup();
    SendViewWhenDestroyed(_analytics.Get(), _viewEvent);
}

void GenericOfferEventWindow::SendFunnelStep() {
    // Only the starter pack's window is a step of the onboarding funnel; other offers send nothing
    // here.
    if (_eventData->RecordDef()->Id != StarterPackRecordId)
        return;
    _funnels->SendOnboarding(FunnelShortcuts::Onboarding::StarterpackScreenView,
                             FunnelShortcuts::OnboardingTimer::StarterpackScreenView_2, std::nullopt);
}

void GenericOfferEventWindow::OnPurchaseButtonClick() {
    // Each click gets a new tracker, so a second try does not carry over what an earlier one
    // recorded. It is added before the event is completed, since rewards granted during the
    // completion would otherwise be missed.
    _tracker = New<RewardsTracker>();
    _rewards->AddTracker(_tracker);
    try {
        _eventsController->TryCompleteEvent(
            _eventData->RecordDef()->Id,
            CompleteEventCallback(this, [this](Ref<ICompleteEventResult>) { OnComplete(); }),
            CompleteEventFailCallback(this, [this](CompleteEventFailReason reason) { OnFail(reason); }));
    } catch (...) {
        // A throw skips the callbacks' own clean-up, so the tracker is removed here. The error
        // goes both to those who wait for the window's result and to the caller of the command.
        _rewards->RemoveTracker(_tracker);
        SetException(std::current_exception());
        throw;
    }
}

Task<> GenericOfferEventWindow::OnComplete() {
    _isPurchased = true;
    // Ends the recording, while _tracker itself keeps the results that the drop effects read
    // below.
    _rewards->RemoveTracker(_tracker);
    const std::string& productId = _eventData->Def()->ProductId;
    _viewEvent->SetSuccessful(productId);
    try {
        // The window is only hidden at this point, because this task still needs its fields and
        // has yet to give the result.
        HideUntilDestroy();
        const auto succeeded =
            _windows->GetScreen<PurchaseSucceedWindow>(New<BasePageContext>(_eventData->RecordDef()->Icon));
        co_await succeeded->SetActiveAsync(true);
        co_await succeeded->WhileActive();
        // Starts once the success window is no longer active, so the effects do not play while it
        // is up.
        co_await _commands->ExecuteAsync<PlayRewardsDropEffectsCommand>(_tracker->RewardResults);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // The offer is bought whatever went wrong in showing it, and those who wait for the window go on.
    SetResult(OfferEventWindowResult::Purchased);
    Destroy();
}

Task<> GenericOfferEventWindow::OnFail(CompleteEventFailReason reason) {
    _rewards->RemoveTracker(_tracker);
    _viewEvent->SetFailed(_eventData->Def()->ProductId);
    try {
        co_await ShowOfferPurchaseFailure(_windows.Get(), reason, NoInternetCode, _eventData->RecordDef()->Icon);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Comes after the notice has gone, even if showing it failed. Nothing here destroys the
    // window, so the player can press the purchase button again, which starts over with a new
    // tracker.
    SetResult(OfferEventWindowResult::Failed);
}

std::optional<OfferEventWindowResult> GenericOfferEventWindow::ResultOnDispose() const {
    // Whatever destroys the window after the purchase, such as the flights clearing the windows' history, it was
    // bought.
    return _isPurchased ? OfferEventWindowResult::Purchased : OfferEventWindowResult::Closed;
}

void GenericOfferEventWindow::OnCloseButtonClick() {
    Destroy();
    SetResult(OfferEventWindowResult::Closed);
}

} // namespace TansyBrook
