#pragma once

#include <optional>
#include <string>
#include <vector>

#include "binding/collection.h"
#include "binding/selectable_item_context.h"
#include "main_screen/widgets/widget_base.h"
#include "model/rewards/reward_results.h"
#include "notices/purchase_result_windows.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CommandExecutor;
class GdprController;
class IAnalyticsService;
class IFunnelAnalyticsService;
class IWindowsService;
class InAppsController;
class OfferViewEvent;
class QuestsController;
class RewardsController;
class SubscriptionController;
class SubscriptionData;
struct SubscriptionDurationDef;
struct SubscriptionVariantDef;

/// What a duration's product costs in the store, and for how long, in seconds.
struct SubscriptionDurationPrice {
    double Price = 0;
    int Seconds = 0;
};

/// The saving of each duration in percent, against the monthly price of the one that lasts least; a duration without
/// a product is none. Without a monthly price to compare with (no product, or no price from the store yet) every
/// saving is 0.
std::vector<int> SubscriptionSavings(const std::vector<std::optional<SubscriptionDurationPrice>>& durations);

/// One duration in the subscription window, with its price, its price a month and what it saves.
class SubscriptionButtonItem final : public Context {
public:
    SubscriptionButtonItem(Ref<SubscriptionDurationDef> duration, std::string cost, std::string monthlyCost, int profit,
                           Callback<void(Ref<SubscriptionDurationDef>)> onClick);

    void OnButtonClick();
    void Dispose() override;

    const Ref<SubscriptionDurationDef> DurationDef;
    const bool IsPopular;
    const bool IsProfitable;
    const std::string Duration;
    const std::string Cost;
    const std::string MonthlyCost;
    /// In percent.
    const int Profit;

private:
    Callback<void(Ref<SubscriptionDurationDef>)> _onClick;
};

/// One of the benefits that the window lists; the selected one is told at length.
class SubscriptionRewardItem final : public BaseSelectableItemContext<SubscriptionRewardItem> {
public:
    explicit SubscriptionRewardItem(std::string descriptionKey) : DescriptionKey(std::move(descriptionKey)) {}

    const std::string DescriptionKey;
};

/// Offers the subscription's durations and tells whether it is held. `isOpenedAutomatically` and `context` are what
/// analytics hear of how and where it opened.
class SubscriptionWindow final : public Window {
    DESCRIBED(SubscriptionWindow);

public:
    static constexpr char NoInternetCode[] = "LSO";
    /// The localisation keys of the benefits, in the order shown.
    static const std::vector<std::string> RewardKeys;

    SubscriptionWindow(bool isOpenedAutomatically, std::string context);

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    /// Ends at once when no purchase runs, otherwise on the frame after the running one ended.
    Task<> WhileProcessing();
    bool IsProcessing() const { return _isProcessing; }

    void OnTermsOfUseButtonClick();
    void OnPrivacyPolicyButtonClick();
    Task<> OnRestorePurchasesButtonClick();
    void OnManageSubscriptionButtonClick();
    void OnCloseButtonClick() { Destroy(); }
    void Dispose() override;

    const Ref<Property<std::string>> SelectedRewardDescriptionProperty = New<Property<std::string>>();
    const Ref<Property<bool>> IsSubscriptionActiveProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsSubscriptionCanceledProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsSubscriptionInactiveProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsPremiumPaintingsAvailableProperty = New<Property<bool>>();
    const Ref<Collection<SubscriptionButtonItem>> SubscriptionOffers = New<Collection<SubscriptionButtonItem>>();
    const Ref<Collection<SubscriptionRewardItem>> SubscriptionRewards = New<Collection<SubscriptionRewardItem>>();
    bool CanRestorePurchases = false;

private:
    void Setup() override;
    void OnActiveChanged(bool isActive) override;
    void CreateButtons();
    void CreateRewards();
    void UpdateStatus();
    void OnRewardSelected();
    Task<> SendViewWhenDestroyed();
    Task<> Purchase(Ref<SubscriptionDurationDef> duration);
    Task<> ShowSuccess(RewardResultList results);

    Inject<InAppsController> _inApps;
    Inject<SubscriptionData> _data;
    Inject<GdprController> _gdpr;
    Inject<CommandExecutor> _commands;
    Inject<IWindowsService> _windows;
    Inject<RewardsController> _rewards;
    Inject<IAnalyticsService> _analytics;
    Inject<SubscriptionController> _controller;
    Inject<IFunnelAnalyticsService> _funnels;
    const bool _isOpenedAutomatically;
    const std::string _context;
    Ref<SubscriptionVariantDef> _variant;
    Ref<OfferViewEvent> _viewEvent;
    bool _isInitialized = false;
    bool _isProcessing = false;
};

/// The subscription's button on the main screen, shown where its definition allows; it opens the window.
class SubscriptionWidget final : public WidgetBase {
public:
    using WidgetBase::WidgetBase;

    Task<> OnClick();
    void Dispose() override;

private:
    void Setup() override;
    void UpdateEnabled();

    Inject<SubscriptionData> _data;
    Inject<SubscriptionController> _controller;
    Inject<QuestsController> _quests;
    Inject<IWindowsService> _windows;
};

/// Shows what the periods that passed brought a subscriber, and how many albums were among it.
class SubscriptionPeriodicRewardWindow final : public PurchaseResultWindow {
    DESCRIBED(SubscriptionPeriodicRewardWindow);

public:
    explicit SubscriptionPeriodicRewardWindow(const RewardResultList& results);

    const int CollectionsCount;
};

/// Binds the widget for the main screen, and the window for the settings and the library.
void InstallSubscriptionScreens(Container& container);

} // namespace TansyBrook
