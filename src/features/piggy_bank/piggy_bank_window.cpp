#include "features/piggy_bank/piggy_bank_window.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "defs/piggy_bank/piggy_bank_def.h"
#include "defs/records/in_apps_def.h"
#include "features/piggy_bank/piggy_bank_widget.h"
#include "model/piggy_bank/piggy_bank_access.h"
#include "model/piggy_bank/piggy_bank_stand.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "monetisation/in_apps/product_metadata_utils.h"
#include "notices/simple_notices.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

constexpr const char* NoInternetCode = "PB";

std::string IconOf(bool wasFull) {
    return wasFull ? "PiggyBank/PurchaseWindowIcon_Full" : "PiggyBank/PurchaseWindowIcon_Partial";
}

/// The store's price text of the product; empty while the store has none, and for a product the definitions lack.
std::string PriceOf(const InAppsController& inApps, const std::string& productId) {
    const Ref<ProductDef> product = inApps.FindProductById(productId);
    if (!product) {
        Log::Error("[PiggyBankWindow] Product not found: " + productId);
        return {};
    }
    return ProductMetadataUtils::GetCost(inApps.GetProductMetadata(*product));
}

/// Opens the window for the complete screen.
class PiggyBankWindows final : public IPiggyBankWindows {
public:
    Task<PiggyBankWindowResult> ShowWindow(std::string origin) override {
        const auto window = _windows->GetScreen<PiggyBankWindow>(origin);
        co_await window->CreateAndActivateAsync();
        co_return co_await window->UntilClosed();
    }

private:
    Inject<IWindowsService> _windows;
};

} // namespace

DESCRIBE_ENUM(PiggyBankWindowResultType, Unknown, Cancelled, Purchased, PurchaseFailed);

DESCRIBE(PiggyBankWindow, Window) {
    PROPERTY(Data);
    PROPERTY(PiggyBankStand);
    PROPERTY(ReceivedPartialAmountLimit);
    PROPERTY(ReceivedPartialAmount);
    PROPERTY(ReceivedFullAmountLimit);
    PROPERTY(ReceivedFullAmount);
    PROPERTY(StateLocalizationPostfix);
    PROPERTY(IsReadyToPurchase);
    PROPERTY(PartialPrice);
    PROPERTY(FullPrice);
    COMMAND(OnCloseButtonClick);
    COMMAND(OnPurchaseButtonClick);
}

DESCRIBE(PiggyBankPurchaseSucceedWindow, PurchaseSucceedWindow) {}
DESCRIBE(PiggyBankPurchaseFailedWindow, PurchaseFailedWindow) {}
DESCRIBE(PiggyBankWindows) {}

PiggyBankWindow::PiggyBankWindow(std::string origin)
    : Window("PiggyBank/PiggyBankWindow", true), _origin(std::move(origin)) {}

void PiggyBankWindow::Setup() {
    Window::Setup();
    Data = _data;
    PiggyBankStand = New<TansyBrook::PiggyBankStand>(Data, nullptr, "PiggyBankWindow", false, false);
    const PiggyBankDef& def = Data->Def();
    const int amount = Data->Amount();
    ReceivedPartialAmountLimit = def.PartialAmount;
    ReceivedPartialAmount = std::min(amount, ReceivedPartialAmountLimit);
    ReceivedFullAmountLimit = def.FullAmount - def.PartialAmount;
    ReceivedFullAmount = std::clamp(amount - def.PartialAmount, 0, std::max(ReceivedFullAmountLimit, 0));
    switch (Data->Stage()) {
    case PiggyBankStageType::Empty:
    case PiggyBankStageType::Filling: StateLocalizationPostfix = "empty"; break;
    case PiggyBankStageType::Partial: StateLocalizationPostfix = "partial"; break;
    case PiggyBankStageType::Full: StateLocalizationPostfix = "full"; break;
    default: throw std::out_of_range(fmt::format("Unknown piggy bank stage {}", static_cast<int>(Data->Stage())));
    }
    IsReadyToPurchase = Data->Stage() == PiggyBankStageType::Partial || Data->Stage() == PiggyBankStageType::Full;
    PartialPrice = PriceOf(*_inApps, def.PiggyBankPartialProductId);
    FullPrice = PriceOf(*_inApps, def.PiggyBankFullProductId);
}

void PiggyBankWindow::OnActiveChanged(bool isActive) {
    if (isActive)
        PlayShowing();
    else
        PiggyBankStand->PiggyBankHiding->Animate();
}

Task<> PiggyBankWindow::PlayShowing() {
    try {
        switch (Data->Stage()) {
        case PiggyBankStageType::Empty:
        case PiggyBankStageType::Filling: co_await PiggyBankStand->PiggyBankShowingEmpty->AnimateAsync(); break;
        case PiggyBankStageType::Partial: co_await PiggyBankStand->PiggyBankShowingPartial->AnimateAsync(); break;
        case PiggyBankStageType::Full: co_await PiggyBankStand->PiggyBankShowingFull->AnimateAsync(); break;
        default: throw std::out_of_range(fmt::format("Unknown piggy bank stage {}", static_cast<int>(Data->Stage())));
        }
        if (Data->IsFull())
            co_await PiggyBankStand->PiggyBankAttentionIdle->AnimateAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<PiggyBankWindow::ResultData> PiggyBankWindow::UntilClosed() {
    try {
        co_await WhileVisible();
        co_return co_await _result.GetTask();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return ResultData{};
}

void PiggyBankWindow::OnCloseButtonClick() {
    Complete({ResultType::Cancelled});
    Destroy();
}

Task<> PiggyBankWindow::OnPurchaseButtonClick() {
    if (std::exchange(_isPurchaseProcessStarted, true))
        co_return;
    const Finally done([this] { _isPurchaseProcessStarted = false; });
    try {
        const bool wasFull = Data->IsFull();
        const PiggyBankPurchaseResultData purchase = co_await _controller->TryPurchaseAsync(_origin);
        if (purchase.IsSucceeded()) {
            _purchasedGold = purchase.GainedGoldAmount;
            const auto succeeded = _windows->GetScreen<PiggyBankPurchaseSucceedWindow>(wasFull);
            DestroyWhenBecameHidden();
            co_await succeeded->CreateAndActivateAsync();
            co_await succeeded->WhileVisible();
            Complete({ResultType::Purchased, purchase.GainedGoldAmount});
            Destroy();
        } else if (purchase.PurchaseResultData.FailReason == FailReasonType::NoInternet) {
            _windows->GetScreen<NoInternetWindow>(NoInternetCode)->Activate();
        } else {
            co_await _windows->GetScreen<PiggyBankPurchaseFailedWindow>(wasFull)->CreateAndActivateAsync();
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void PiggyBankWindow::Dispose() {
    // However the window went, whoever waits hears of it; a bought bank stays bought.
    Complete(_purchasedGold ? ResultData{ResultType::Purchased, *_purchasedGold} : ResultData{ResultType::Cancelled});
    if (PiggyBankStand)
        PiggyBankStand->Dispose();
    Window::Dispose();
}

PiggyBankPurchaseSucceedWindow::PiggyBankPurchaseSucceedWindow(bool wasFull)
    : PurchaseSucceedWindow(New<BasePageContext>(IconOf(wasFull)), true) {
    TitleLocalizationKeyProperty->SetValue("ui.purchasesucceedwindow.title.piggybank");
    MessageLocalizationKeyProperty->SetValue("ui.purchasesucceedwindow.message.piggybank");
    ButtonLocalizationKeyProperty->SetValue("ui.purchasesucceedwindow.button.piggybank");
}

PiggyBankPurchaseFailedWindow::PiggyBankPurchaseFailedWindow(bool wasFull)
    : PurchaseFailedWindow(New<BasePageContext>(IconOf(wasFull)), true) {
    TitleLocalizationKeyProperty->SetValue("ui.purchasefailedwindow.title.piggybank");
    MessageLocalizationKeyProperty->SetValue("ui.purchasefailedwindow.message.piggybank");
    ButtonLocalizationKeyProperty->SetValue("ui.purchasefailedwindow.button.piggybank");
}

void InstallPiggyBankScreens(Container& container) {
    container.Bind<PiggyBankWindows>().As<IPiggyBankWindows>();
    InstallPiggyBankWidget(container);
}

} // namespace TansyBrook
