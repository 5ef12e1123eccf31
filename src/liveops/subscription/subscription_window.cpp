/*
 * Sells the subscription from a window, and puts a widget on the main screen that opens it. Setup
 * takes the default variant, makes a button for each enabled duration and lists the benefits, then
 * follows the held and cancelled properties of the subscription data. A press on a button runs
 * through its callback into Purchase, which shows the outcome in a further window. One analytics
 * event spans the window's life: Setup creates it before the buttons, which already write to it,
 * the first activation and the purchase add to it, and it is sent once the window is destroyed.
 */
#include "liveops/subscription/subscription_window.h"

#include <cmath>

#include "analytics/analytics_service.h"
#include "analytics/events/offer_events.h"
#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "catalogue/rewards/picture_reward_results.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "core/time/date_time_utility.h"
#include "defs/liveops/subscription_def.h"
#include "defs/records/in_apps_def.h"
#include "defs/records/widgets_def.h"
#include "liveops/subscription/subscription_controller.h"
#include "liveops/subscription/subscription_offer_tasks.h"
#include "model/liveops/subscription_data.h"
#include "model/rewards/rewards_controller.h"
#include "model/rewards/rewards_tracker.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "monetisation/in_apps/product_metadata_utils.h"
#include "monetisation/in_apps/restore_purchases_command.h"
#include "notices/simple_notices.h"
#include "quests/progress/quests_controller.h"
#include "rewards/reward_drop_commands.h"
#include "runtime/types/describe.h"
#include "settings/gdpr_controller.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

class SubscriptionWidgetFactory final : public IWidgetFactory {
public:
    // The return type is qualified because the method of the same name hides the enum inside the
    // class. In the body the plain name still works, as lookup before "::" skips functions.
    TansyBrook::WidgetType WidgetType() const override { return WidgetType::Subscription; }
    Ref<WidgetBase> Create(Container& container, const Ref<WidgetDef>& definition) const override {
        return container.Create<SubscriptionWidget>(definition);
    }
};

/// The window for the settings and the library.
class SubscriptionWindows final : public ISubscriptionWindows {
public:
    // Passes false for the automatic opening, so analytics records the view as manual, with the
    // caller's context as its place.
    Task<> ShowWindow(std::string context) override {
        co_await _windows->GetScreen<SubscriptionWindow>(false, std::move(context))->CreateAndActivateAsync();
    }
    Task<> ShowOffer(std::string context) override {
        co_await _commands->ExecuteAsync<ShowSubscriptionOfferCommand>(std::move(context));
    }

private:
    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commands;
};

} // namespace

DESCRIBE(SubscriptionButtonItem, Context) {
    PROPERTY(IsPopular);
    PROPERTY(IsProfitable);
    PROPERTY(Duration);
    PROPERTY(Cost);
    PROPERTY(MonthlyCost);
    PROPERTY(Profit);
    // False for a saving of 0 and also for a negative one, which a duration gets when its month
    // costs more than that of the shortest.
    COMPUTED("ShowProfitAnnotation", self.Profit > 0);
    COMMAND(OnButtonClick);
}

DESCRIBE(SubscriptionRewardItem, SelectableItemContext) {
    PROPERTY(DescriptionKey);
}

DESCRIBE(SubscriptionWindow, Window) {
    PROPERTY(SelectedRewardDescriptionProperty);
    PROPERTY(IsSubscriptionActiveProperty);
    PROPERTY(IsSubscriptionCanceledProperty);
    PROPERTY(IsSubscriptionInactiveProperty);
    PROPERTY(IsPremiumPaintingsAvailableProperty);
    PROPERTY(SubscriptionOffers);
    PROPERTY(SubscriptionRewards);
    PROPERTY(CanRestorePurchases);
    COMMAND(OnTermsOfUseButtonClick);
    COMMAND(OnPrivacyPolicyButtonClick);
    COMMAND(OnRestorePurchasesButtonClick);
    COMMAND(OnManageSubscriptionButtonClick);
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(SubscriptionWidget, WidgetBase) {
    COMMAND(OnClick);
}

DESCRIBE(SubscriptionPeriodicRewardWindow, PurchaseResultWindow) {
    PROPERTY(CollectionsCount);
}

DESCRIBE(SubscriptionWidgetFactory) {}
DESCRIBE(SubscriptionWindows) {}

// Works in two passes, since the base has to be known before the first saving. With 10 for one
// month and 60 for twelve, the base is 10, the longer one comes to 5 a month, and the result is
// {0, 50}. At 144 for twelve months the second value would be -20. The result has one entry per
// input, in the same order, which CreateButtons relies on.
std::vector<int> SubscriptionSavings(const std::vector<std::optional<SubscriptionDurationPrice>>& durations) {
    const std::optional<SubscriptionDurationPrice>* shortest = nullptr;
    for (const std::optional<SubscriptionDurationPrice>& duration : durations) {
        // The strict comparison keeps the first of two equally short durations. The pointer refers
        // into the caller's vector, which stays unchanged throughout.
        if (duration && (!shortest || duration->Seconds < (*shortest)->Seconds))
            shortest = &duration;
    }
    const auto monthly = [](const std::optional<SubscriptionDurationPrice>& duration) {
        const float months = duration ? DateTimeUtility::SecondsToMonths(duration->Seconds) : 0.0f;
        // A length of zero months yields 0 instead of a division by zero.
        return months > 0 ? duration->Price / months : 0.0;
    };
    const double base = shortest ? monthly(*shortest) : 0.0;
    std::vector<int> savings;
    for (const std::optional<SubscriptionDurationPrice>& duration : durations) {
        // Rounded half to even, as the default rounding mode does.
        savings.push_back(base > 0 ? static_cast<int>(std::nearbyint((base - monthly(duration)) * 100 / base)) : 0);
    }
    return savings;
}

// DurationDef is declared first in the class and so initialised first. The fields after it must
// read from DurationDef, because the parameter has been moved from by then.
SubscriptionButtonItem::SubscriptionButtonItem(Ref<SubscriptionDurationDef> duration, std::string cost,
                                               std::string monthlyCost, int profit,
                                               Callback<void(Ref<SubscriptionDurationDef>)> onClick)
    : DurationDef(std::move(duration)),
      IsPopular(DurationDef->IsPopular),
      IsProfitable(DurationDef->IsProfitable),
      Duration(DurationDef->Duration),
      Cost(std::move(cost)),
      MonthlyCost(std::move(monthlyCost)),
      Profit(profit),
      _onClick(std::move(onClick)) {}

void SubscriptionButtonItem::OnButtonClick() {
    // The callback is empty once Dispose has run, so a press that arrives late does nothing.
    if (_onClick)
        _onClick(DurationDef);
}

void SubscriptionButtonItem::Dispose() {
    _onClick = {};
    Context::Dispose();
}

const std::vector<std::string> SubscriptionWindow::RewardKeys = {
    "ui.subscription.window.messageSets",     "ui.subscription.window.messagePixelbucks",
    "ui.subscription.window.messageBoosters", "ui.subscription.window.messageNoAds",
    "ui.subscription.window.messagePremium",
};

SubscriptionWindow::SubscriptionWindow(bool isOpenedAutomatically, std::string context)
    : Window("UI/Subscription/SubscriptionWindow", true),
      _isOpenedAutomatically(isOpenedAutomatically),
      _context(std::move(context)) {}

void SubscriptionWindow::Setup() {
    Window::Setup();
    CanRestorePurchases = _inApps->CanRestorePurchases();
    // May be null. The window then opens without offers, and the event carries an empty id.
    _variant = _data->Def().GetDefaultVariant();
    _viewEvent = New<OfferViewEvent>(_variant ? _variant->Id : std::string(),
                                     _isOpenedAutomatically ? OfferOpenType::Auto : OfferOpenType::Manual, _context);
    CreateButtons();
    CreateRewards();
    // Not awaited: it waits in the background for the window's end while Setup goes on.
    SendViewWhenDestroyed();
    _data->HasSubscriptionProperty->OnChange.Subscribe(this, &SubscriptionWindow::UpdateStatus);
    _data->SubscriptionCanceledProperty->OnChange.Subscribe(this, &SubscriptionWindow::UpdateStatus);
    // Called once by hand so that the three flags are right from the start, without waiting for a
    // change.
    UpdateStatus();
    IsPremiumPaintingsAvailableProperty->SetValue(true);
    _funnels->SendOnboarding(FunnelShortcuts::Onboarding::SubscriptionScreenView,
                             FunnelShortcuts::OnboardingTimer::SubscriptionScreenView_2, std::nullopt);
}

// Gathers durations, products and prices first and builds the buttons afterwards, since each
// saving depends on the prices of the whole set. The three vectors share one index, so an entry
// must be added to all of them or to none.
void SubscriptionWindow::CreateButtons() {
    if (!_variant)
        return;
    std::vector<Ref<SubscriptionDurationDef>> durations;
    std::vector<Ref<ProductDef>> products;
    std::vector<std::optional<SubscriptionDurationPrice>> prices;
    for (const Ref<SubscriptionDurationDef>& duration : _variant->Durations) {
        // A disabled duration gets no button and doesn't serve as the base for the others' savings
        // either.
        if (!duration->IsEnabled)
            continue;
        const Ref<ProductDef> product = _inApps->FindProductById(duration->ProductId);
        durations.push_back(duration);
        products.push_back(product);
        if (product) {
            const std::optional<StoreProductMetadata> metadata = _inApps->GetProductMetadata(*product);
            // Without metadata the price counts as 0. If that is the shortest duration, the base
            // is 0 too and no saving is claimed for any button.
            prices.push_back(SubscriptionDurationPrice{metadata ? metadata->LocalizedPrice : 0.0, product->Duration});
        } else {
            // Keeps the place of a duration whose product wasn't found, so that the savings still
            // line up with the durations.
            prices.emplace_back();
        }
    }
    const std::vector<int> savings = SubscriptionSavings(prices);
    const Callback<void(Ref<SubscriptionDurationDef>)> purchase(
        this, [this](Ref<SubscriptionDurationDef> duration) { Purchase(duration); });
    for (size_t i = 0; i < durations.size(); ++i) {
        std::optional<StoreProductMetadata> metadata;
        float normaliser = 0;
        if (products[i]) {
            metadata = _inApps->GetProductMetadata(*products[i]);
            const float months = DateTimeUtility::SecondsToMonths(products[i]->Duration);
            // The share of the price that falls to one month: 1/12 for a product of twelve months,
            // and 0 when the length gives no months.
            normaliser = months > 0 ? 1 / months : 0;
        }
        const std::optional<StoreProductMetadata> monthly =
            ProductMetadataUtils::GenerateNiceFakeMetadata(metadata, normaliser, CostRoundingStyle::Simple);
        SubscriptionOffers->Add(New<SubscriptionButtonItem>(durations[i], ProductMetadataUtils::GetCost(metadata),
                                                            ProductMetadataUtils::GetCost(monthly), savings[i],
                                                            purchase));
        _viewEvent->SetProductId(durations[i]->ProductId);
    }
}

void SubscriptionWindow::CreateRewards() {
    for (const std::string& key : RewardKeys) {
        const auto item = New<SubscriptionRewardItem>(key);
        // A click only moves the collection's selection. The item's index is looked up at that
        // moment, and the selection change then leads to OnRewardSelected.
        item->Clicked.Subscribe(this, [this](Ref<SubscriptionRewardItem> clicked) {
            for (int i = 0; i < SubscriptionRewards->Count(); ++i) {
                if (SubscriptionRewards->At(i) == clicked)
                    SubscriptionRewards->SelectItem(i);
            }
        });
        SubscriptionRewards->Add(item);
    }
    SubscriptionRewards->OnSelectionChange.Subscribe(this, &SubscriptionWindow::OnRewardSelected);
    // Has to follow the subscription above, so that this first selection already marks its item
    // and fills in the description.
    SubscriptionRewards->SelectItem(0);
}

void SubscriptionWindow::OnRewardSelected() {
    const int selected = SubscriptionRewards->SelectedIndex();
    for (int i = 0; i < SubscriptionRewards->Count(); ++i)
        SubscriptionRewards->At(i)->SetIsSelected(i == selected);
    const Ref<SubscriptionRewardItem> item = SubscriptionRewards->GetItem(selected);
    // With no item at the selected index the description becomes empty rather than keeping the
    // previous text.
    SelectedRewardDescriptionProperty->SetValue(item ? item->DescriptionKey : std::string());
}

// Exactly one of the three flags is true after each call. A cancelled subscription that is still
// held counts as cancelled, not active; one that isn't held counts as inactive, whatever the
// cancelled property says.
void SubscriptionWindow::UpdateStatus() {
    const bool held = _data->HasSubscription();
    const bool canceled = _data->SubscriptionCanceled();
    IsSubscriptionActiveProperty->SetValue(held && !canceled);
    IsSubscriptionCanceledProperty->SetValue(held && canceled);
    IsSubscriptionInactiveProperty->SetValue(!held);
}

void SubscriptionWindow::OnActiveChanged(bool isActive) {
    // The order of the two tests matters: a deactivation returns before the exchange and leaves
    // the flag alone. The first activation passes and sets it, so coming back from another window
    // doesn't count as a new view.
    if (!isActive || std::exchange(_isInitialized, true))
        return;
    // Raises the counter in the subscription data before reading it: after 7 views this one is
    // reported as 8.
    _viewEvent->SetViewCounter(++_data->OfferViewCounter);
}

// Sending at the end lets one event carry both the view and what came of a purchase made during
// it.
Task<> SubscriptionWindow::SendViewWhenDestroyed() {
    co_await UntilDestroyed();
    _analytics->SendEvent(_viewEvent);
}

Task<> SubscriptionWindow::WhileProcessing() {
    if (!_isProcessing)
        co_return;
    // The lambda holds its own reference, so the window object outlives the wait even if others
    // let go of it.
    co_await WaitUntil([self = Ref<SubscriptionWindow>(this)] { return !self->_isProcessing; });
}

// Runs one purchase from the press to the end of its result. The processing flag covers the whole
// of it, on success including the result window and the reward effects, and that is what
// WhileProcessing waits for.
Task<> SubscriptionWindow::Purchase(Ref<SubscriptionDurationDef> duration) {
    _isProcessing = true;
    const auto tracker = New<RewardsTracker>();
    // Registered before the purchase starts, so that rewards granted while it runs are collected
    // for ShowSuccess.
    _rewards->AddTracker(tracker);
    // Runs when the coroutine ends in any way, an exception included. Otherwise the tracker would
    // stay registered and WhileProcessing would never end.
    const Finally done([this, tracker] {
        _rewards->RemoveTracker(tracker);
        _isProcessing = false;
    });
    const std::string productId = duration->ProductId;
    try {
        const PurchaseResult result = co_await _inApps->PurchaseAsync(productId, std::nullopt);
        if (!result.IsSucceeded && result.FailReason == FailReasonType::NoInternet) {
            _viewEvent->SetFailed(productId);
            // Activated without waiting, unlike the other outcomes, so processing ends right away
            // here.
            _windows->GetScreen<NoInternetWindow>(NoInternetCode)->Activate();
        } else if (result.IsSucceeded) {
            // Recorded before the result is shown, because ShowSuccess arranges the window's
            // destruction, and with it the sending of the event.
            _viewEvent->SetSuccessful(productId);
            co_await ShowSuccess(tracker->RewardResults);
        } else {
            _viewEvent->SetFailed(productId);
            const auto failed = _windows->GetScreen<PurchaseFailedWindow>(
                _variant ? New<BasePageContext>(_variant->Icon) : nullptr, true);
            co_await failed->CreateAndActivateAsync();
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Its own catch means that an error while showing the result is logged here and the purchase stays
// recorded as successful.
Task<> SubscriptionWindow::ShowSuccess(RewardResultList results) {
    try {
        // Takes over the results now but is executed last, once the success window is no longer
        // active.
        const auto drops = _commands->Create<PlayRewardsDropEffectsCommand>(std::move(results));
        const auto succeeded =
            _windows->GetScreen<PurchaseSucceedWindow>(_variant ? New<BasePageContext>(_variant->Icon) : nullptr, true);
        // Asked for before the success window opens, so that a hiding caused by that window
        // already counts.
        DestroyWhenBecameHidden();
        co_await succeeded->CreateAndActivateAsync();
        co_await succeeded->WhileActive();
        co_await _commands->ExecuteAsync(drops);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void SubscriptionWindow::OnTermsOfUseButtonClick() {
    _gdpr->OpenTermsOfUse();
}

void SubscriptionWindow::OnPrivacyPolicyButtonClick() {
    _gdpr->OpenPrivacyPolicy();
}

Task<> SubscriptionWindow::OnRestorePurchasesButtonClick() {
    // The same callback goes in for both arguments, so the window closes whichever of the two the
    // command calls.
    const Callback<void()> close(this, [this] { Destroy(); });
    co_await _commands->ExecuteAsync<RestorePurchasesCommand>(close, close);
}

void SubscriptionWindow::OnManageSubscriptionButtonClick() {
    _controller->OpenSubscriptionSystemControls();
}

void SubscriptionWindow::Dispose() {
    Window::Dispose();
    _data->HasSubscriptionProperty->OnChange.UnsubscribeAll(this);
    _data->SubscriptionCanceledProperty->OnChange.UnsubscribeAll(this);
    // Disposing the buttons drops their callbacks, which point back to this window.
    for (const Ref<SubscriptionButtonItem>& button : SubscriptionOffers->Items())
        button->Dispose();
    // Comes before the clearing below, so that a selection change it might raise no longer reaches
    // OnRewardSelected.
    SubscriptionRewards->OnSelectionChange.UnsubscribeAll(this);
    SubscriptionOffers->Clear();
    SubscriptionRewards->Clear();
}

void SubscriptionWidget::Setup() {
    _data->HasSubscriptionProperty->OnChange.Subscribe(this, &SubscriptionWidget::UpdateEnabled);
    _data->SubscriptionCanceledProperty->OnChange.Subscribe(this, &SubscriptionWidget::UpdateEnabled);
    // The end of a quest can change the controller's answer too, so it is asked again. The lambda
    // drops the quest, which UpdateEnabled has no use for.
    _quests->QuestEnded.Subscribe(this, [this](Ref<QuestData>) { UpdateEnabled(); });
    UpdateEnabled();
}

void SubscriptionWidget::UpdateEnabled() {
    IsEnabledProperty->SetValue(_controller->IsSubscriptionMainScreenWidgetAvailable());
}

Task<> SubscriptionWidget::OnClick() {
    co_await _windows->GetScreen<SubscriptionWindow>(false, "widget")->CreateAndActivateAsync();
}

void SubscriptionWidget::Dispose() {
    // Mirrors the three subscriptions of Setup; one added there needs its counterpart here.
    _data->HasSubscriptionProperty->OnChange.UnsubscribeAll(this);
    _data->SubscriptionCanceledProperty->OnChange.UnsubscribeAll(this);
    _quests->QuestEnded.UnsubscribeAll(this);
    WidgetBase::Dispose();
}

// Counts by result type, once, while the window is built: two album results and one of another
// kind give 2. The list itself isn't kept by this class.
SubscriptionPeriodicRewardWindow::SubscriptionPeriodicRewardWindow(const RewardResultList& results)
    : PurchaseResultWindow("UI/Subscription/PeriodicRewardWindow", nullptr, true),
      CollectionsCount(static_cast<int>(std::ranges::count_if(
          results, [](const Ref<IRewardResult>& result) { return result.Is<LevelsCollectionRewardResult>(); }))) {
    TitleLocalizationKeyProperty->SetValue("ui.subscription.reward.title");
    MessageLocalizationKeyProperty->SetValue("ui.subscription.reward.message");
    ButtonLocalizationKeyProperty->SetValue("ui.subscription.reward.button");
}

// Both are bound by their interfaces, as the classes are local to this source and can't be named
// elsewhere.
void InstallSubscriptionScreens(Container& container) {
    container.Bind<SubscriptionWidgetFactory>().As<IWidgetFactory>();
    container.Bind<SubscriptionWindows>().As<ISubscriptionWindows>();
}

} // namespace TansyBrook
