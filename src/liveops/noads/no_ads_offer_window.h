// The window that sells the end of the ads, its celebration, and the command that offers it during a picture.
#pragma once

#include <string>

#include "binding/animated_values.h"
#include "binding/collection.h"
#include "core/commands/command.h"
#include "liveops/offers/offer_event_window.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class EventsData;
class IAnalyticsService;
class ICoreGameplayController;
class IEventsController;
class IWindowsService;
class InAppsController;
class OfferEventData;
class OfferViewEvent;
struct ProductDef;

/// One reward of the no-ads product, with its sprite.
class NoAdsOfferWindowRewardItem final : public Context {
public:
    NoAdsOfferWindowRewardItem(int amount, std::string iconPath) : Amount(amount), IconPath(std::move(iconPath)) {}

    const int Amount;
    /// Empty when the reward has no sprite.
    const std::string IconPath;
};

/// Sells the no-ads product of a running offer. Bought, it celebrates, shows what the product gave and goes once the
/// player has claimed it. A failed purchase tells why and keeps the window open for another try.
class NoAdsOfferWindow final : public OfferEventWindowBase {
    DESCRIBED(NoAdsOfferWindow);

public:
    static constexpr char NoInternetCode[] = "NAO";
    static constexpr char TemplatePath[] = "UI/Offers/NoAds/NoAdsOfferWindow";

    /// `eventId` is the record id of a running offer.
    NoAdsOfferWindow(std::string eventId, bool isOpenedAutomatically, std::string context);
    /// Shows the offer given, whether or not it is among the running events: the testers' menu shows offers that are
    /// not.
    NoAdsOfferWindow(Ref<OfferEventData> offer, bool isOpenedAutomatically, std::string context);

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    Task<> OnPurchaseClick();
    void OnCloseButtonClick();
    void Dispose() override;

    std::string Cost;
    const Ref<Collection<NoAdsOfferWindowRewardItem>> Rewards = New<Collection<NoAdsOfferWindowRewardItem>>();
    const Ref<AnimationTriggerController> ExplodePiniataAnimation = New<AnimationTriggerController>(3.0f);

private:
    /// Throws when the offer was given by its id and is not running, or when its product is unknown.
    void Setup() override;
    void CreateRewards();
    Task<> Celebrate();
    /// Bought, the window goes when the rewards are claimed, and it answers `Purchased` once the reward screen is gone.
    std::optional<OfferEventWindowResult> ResultOnDispose() const override;

    Inject<InAppsController> _inApps;
    Inject<IWindowsService> _windows;
    Inject<IEventsController> _eventsController;
    Inject<EventsData> _eventsData;
    Inject<IAnalyticsService> _analytics;
    const std::string _eventId;
    const bool _isOpenedAutomatically;
    const std::string _context;
    Ref<OfferEventData> _eventData;
    std::string _productId;
    Ref<ProductDef> _noAdsProductDef;
    Ref<OfferViewEvent> _viewEvent;
    bool _isPurchaseProcessing = false;
    bool _isPurchased = false;
};

/// The burst of the piñata after a no-ads purchase; its template plays it as the window shows.
class NoAdsPiniataWindow final : public Window {
public:
    NoAdsPiniataWindow() : Window("UI/Offers/NoAds/NoAdsPiniataWindow", true) {}

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
};

/// Opens the window of a running no-ads offer, created and shown; the task fails when it cannot.
Task<Ref<IOfferEventWindow>> ShowNoAdsOfferWindow(Ref<IWindowsService> windows, Ref<OfferEventData> offerEvent,
                                                  bool isOpenedAutomatically, std::string context);

/// Offers the end of the ads during a picture, which pauses until the window is gone. Nothing when no no-ads offer
/// runs; an error is logged.
class ShowNoAdsOfferCommand final : public IExecutableAsyncCommand {
public:
    static constexpr char OpenedFrom[] = "core";

    Task<> Execute() override;

private:
    Inject<ICoreGameplayController> _gameplay;
    Inject<IEventsController> _eventsController;
    Inject<IWindowsService> _windows;
};

} // namespace TansyBrook
