/*
 * Runs the shop window from filling its lists to reporting how it ended. RecreateAllItems turns
 * the shop definition into pack items, and a click on one leads through OnPackItemClick to one of
 * three outcome handlers. These share _result and _isPurchaseInProgress: the first is what Dispose
 * reports, the second blocks a second purchase and holds back UntilCompleted. Handlers can go on
 * working after the window is destroyed, so an owner should wait for UntilCompleted and not just
 * for the destruction.
 */
#include "monetisation/bank/bank_window.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "core/commands/command_executor.h"
#include "core/events/global_event_type.h"
#include "core/events/global_events.h"
#include "core/logging/log.h"
#include "defs/game_def.h"
#include "defs/records/in_apps_def.h"
#include "engine/ui/layout/layout.h"
#include "model/cashback/cashback_data.h"
#include "model/resources/resources_data.h"
#include "monetisation/bank/bank_events.h"
#include "monetisation/bank/bank_items.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "rewards/flow_rewards_command.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr const char* PackTemplate = "UI/BankWindow/Items/PackItem";
constexpr const char* MiniPackTemplate = "UI/BankWindow/Items/MiniPackItem";
constexpr const char* NoInternetCode = "BW";

// Translates the window's own result into the analytics enum. The switch has no default, so a
// compiler that checks enum switches can point out a newly added result; the final return covers
// values outside the enum.
BankOpenResult ReportedResult(BankWindow::ResultType result) {
    switch (result) {
    case BankWindow::ResultType::Closed: return BankOpenResult::None;
    case BankWindow::ResultType::PaymentFailed: return BankOpenResult::PaymentFailed;
    case BankWindow::ResultType::PaymentSucceeded: return BankOpenResult::PaymentSuccessful;
    }
    return BankOpenResult::None;
}

} // namespace

DESCRIBE_ENUM(BankWindow::ResultType, Closed, PaymentFailed, PaymentSucceeded);

DESCRIBE(BankWindow, Window) {
    PROPERTY(Gold);
    PROPERTY(Packs);
    PROPERTY(MiniPacks);
    PROPERTY(IsExpandedProperty);
    COMMAND(OnCloseButtonClick);
    COMMAND(OnGoldResourceClick);
    COMMAND(OnForwardButtonClick);
    COMMAND(OnSubscriptionChanged);
    COMMAND(OnPackItemClick);
}

DESCRIBE(BankWindow::BankContext) {}

BankWindow::BankWindow(Ref<BankContext> context)
    : Window("UI/BankWindow/BankWindow", true), _context(std::move(context)) {
    // The check reads the member because the parameter has already been moved from at this point.
    if (!_context)
        throw std::invalid_argument("The bank needs a context (context)");
}

void BankWindow::Setup() {
    Window::Setup();
    Gold = _resources->Gold();
}

Task<> BankWindow::OnCreateAsync() {
    try {
        co_await NextFrame(LifetimeCts().Token());
        // The window may have been destroyed during the frame of waiting, and then there are no
        // lists worth filling.
        if (!IsDestroyed())
            RecreateAllItems();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void BankWindow::AddPack(const Ref<PackDef>& pack) {
    const Callback<void(Ref<PackItem>)> onClick(this, &BankWindow::OnPackItemClick);
    const bool isCashbackActive = _cashback->IsActive();
    if (pack->IsMini)
        MiniPacks->Add(New<PackItem>(pack, MiniPackTemplate, isCashbackActive, onClick));
    else
        Packs->Add(New<PackItem>(pack, PackTemplate, isCashbackActive, onClick));
}

// Rebuilds both lists from nothing, so it can be called again whenever the expanded state or a
// subscription changes. An exception is logged here and does not reach the caller; items added
// before it stay in the lists.
void BankWindow::RecreateAllItems() {
    Packs->Clear();
    MiniPacks->Clear();
    try {
        const ShopDef& shop = *_gameDef->Shop;
        if (IsExpandedProperty->GetValue()) {
            // Sorts a copy, because ShortList refers to packs by their position in shop.Packs and
            // reordering the original would make those indices name other packs.
            std::vector<Ref<PackDef>> sorted = shop.Packs;
            // Highest priority first, and equal priorities keep their order in the definition:
            // A=10, B=30, C=30 becomes B, C, A.
            std::ranges::stable_sort(sorted, std::greater{}, [](const Ref<PackDef>& pack) { return pack->Priority; });
            for (const bool mini : {false, true}) {
                for (const Ref<PackDef>& pack : sorted) {
                    if (pack->IsMini == mini)
                        AddPack(pack);
                }
            }
        } else {
            for (const int index : shop.ShortList) {
                // Valid indices run from 0 to size - 1: with 5 packs, 4 is accepted and 5 throws.
                // The cast keeps the comparison signed.
                if (index < 0 || index >= static_cast<int>(shop.Packs.size()))
                    throw std::out_of_range(
                        fmt::format("The bank's short list names pack {} of {}", index, shop.Packs.size()));
                AddPack(shop.Packs[index]);
            }
            MiniPacks->Add(New<ForwardButtonItem>(Callback<void()>(this, &BankWindow::OnForwardButtonClick)));
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    if (Node())
        Layout::MarkDirty(*Node());
    // Only a window already on screen animates from here. Otherwise the items wait for
    // AnimateWhenVisible, which OnActiveChanged starts.
    if (State() == VisibilityState::Visible)
        AnimateItems(0);
}

// Staggers the items by adding a step of 0.1 per item, carried on from the packs into the mini
// packs: with two packs and two mini packs the delays are 0, 0.1, 0.2 and 0.3. An item that cannot
// animate still uses up its step.
Task<> BankWindow::AnimateItems(float delay) {
    co_await NextFrame(LifetimeCts().Token());
    for (const Ref<Collection<IPageContext>>& list : {Packs, MiniPacks}) {
        for (const Ref<IPageContext>& item : *list) {
            if (const Ref<IAnimatedBankItem> animated = item.As<IAnimatedBankItem>())
                animated->AnimateItemShowing(delay);
            delay += _itemsAnimationDelayStep;
        }
    }
}

void BankWindow::OnActiveChanged(bool isActive) {
    if (isActive) {
        // Repeated activation keeps the existing scope, so at most one is held at a time.
        if (!_hiddenPluses)
            _hiddenPluses = std::make_unique<HidePlusFromMainScreenElementScope>(MainScreenElementType::Gold);
        AnimateWhenVisible();
    } else {
        _hiddenPluses.reset();
    }
    Window::OnActiveChanged(isActive);
}

Task<> BankWindow::AnimateWhenVisible() {
    co_await WaitUntil([this] { return IsDestroyed() || State() == VisibilityState::Visible; }, LifetimeCts().Token());
    if (!IsDestroyed())
        co_await AnimateItems(0);
}

void BankWindow::OnGoldResourceClick() {
    _windows->GetScreen<GoldInfoWindow>()->Activate();
}

void BankWindow::OnForwardButtonClick() {
    // The flag has to be set before the rebuild, since RecreateAllItems reads it to choose between
    // the short list and all packs.
    IsExpandedProperty->SetValue(true);
    RecreateAllItems();
}

Task<> BankWindow::OnPackItemClick(Ref<PackItem> item) {
    // Tests and sets the flag in one step. The guard below is created only after this check, so an
    // ignored tap cannot clear the flag of the purchase that is still running.
    if (std::exchange(_isPurchaseInProgress, true))
        co_return;
    const Finally done([this] { _isPurchaseInProgress = false; });
    try {
        // Recorded before the store is asked, so the closing event names the pack even if the
        // purchase fails or throws.
        _triedProductId = item->Def->ProductId;
        const PurchaseResult result = co_await _inApps->PurchaseAsync(item->Def->ProductId, _context->ReferralSource);
        if (result.IsSucceeded)
            co_await HandleSuccess(item->Def);
        else if (result.FailReason == FailReasonType::NoInternet)
            co_await HandleNoInternet();
        else
            co_await HandleFailure();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> BankWindow::HandleSuccess(Ref<PackDef> pack) {
    _globalEvents->RaiseEvent(GlobalEventType::ItemBought);
    // Must be set before Destroy below, because Dispose reads it for both the analytics event and
    // the close callback.
    _result = ResultType::PaymentSucceeded;
    const auto succeeded = _windows->GetScreen<PurchaseSucceedWindow>(New<BasePageContext>(pack->Banner), true);
    // Waits until the success window is visible before the bank goes, so the player does not see a
    // gap between the two.
    co_await succeeded->CreateActivateAndWaitWhileBecameVisible();
    if (_context->CloseOnPurchase)
        Destroy();
    co_await succeeded->WhileActive();
    succeeded->Destroy();
    if (_context->ShowFlowRewards) {
        if (const Ref<ProductDef> product = _inApps->FindProductById(pack->ProductId))
            co_await _commands->ExecuteAsync<FlowRewardsCommand>(product->Rewards);
    }
}

Task<> BankWindow::HandleFailure() {
    _result = ResultType::PaymentFailed;
    const auto failed = _windows->GetScreen<PurchaseFailedWindow>(nullptr, true);
    co_await failed->CreateActivateAndWaitWhileVisible();
    co_await UntilShownAgain();
    failed->Destroy();
}

Task<> BankWindow::HandleNoInternet() {
    // Reported as a failed payment too; only the notice shown to the player differs from
    // HandleFailure.
    _result = ResultType::PaymentFailed;
    const auto notice = _windows->GetScreen<NoInternetWindow>(NoInternetCode);
    co_await notice->CreateActivateAndWaitWhileVisible();
    co_await UntilShownAgain();
    notice->Destroy();
}

// Also ends when the window is destroyed, as a destroyed bank would not become visible again and
// the purchase flag would stay set.
Task<> BankWindow::UntilShownAgain() {
    co_await WaitUntil([this] { return IsDestroyed() || State() == VisibilityState::Visible; });
}

Task<> BankWindow::UntilCompleted() {
    co_await UntilDestroyed();
    // The flag is cleared only when OnPackItemClick ends, which includes the result window and the
    // flying rewards.
    co_await WaitUntil([this] { return !_isPurchaseInProgress; });
}

void BankWindow::Dispose() {
    _hiddenPluses.reset();
    _analytics->SendEvent<BankOpenEvent>(ReportedResult(_result), _context->ReferralSource, _triedProductId);
    // Takes the callback out of the context before running it, so the context no longer holds it
    // while it runs.
    const CloseCallback onClose = std::exchange(_context->OnClose, {});
    onClose(_result == ResultType::PaymentSucceeded);
    Window::Dispose();
}

} // namespace TansyBrook
