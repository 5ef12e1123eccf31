#pragma once

#include "level/complete/piggy_bank_entry.h"
#include "notices/purchase_result_windows.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class IPiggyBankController;
class IWindowsService;
class PiggyBankData;
class PiggyBankStand;
class InAppsController;

/// Sells what the piggy bank holds: the partial and the full amount, with their prices.
class PiggyBankWindow final : public Window {
    DESCRIBED(PiggyBankWindow);

public:
    using ResultType = PiggyBankWindowResultType;
    using ResultData = PiggyBankWindowResult;

    /// The origin tells where the player opened it.
    explicit PiggyBankWindow(std::string origin);

    /// Ends once the window is no longer visible, with how it was left; a failure gives Unknown.
    Task<ResultData> UntilClosed();
    void OnCloseButtonClick();
    /// A second press while a purchase runs is ignored. A failed purchase leaves the window open.
    Task<> OnPurchaseButtonClick();

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    void Dispose() override;

    Ref<PiggyBankData> Data;
    Ref<TansyBrook::PiggyBankStand> PiggyBankStand;
    int ReceivedPartialAmountLimit = 0;
    int ReceivedPartialAmount = 0;
    int ReceivedFullAmountLimit = 0;
    int ReceivedFullAmount = 0;
    /// "empty", "partial" or "full", for the texts of the stage.
    std::string StateLocalizationPostfix;
    bool IsReadyToPurchase = false;
    std::string PartialPrice;
    std::string FullPrice;

private:
    void Setup() override;
    void OnActiveChanged(bool isActive) override;
    Task<> PlayShowing();
    void Complete(ResultData result) const { _result.SetResult(result); }

    Inject<PiggyBankData> _data;
    Inject<IPiggyBankController> _controller;
    Inject<IWindowsService> _windows;
    Inject<InAppsController> _inApps;
    std::string _origin;
    TaskSource<ResultData> _result;
    bool _isPurchaseProcessStarted = false;
    /// The gold of a buy-out whose success window is still showing.
    std::optional<int> _purchasedGold;
};

/// The success of a buy-out, with a picture of the bank that was bought.
class PiggyBankPurchaseSucceedWindow final : public PurchaseSucceedWindow {
public:
    explicit PiggyBankPurchaseSucceedWindow(bool wasFull);
};

/// A buy-out that did not go through; the bank stays as it was.
class PiggyBankPurchaseFailedWindow final : public PurchaseFailedWindow {
public:
    explicit PiggyBankPurchaseFailedWindow(bool wasFull);
};

/// Binds the window for the screens before the piggy bank, and the widget.
void InstallPiggyBankScreens(Container& container);

} // namespace TansyBrook
