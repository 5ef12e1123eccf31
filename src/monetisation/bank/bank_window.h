#pragma once

#include <memory>
#include <string>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "ui/visibility/main_screen_elements.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CashbackData;
class CommandExecutor;
class GameDef;
class IAnalyticsService;
class IGlobalEventsService;
class IWindowsService;
class InAppsController;
class PackItem;
class ResourceData;
class ResourcesData;
class WindowManager;
struct PackDef;

/// Sells gold packs for real money: a short list first, every pack after the forward button. It tells the player how a
/// purchase went, lets what was bought fly to its counters, and reports its opening when it closes.
class BankWindow final : public Window {
    DESCRIBED(BankWindow);

public:
    enum class ResultType : int32_t { Closed, PaymentFailed, PaymentSucceeded };
    using CloseCallback = Callback<void(bool)>;

    /// Where the bank was opened, and what happens once it is gone.
    class BankContext final : public virtual Object {
    public:
        explicit BankContext(std::string referralSource, CloseCallback onClose = {}, bool showFlowRewards = true)
            : ReferralSource(std::move(referralSource)),
              OnClose(std::move(onClose)),
              ShowFlowRewards(showFlowRewards) {}

        /// For analytics, and the offer id of a purchase.
        std::string ReferralSource;
        /// The bank closes once a purchase succeeds.
        bool CloseOnPurchase = true;
        /// Called once, when the window goes, with whether a purchase succeeded.
        CloseCallback OnClose;
        /// The rewards of a purchase fly to their counters.
        bool ShowFlowRewards;
    };

    /// Throws when there is no context.
    explicit BankWindow(Ref<BankContext> context);

    /// Ends once the window is destroyed and no purchase is being handled any more.
    Task<> UntilCompleted();

    void OnCloseButtonClick() { Destroy(); }
    void OnGoldResourceClick();
    void OnForwardButtonClick();
    void OnSubscriptionChanged() { RecreateAllItems(); }
    /// A tap while a purchase runs is ignored; a failure leaves the bank open.
    Task<> OnPackItemClick(Ref<PackItem> item);

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    void Dispose() override;

    ResultType Result() const { return _result; }

    Ref<ResourceData> Gold;
    const Ref<Collection<IPageContext>> Packs = New<Collection<IPageContext>>();
    const Ref<Collection<IPageContext>> MiniPacks = New<Collection<IPageContext>>();
    const Ref<Property<bool>> IsExpandedProperty = New<Property<bool>>(false);

private:
    static constexpr float _itemsAnimationDelayStep = 0.1f;

    void Setup() override;
    Task<> OnCreateAsync() override;
    void OnActiveChanged(bool isActive) override;
    void RecreateAllItems();
    void AddPack(const Ref<PackDef>& pack);
    Task<> AnimateItems(float delay);
    Task<> AnimateWhenVisible();
    Task<> HandleSuccess(Ref<PackDef> pack);
    Task<> HandleFailure();
    Task<> HandleNoInternet();
    Task<> UntilShownAgain();

    Inject<InAppsController> _inApps;
    Inject<IWindowsService> _windows;
    Inject<WindowManager> _windowManager;
    Inject<GameDef> _gameDef;
    Inject<IGlobalEventsService> _globalEvents;
    Inject<IAnalyticsService> _analytics;
    Inject<CommandExecutor> _commands;
    Inject<CashbackData> _cashback;
    Inject<ResourcesData> _resources;
    Ref<BankContext> _context;
    ResultType _result = ResultType::Closed;
    std::string _triedProductId;
    bool _isPurchaseInProgress = false;
    /// The gold counters' plus buttons, hidden while the bank is shown.
    std::unique_ptr<HidePlusFromMainScreenElementScope> _hiddenPluses;
};

} // namespace TansyBrook
