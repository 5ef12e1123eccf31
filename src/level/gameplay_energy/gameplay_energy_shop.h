#pragma once

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "core/commands/command_executor.h"
#include "core/operation_info.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class GameDef;
class IAdsController;
class IAnalyticsService;
class IGameStateController;
class IGlobalEventsService;
class IKeyValueStorage;
class ISoundPlayer;
class IWindowsService;
class InAppsController;
class OfferViewEvent;
class WindowManager;
class ResourcesData;
class RewardDef;
class RewardsController;
struct GameplayEnergyShopItemDef;

/// One offer of the energy shop.
class GameplayEnergyShopItemBase : public BasePageContext {
public:
    /// Of its first resource reward.
    int Amount() const;
    void OnButtonClick() { OnItemClicked.Raise(this); }

    const Ref<GameplayEnergyShopItemDef> ItemDef;
    Event<Ref<GameplayEnergyShopItemBase>> OnItemClicked;

protected:
    GameplayEnergyShopItemBase(std::string templatePath, Ref<GameplayEnergyShopItemDef> def);
};

/// Sells gameplay energy for gold, for an ad or in the store, and closes after a purchase.
class GameplayEnergyShopWindow final : public Window {
public:
    /// `usageContext` tells analytics where it was opened from.
    explicit GameplayEnergyShopWindow(std::string usageContext);

    void OnCloseButtonClick() { Destroy(); }

    const Ref<Collection<GameplayEnergyShopItemBase>> Items = New<Collection<GameplayEnergyShopItemBase>>();

private:
    void Setup() override;
    Ref<GameplayEnergyShopItemBase> CreateItem(const Ref<GameplayEnergyShopItemDef>& def);
    Task<> ReportViewWhenDestroyed();
    Task<> OnItemClick(Ref<GameplayEnergyShopItemBase> item);
    Task<> PurchaseForGold(Ref<GameplayEnergyShopItemBase> item);
    Task<> PurchaseForAd(Ref<GameplayEnergyShopItemDef> def);
    /// One store purchase at a time, in all shops; a failed one leaves the shop open for another try.
    Task<> PurchaseInApp(Ref<GameplayEnergyShopItemBase> item);
    Task<> OnInAppSucceeded(Ref<GameplayEnergyShopItemDef> def, bool wasInfinite);
    /// Shows the notice of a failed purchase until the player closes it, and the shop again.
    Task<> ShowInAppFailure(Ref<Window> notice);
    Task<> Deliver(std::vector<Ref<RewardDef>> rewards, AdditionalOperationInfo info);

    Inject<Container> _container;
    Inject<CommandExecutor> _commands;
    Inject<GameDef> _gameDef;
    Inject<IAdsController> _ads;
    Inject<IAnalyticsService> _analytics;
    Inject<IGameStateController> _state;
    Inject<IGlobalEventsService> _globalEvents;
    Inject<IKeyValueStorage> _storage;
    Inject<ISoundPlayer> _sounds;
    Inject<IWindowsService> _windows;
    Inject<InAppsController> _inApps;
    Inject<ResourcesData> _resources;
    Inject<RewardsController> _rewards;
    Inject<WindowManager> _windowManager;
    std::string _usageContext;
    Ref<OfferViewEvent> _viewEvent;
    bool _isBuying = false;
};

/// Opens the energy shop, and ends when that closes. It never fails: an error is logged.
class PurchaseGameplayEnergyCommand final : public IExecutableAsyncCommand {
public:
    /// The player asked for the shop, or has run short.
    enum class Mode { User, Auto };

    explicit PurchaseGameplayEnergyCommand(std::string context, Mode mode = Mode::Auto)
        : _context(std::move(context)), _mode(mode) {}

    Task<> Execute() override;

private:
    Inject<IWindowsService> _windows;
    Inject<IAnalyticsService> _analytics;
    std::string _context;
    Mode _mode;
};

} // namespace TansyBrook
