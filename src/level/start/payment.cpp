/*
 * Checks, animates and books a payment in gold or gameplay energy. Three free functions each
 * create a short-lived Payment in the caller's container and forward to its method of the same
 * name. PayAtButton chains the other two steps and then spends; a caller that must decide
 * something between flight and spending uses the steps separately and spends by itself.
 */
#include "level/start/payment.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "core/scene/tween_targets.h"
#include "defs/records/resource_utils.h"
#include "level/gameplay_energy/gameplay_energy_shop.h"
#include "main_screen/resource_bar_component.h"
#include "model/resources/resources_data.h"
#include "monetisation/bank/bank_commands.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/flow/tween_target.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

/// One payment, made in the payer's container so that its flight is made there too.
class Payment final : public virtual Object {
public:
    // Has a side effect when it answers false: it opens the coin dialog for gold or the energy
    // purchase for gameplay energy. Another type is refused without an offer. The offer is not
    // awaited, so the caller must ask again after a purchase.
    bool CanPayOrOfferShop(ResourceType type, int price) {
        if (_resources->Get(type)->HasEnough(price))
            return true;
        if (type == ResourceType::Gold)
            _commands->Execute<ShowNotEnoughCoinsDialogCommand>(New<BankWindow::BankContext>("ChangePicture"));
        if (type == ResourceType::GameplayEnergy)
            _commands->Execute<PurchaseGameplayEnergyCommand>(
                ResourceBarComponent::ReferralSource(*_windowManager, *_history));
        return false;
    }

    Task<> FlyToButton(ResourceType type, int price, std::string button) {
        const Ref<ResourceData> resource = _resources->Get(type);
        // There is no amount to count down, so the payment goes straight on.
        if (resource->IsInfinite())
            co_return;
        // The bar or the button may be gone, say behind a window that came up meanwhile: then nothing flies, and the
        // counter shows the amount as it is.
        const std::string_view source = type == ResourceType::Gold ? TweenTargets::GoldIcon : TweenTargets::EnergyIcon;
        // Tween targets are looked up by name at this moment, so both have to be on screen when
        // the flight begins, not when the payment was asked for.
        if (!TweenTarget::Exists(source) || !TweenTarget::Exists(button)) {
            Log::Trace(
                fmt::format("The price does not fly from '{}' to '{}': one of them is not there", source, button));
            co_return;
        }
        const auto flight = _container->Create<ResourceFlowOperation>();
        flight->Initialize()
            .SetDefaultDuration()
            .SetEffectKey(ResourceUtils::GetDefaultFlowEffectKey(type))
            .SetSource(source)
            .SetTarget(button)
            .SetResources(resource->DisplayAmountProperty, nullptr, price);
        // The error stops here so that PayAtButton still reaches its Spend; letting it through
        // would turn a broken animation into an unpaid purchase.
        try {
            co_await flight->RunAsync();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }

    // With a balance of 50 and a price of 30, the check passes, 30 flies, and only then does the
    // balance drop to 20. With a balance of 20 it ends at the check, with the shop offered. The
    // balance is not checked again after the flight.
    Task<bool> PayAtButton(ResourceType type, int price, std::string button, std::string reason) {
        if (!CanPayOrOfferShop(type, price))
            co_return false;
        co_await FlyToButton(type, price, button);
        _resources->Get(type)->Spend(price, {reason, button});
        co_return true;
    }

private:
    Inject<Container> _container;
    // Lazy, so that a payment makes no service earlier than its steps need it.
    LazyInject<ResourcesData> _resources;
    LazyInject<CommandExecutor> _commands;
    LazyInject<WindowManager> _windowManager;
    LazyInject<HistoryWindowManager> _history;
};

} // namespace

bool CanPayOrOfferShop(const Ref<Container>& container, ResourceType type, int price) {
    return container->Create<Payment>()->CanPayOrOfferShop(type, price);
}

Task<> FlyToButton(Ref<Container> container, ResourceType type, int price, std::string button) {
    return container->Create<Payment>()->FlyToButton(type, price, std::move(button));
}

Task<bool> PayAtButton(Ref<Container> container, ResourceType type, int price, std::string button, std::string reason) {
    return container->Create<Payment>()->PayAtButton(type, price, std::move(button), std::move(reason));
}

} // namespace TansyBrook
