// Dynamite that stands ready in a level by the obstacles and is bought with gold: the object, the processor that turns
// a tap on it into a bubble with the price and a window asking for consent, and that window.
#pragma once

#include <functional>
#include <vector>

#include "adventures/fog/fog_lock_handlers.h"
#include "adventures/interactions/interaction_objects.h"
#include "adventures/interactions/interaction_processor.h"
#include "binding/property.h"
#include "runtime/types/inject.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CommandExecutor;
class Dynamite;
class DynamiteActionBubble;
class DynamiteScope;
class DynamitesSystem;
class IWindowsService;
class ResourceData;
class ResourceReserve;
class ResourcesData;

/// Ready, highlighted while its bubble is open, busy while paid for and burning, then used: activated and hidden,
/// which the level state keeps. The fog hides it and shows it again unless it is used.
class DynamiteLevelObject final : public LevelInteractableObject, public IChildFogLockHandler {
    DESCRIBED(DynamiteLevelObject);

public:
    /// Once, when the level's objects are injected: the scene is made before the level's services.
    void Construct(const Ref<DynamitesSystem>& dynamitesSystem) { _dynamitesSystem = dynamitesSystem; }
    /// Lights its targets up and shows its reach; the targets are gathered once, the first time.
    void SetHighlight(bool highlighted);
    /// Settles after the explosion; rejected when the dynamite goes first.
    Task<> Light();
    void InteractAction() override;
    /// Activated, and then hidden.
    void SetActivated() override;
    void OnFogLocked() override;
    void OnFogUnlocked() override;

    bool IsLighted() const { return _isLighted; }
    void SetIsLighted(bool lighted) { _isLighted = lighted; }
    bool IsHighlighted() const { return _highlightState; }

    Weak<TansyBrook::Dynamite> Dynamite;
    float Radius = 2.0f;
    /// The fuse, in seconds.
    float Timer = 2.0f;
    /// Gold; below 1 it is free.
    int Price = 0;

private:
    Ref<DynamitesSystem> Dynamites() const;

    Weak<DynamitesSystem> _dynamitesSystem;
    Ref<DynamiteScope> _scope;
    bool _highlightState = false;
    bool _isLighted = false;
};

/// One per loaded level: at most one price bubble is open, and each object is paid for at most once at a time. The
/// gold of a purchase shows as gone from the moment it is lit and is spent once it has gone off.
class DynamiteObjectProcessor final : public BaseInteractionProcessor<DynamiteLevelObject> {
public:
    static constexpr std::string_view DynamiteHudPath = "UI/Bubbles/DynamiteActionBubble/DynamiteActionBubble";
    /// The bank's referral source when the gold does not cover the price.
    static constexpr char NotEnoughGoldSource[] = "CheapDynamite";

    /// A tap while a bubble is open confirms that bubble, whichever dynamite was tapped.
    void Process(const Ref<DynamiteLevelObject>& object) override;
    bool TryRevoke() override;
    void Cancel() override;
    /// Closes the bubble and shows every reserve still in flight as gold again.
    void Dispose() override;

    /// Lights the object when the gold not held for another burning one covers its price; otherwise opens the bank.
    void TryLight(const Ref<DynamiteLevelObject>& object);
    /// The open bubble; none when there is none.
    Ref<DynamiteActionBubble> Hud() const { return _hud; }
    bool IsBusy(const Ref<DynamiteLevelObject>& object) const;

private:
    struct Purchase {
        Weak<DynamiteLevelObject> Object;
        Ref<ResourceReserve> Reserve;
        int Price = 0;
    };

    void OpenBubble(const Ref<DynamiteLevelObject>& object);
    void CloseBubble();
    Task<> WaitForBubble(Ref<DynamiteActionBubble> bubble, Weak<DynamiteLevelObject> object);
    Task<> LightPaid(Ref<DynamiteLevelObject> object, Ref<ResourceReserve> reserve, int price);
    void ShowNotEnoughGold();
    int GoldHeldForPurchases() const;

    Inject<ResourcesData> _resourcesData;
    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commandExecutor;
    Weak<DynamiteActionBubble> _hud;
    std::vector<Purchase> _purchases;
};

/// Asks before a dynamite object is paid for.
class DynamiteAcceptWindow final : public Window {
    DESCRIBED(DynamiteAcceptWindow);

public:
    using ConsentCallback = std::function<void()>;

    DynamiteAcceptWindow(Ref<DynamiteLevelObject> dynamite, ConsentCallback consent)
        : Window("UI/Adventure/DynamiteAcceptWindow"), _dynamite(std::move(dynamite)), _consent(std::move(consent)) {}

    /// Runs the consent and closes when the gold covers the price; otherwise opens the bank and stays.
    void OnAccept();
    void OnClose();
    int Price() const { return PriceProperty->GetValue(); }
    bool CanAfford() const { return CanAffordProperty->GetValue(); }
    void Dispose() override;

    const Ref<Property<int>> PriceProperty = New<Property<int>>();
    const Ref<Property<bool>> CanAffordProperty = New<Property<bool>>();

private:
    void Setup() override;
    void OnGoldChanged();

    Inject<ResourcesData> _resources;
    Inject<CommandExecutor> _commandExecutor;
    Weak<DynamiteLevelObject> _dynamite;
    ConsentCallback _consent;
    Ref<ResourceData> _goldData;
};

} // namespace TansyBrook
