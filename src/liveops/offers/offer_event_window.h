// The windows that sell a running offer: what every one of them answers to those who opened it, and the window that
// shows any offer that has no window of its own kind.
#pragma once

#include <optional>
#include <string>

#include "binding/collection.h"
#include "liveops/offers/offer_windows.h"
#include "monetisation/in_apps/product_metadata_utils.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CommandExecutor;
class IAnalyticsService;
class IFunnelAnalyticsService;
class IWindowsService;
class OfferViewEvent;
class ResourceData;
class ResourcesData;
class RewardItem;
class RewardsController;
class RewardsTracker;
enum class CompleteEventFailReason;

/// The answer of an offer window. The first result wins; later ones are ignored.
class OfferEventWindowStateController final {
public:
    void SetResult(OfferEventWindowResult result) const { _result.SetResult(result); }
    void SetException(std::exception_ptr error) const { _result.SetError(std::move(error)); }
    bool HasResult() const { return _result.IsCompleted(); }
    Task<OfferEventWindowResult> UntilResult() const { return _result.GetTask(); }

private:
    TaskSource<OfferEventWindowResult> _result;
};

/// A window that sells an offer. Disposed without an answer, for instance by the back key or the dimmed background, it
/// answers `Closed`, so that nobody waits for it for ever.
class OfferEventWindowBase : public Window, public IOfferEventWindow {
public:
    Task<OfferEventWindowResult> UntilResult() override { return _stateController.UntilResult(); }
    void Dispose() override;

protected:
    explicit OfferEventWindowBase(std::string templatePath, bool asyncUseIsAssumed = false)
        : Window(std::move(templatePath), asyncUseIsAssumed) {}

    void SetResult(OfferEventWindowResult result) const { _stateController.SetResult(result); }
    void SetException(std::exception_ptr error) const { _stateController.SetException(std::move(error)); }
    /// What the window answers when it goes without having answered yet; nothing leaves the answer to come later.
    virtual std::optional<OfferEventWindowResult> ResultOnDispose() const { return OfferEventWindowResult::Closed; }
    /// Sends the window's "OfferView" event once the window is gone, with what happened while it was open.
    Task<> SendViewWhenDestroyed(Ref<IAnalyticsService> analytics, Ref<OfferViewEvent> viewEvent);

private:
    OfferEventWindowStateController _stateController;
};

/// Tells why an offer's purchase failed: the no-internet notice with the window's code, or the failure window with the
/// offer's picture (`iconTemplate`). Ends once that is gone.
Task<> ShowOfferPurchaseFailure(Ref<IWindowsService> windows, CompleteEventFailReason reason,
                                std::string noInternetCode, std::string iconTemplate);

/// The undiscounted price that an offer window crosses out: the store's price raised by the discount, in percent, to
/// the next price that ends in .99. Throws unless the discount lies between 0 and 99.
std::optional<StoreProductMetadata> OfferFakeCostMetadata(const std::optional<StoreProductMetadata>& metadata,
                                                          int discount);

/// Shows an offer's rewards, its price beside the crossed-out one and the time it has left, and buys it through the
/// events controller. Its "OfferView" event goes once the window is gone. `context` says where it was opened from.
class GenericOfferEventWindow final : public OfferEventWindowBase {
    DESCRIBED(GenericOfferEventWindow);

public:
    static constexpr char NoInternetCode[] = "OEW";

    GenericOfferEventWindow(Ref<OfferEventData> eventData, bool isOpenedAutomatically, std::string context);

    void OnPurchaseButtonClick();
    void OnCloseButtonClick();

    const Ref<OfferEventData>& EventData() const { return _eventData; }

    std::string Banner;
    std::string TitleKey;
    /// In percent.
    int Discount = 0;
    const Ref<Collection<RewardItem>> DiscountBaseRewards = New<Collection<RewardItem>>();
    const Ref<Collection<RewardItem>> DiscountBonusRewards = New<Collection<RewardItem>>();
    int GoldReward = 0;
    int MainReward = 0;
    const Ref<Collection<RewardItem>> BoosterRewards = New<Collection<RewardItem>>();
    const Ref<Collection<RewardItem>> MinorRewards = New<Collection<RewardItem>>();
    std::string Cost;
    std::string FakeCost;
    Ref<ResourceData> Gold;
    /// The offer's own, so the countdown follows any change of its end.
    const Ref<Property<int>> EndTimeProperty;

private:
    void Setup() override;
    std::optional<OfferEventWindowResult> ResultOnDispose() const override;
    void SendFunnelStep();
    Task<> OnComplete();
    Task<> OnFail(CompleteEventFailReason reason);

    Inject<InAppsController> _inApps;
    Inject<IEventsController> _eventsController;
    Inject<IAnalyticsService> _analytics;
    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commands;
    Inject<ResourcesData> _resources;
    Inject<RewardsController> _rewards;
    Inject<IFunnelAnalyticsService> _funnels;
    const Ref<OfferEventData> _eventData;
    const bool _isOpenedAutomatically;
    const std::string _context;
    Ref<OfferViewEvent> _viewEvent;
    Ref<RewardsTracker> _tracker;
    bool _isPurchased = false;
};

} // namespace TansyBrook
