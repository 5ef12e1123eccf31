/*
 * Lets the player buy and light a dynamite that stands in the level. Process opens a bubble and
 * highlights the object, a confirmed bubble opens the accept window, and the window's consent
 * calls TryLight, which reserves the price and starts LightPaid. The gold is spent only after the
 * explosion; if the fuse is cancelled or fails, the reserve is simply released. The open bubble in
 * _hud and the burning dynamites in _purchases are looked at again when a wait ends, because
 * either may have changed meanwhile.
 */
#include "adventures/dynamite/dynamite_objects.h"

#include <algorithm>

#include "adventures/dynamite/dynamite.h"
#include "adventures/input/custom_pivot.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resource_data.h"
#include "model/resources/resource_reserves.h"
#include "model/resources/resources_data.h"
#include "monetisation/bank/bank_commands.h"
#include "monetisation/bank/bank_window.h"
#include "rooms/world_ui/action_bubbles.h"
#include "runtime/types/describe.h"
#include "ui/hud/hud.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr char SpendContext[] = "Cheap dynamite";

Ref<BankWindow::BankContext> NotEnoughGoldBankContext() {
    return New<BankWindow::BankContext>(DynamiteObjectProcessor::NotEnoughGoldSource, nullptr, true);
}

} // namespace

DESCRIBE(DynamiteLevelObject, LevelInteractableObject) {
    FIELD(Dynamite);
    FIELD(Radius);
    FIELD(Timer);
    FIELD(Price);
}

Ref<DynamitesSystem> DynamiteLevelObject::Dynamites() const {
    if (const Ref<DynamitesSystem> dynamites = _dynamitesSystem)
        return dynamites;
    throw std::runtime_error("The dynamite " + Node()->Name() + " was not constructed by its level");
}

void DynamiteLevelObject::SetHighlight(bool highlighted) {
    if (_highlightState == highlighted)
        return;
    _highlightState = highlighted;
    const Ref<TansyBrook::Dynamite> dynamite = Dynamite;
    if (highlighted) {
        // The scope is made on the first highlight and its targets are collected then; later
        // highlights use the same scope until Light lets it go.
        if (!_scope && dynamite) {
            _scope = Dynamites()->InstantiateScope(dynamite, Radius);
            Dynamites()->CollectTargets(Node()->Position(), _scope);
            dynamite->SetUpRadiusVisualizer(Radius);
        }
        if (dynamite)
            dynamite->StartHighLight();
    } else if (dynamite) {
        dynamite->StopHighlight();
    }
    if (dynamite)
        dynamite->SetRadiusVisualizerState(highlighted);
    if (_scope)
        _scope->SetHightlight(highlighted);
}

Task<> DynamiteLevelObject::Light() {
    _isLighted = true;
    const Ref<TansyBrook::Dynamite> dynamite = Dynamite;
    if (!dynamite)
        throw OperationCancelled();
    // An object can be lit without having been highlighted, and then has no scope yet.
    if (!_scope) {
        _scope = Dynamites()->InstantiateScope(dynamite, Radius);
        Dynamites()->CollectTargets(Node()->Position(), _scope);
    }
    // The charge stays in the level while its object is hidden as used.
    dynamite->Node()->SetParent(Node()->Parent(), true);
    // The local reference keeps the scope through the wait, so success and failure both cancel the
    // one that was lit.
    const Ref<DynamiteScope> scope = _scope;
    try {
        co_await Dynamites()->Light(scope, Timer);
    } catch (...) {
        // On failure the scope is released as well, so the next highlight or lighting collects
        // targets anew. The exception travels on to LightPaid, which then spends nothing.
        Dynamites()->CancelScope(scope);
        _scope = nullptr;
        throw;
    }
    // Activates the object and hides it; the level state keeps it as used.
    Interact();
    Dynamites()->CancelScope(scope);
    _scope = nullptr;
}

void DynamiteLevelObject::InteractAction() {
    if (!IsActivated())
        SetActivated();
}

void DynamiteLevelObject::SetActivated() {
    LevelInteractableObject::SetActivated();
    Node()->SetActive(false);
}

void DynamiteLevelObject::OnFogLocked() {
    Node()->SetActive(false);
}

void DynamiteLevelObject::OnFogUnlocked() {
    // A used dynamite stays hidden when the fog over it lifts.
    if (!IsActivated())
        Node()->SetActive(true);
}

void DynamiteObjectProcessor::Process(const Ref<DynamiteLevelObject>& object) {
    // While a bubble is open, the click goes to that bubble, whichever object was passed in, and
    // no second one opens.
    if (const Ref<DynamiteActionBubble> hud = _hud) {
        hud->Click();
        return;
    }
    CloseBubble();
    // Opening throws when the template lacks the bubble; since it comes first, the object is not
    // left highlighted without one.
    OpenBubble(object);
    object->SetHighlight(true);
    object->OnClick();
}

void DynamiteObjectProcessor::OpenBubble(const Ref<DynamiteLevelObject>& object) {
    const Ref<CustomPivot> pivot = object->Node()->GetComponent<CustomPivot>();
    const Ref<SceneObject> anchor = pivot ? pivot->Transform() : Ref<SceneObject>(object->Node());
    const Ref<DynamiteActionBubble> bubble = HUD::Create<DynamiteActionBubble>(DynamiteHudPath, anchor);
    if (!bubble)
        throw std::runtime_error("The template " + std::string(DynamiteHudPath) + " has no DynamiteActionBubble");
    _hud = bubble;
    bubble->Initialize(object->Price);
    bubble->SetActive(true);
    if (const Ref<WidgetTargetFollower> follower = bubble->Node()->GetComponent<WidgetTargetFollower>())
        follower->RestrictByScreen = false;
    WaitForBubble(bubble, object);
}

Task<> DynamiteObjectProcessor::WaitForBubble(Ref<DynamiteActionBubble> bubble, Weak<DynamiteLevelObject> object) {
    bool confirmed = false;
    try {
        // A cancelled wait means the bubble was not confirmed. The code still goes on to wait for
        // the close, so both outcomes share the cleanup at the end.
        co_await bubble->IfActivated.GetTask();
        confirmed = true;
    } catch (const OperationCancelled&) {
    }
    if (confirmed) {
        if (const Ref<DynamiteLevelObject> target = object) {
            // The window can outlast both the processor and the object, so its callback holds them
            // weakly. TryLight returns at once when the object is gone.
            const Weak<DynamiteObjectProcessor> self(this);
            _windows
                ->GetScreen<DynamiteAcceptWindow>(target,
                                                  [self, object] {
                                                      if (const Ref<DynamiteObjectProcessor> processor = self)
                                                          processor->TryLight(object);
                                                  })
                ->CreateAndActivateAsync();
        }
        bubble->Close();
    }
    co_await bubble->IfClose.GetTask();
    // A bubble that is no longer the current one must not clear the field or switch off a
    // highlight that belongs to its successor.
    if (_hud == bubble) {
        _hud = nullptr;
        if (const Ref<DynamiteLevelObject> target = object)
            target->SetHighlight(false);
    }
}

void DynamiteObjectProcessor::CloseBubble() {
    if (const Ref<DynamiteActionBubble> hud = _hud)
        hud->Close();
}

bool DynamiteObjectProcessor::TryRevoke() {
    if (!_hud)
        return false;
    CloseBubble();
    return true;
}

void DynamiteObjectProcessor::Cancel() {
    CloseBubble();
}

void DynamiteObjectProcessor::Dispose() {
    CloseBubble();
    // The list is emptied before the reserves are disposed, so a LightPaid that is still waiting
    // finds no entry and neither spends nor disposes a second time.
    for (Purchase& purchase : std::exchange(_purchases, {}))
        purchase.Reserve->Dispose();
}

bool DynamiteObjectProcessor::IsBusy(const Ref<DynamiteLevelObject>& object) const {
    return std::ranges::any_of(_purchases, [&object](const Purchase& purchase) { return purchase.Object == object; });
}

int DynamiteObjectProcessor::GoldHeldForPurchases() const {
    int held = 0;
    for (const Purchase& purchase : _purchases)
        held += purchase.Price;
    return held;
}

void DynamiteObjectProcessor::TryLight(const Ref<DynamiteLevelObject>& object) {
    if (!object || object->IsActivated() || IsBusy(object))
        return;
    const Ref<ResourceData> gold = _resourcesData->Gold();
    // A negative price counts as zero.
    const int price = std::max(0, object->Price);
    // The gold held for a dynamite still burning is not there to pay for this one.
    if (!gold->HasEnough(price + GoldHeldForPurchases())) {
        ShowNotEnoughGold();
        return;
    }
    const Ref<ResourceReserve> reserve = New<ResourceReserve>(gold, price);
    // The entry has to be in place before LightPaid starts, which looks it up by its reserve at
    // the end and spends nothing without it. Until then it also makes IsBusy refuse a second
    // purchase of the same object.
    _purchases.push_back({object, reserve, price});
    LightPaid(object, reserve, price);
}

Task<> DynamiteObjectProcessor::LightPaid(Ref<DynamiteLevelObject> object, Ref<ResourceReserve> reserve, int price) {
    bool exploded = false;
    try {
        // A cancellation ends quietly and other errors are logged; both leave exploded false, so
        // the player keeps the gold.
        co_await object->Light();
        exploded = true;
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    const auto purchase =
        std::ranges::find_if(_purchases, [&reserve](const Purchase& each) { return each.Reserve == reserve; });
    // Gone with the processor, which has shown the gold again.
    if (purchase == _purchases.end())
        co_return;
    _purchases.erase(purchase);
    // The reserve ends before the spending, so the price is not held and spent at the same time.
    reserve->Dispose();
    if (exploded && price > 0) {
        const Ref<ResourceData> gold = _resourcesData->Gold();
        // Gold may have fallen below the price during the burn, so the spending is cut to what is
        // left: a price of 50 with 30 remaining takes 30. Infinite gold is charged the full price
        // without a look at the amount.
        gold->Spend(std::min(price, gold->IsInfinite() ? price : gold->Amount()),
                    AdditionalOperationInfo(ResourceChangeReasons::Adventure, SpendContext));
    }
}

void DynamiteObjectProcessor::ShowNotEnoughGold() {
    _commandExecutor->Execute<ShowNotEnoughCoinsDialogCommand>(NotEnoughGoldBankContext());
}

DESCRIBE(DynamiteAcceptWindow, Window) {
    PROPERTY(PriceProperty);
    PROPERTY(CanAffordProperty);
    COMMAND(OnAccept);
    COMMAND(OnClose);
}

void DynamiteAcceptWindow::Setup() {
    _goldData = _resources->Gold();
    if (const Ref<DynamiteLevelObject> dynamite = _dynamite)
        PriceProperty->SetValue(dynamite->Price);
    // Called once by hand for the current amount, since the subscription reports later changes
    // only.
    OnGoldChanged();
    _goldData->AmountProperty->OnChange.Subscribe(this, &DynamiteAcceptWindow::OnGoldChanged);
    Window::Setup();
}

void DynamiteAcceptWindow::OnGoldChanged() {
    CanAffordProperty->SetValue(_goldData->HasEnough(Price()));
}

void DynamiteAcceptWindow::OnAccept() {
    // This path neither closes the window nor uses up the consent, so the player can accept again
    // once there is enough gold.
    if (!CanAfford()) {
        _commandExecutor->Execute<ShowNotEnoughCoinsDialogCommand>(NotEnoughGoldBankContext());
        return;
    }
    // The consent is taken out of the field before it is called, so a repeated accept cannot start
    // a second purchase.
    if (const ConsentCallback consent = std::exchange(_consent, nullptr))
        consent();
    Destroy();
}

void DynamiteAcceptWindow::OnClose() {
    // The consent is left uncalled, so nothing is reserved or lit.
    Destroy();
}

void DynamiteAcceptWindow::Dispose() {
    // The gold data is missing if Setup never ran. Otherwise the subscription has to go, or a
    // change of gold would call into a disposed window.
    if (_goldData)
        _goldData->AmountProperty->OnChange.UnsubscribeAll(this);
    Window::Dispose();
}

} // namespace TansyBrook
