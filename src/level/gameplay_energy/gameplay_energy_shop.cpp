/*
 * Builds the rows of the energy shop from the game's definitions and takes a click through payment
 * to rewards. Setup makes a row for each definition whose restriction passes, and the row's click
 * event leads to OnItemClick, which picks the gold, ad or store route by type. Gold and ads meet
 * in Deliver, which applies the rewards, saves and closes the window; the store route has its own
 * ending in OnInAppSucceeded. All routes write their result into one view event, which is sent
 * when the window is destroyed, so a result has to be set before that.
 */
#include "level/gameplay_energy/gameplay_energy_shop.h"

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "analytics/events/offer_events.h"
#include "analytics/events/resource_events.h"
#include "core/events/global_event_type.h"
#include "core/events/global_events.h"
#include "core/logging/log.h"
#include "core/scene/tween_targets.h"
#include "defs/game_def.h"
#include "defs/gameplay_energy/gameplay_energy_def.h"
#include "defs/records/in_apps_def.h"
#include "main_screen/main_screen.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/bank/bank_commands.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "persistence/game_state_controller.h"
#include "persistence/storage/key_value_storage.h"
#include "rewards/flow_rewards_command.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_ids.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/flow/tween_target.h"
#include "ui/windows/sound_player.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(GameplayEnergyShopItemBase, BasePageContext) {
    PROPERTY(Amount);
    COMMAND(OnButtonClick);
}

DESCRIBE(GameplayEnergyShopWindow, Window) {
    PROPERTY(Items);
    COMMAND(OnCloseButtonClick);
}

namespace {

// Names the shop both in the view event and in the store purchase.
constexpr char OfferId[] = "GameplayEnergyShop";
// Under another key the count of views would start again from 1.
constexpr char ViewsKey[] = "GameplayEnergyShop_views";
constexpr char NoInternetCode[] = "GES";
constexpr float CounterSoundDelay = 0.5f;

/// A store purchase of any energy shop is under way.
struct StorePurchase {
    // Held through GameLocal and not in a window, so that a second shop sees a purchase begun in
    // the first.
    bool IsRunning = false;
};

/// Energy for gold.
class GameplayEnergyShopItem final : public GameplayEnergyShopItemBase {
public:
    GameplayEnergyShopItem(const Ref<GameplayEnergyShopItemDef>& def, bool canAfford)
        : GameplayEnergyShopItemBase("UI/GameplayEnergyShop/GameplayEnergyItem", def),
          GoldCost(def->GoldCost),
          CanAfford(canAfford) {}

    const int GoldCost;
    // Fixed when the row is made. PurchaseForGold checks the gold again at the click, as the
    // amount may have changed since.
    const bool CanAfford;
};
DESCRIBE(GameplayEnergyShopItem, GameplayEnergyShopItemBase) {
    PROPERTY(GoldCost);
    PROPERTY(CanAfford);
}

/// Energy for watching an ad.
class GameplayEnergyShopItemAds final : public GameplayEnergyShopItemBase {
public:
    GameplayEnergyShopItemAds(const Ref<GameplayEnergyShopItemDef>& def, bool adAvailable)
        : GameplayEnergyShopItemBase("UI/GameplayEnergyShop/GameplayEnergyAdItem", def), AdAvailable(adAvailable) {}

    // Also a snapshot from the opening of the shop; PurchaseForAd does not consult it and goes by
    // the outcome of showing the ad.
    const bool AdAvailable;
};
DESCRIBE(GameplayEnergyShopItemAds, GameplayEnergyShopItemBase) {
    PROPERTY(AdAvailable);
}

/// Infinite energy for a time, with boosters: a store product, whose own rewards the row shows.
class GameplayEnergyShopItemInApp final : public GameplayEnergyShopItemBase {
public:
    explicit GameplayEnergyShopItemInApp(const Ref<GameplayEnergyShopItemDef>& def)
        : GameplayEnergyShopItemBase("UI/GameplayEnergyShop/GameplayEnergyInfiniteItem", def) {}

    /// The localisation key of the span.
    std::string Duration;
    int Searches = 0;
    int Brushes = 0;
    /// The store's price text; empty while the store has none.
    std::string Price;

private:
    void Setup() override {
        // The definition holds only the product's id. An unknown one throws, because the row would
        // have no rewards or price to show.
        const Ref<ProductDef> product = _inApps->FindProductById(ItemDef->ProductId);
        if (!product)
            throw std::invalid_argument("Product not found: " + ItemDef->ProductId);
        DurationType duration = DurationType::Unknown;
        // The first reward of infinite energy gives the span. Without one, the key is built from
        // the name of DurationType::Unknown.
        if (const auto span =
                std::ranges::find_if(product->Rewards, &Ref<RewardDef>::Is<GameplayEnergyInfiniteDurationRewardDef>);
            span != product->Rewards.end())
            duration = span->As<GameplayEnergyInfiniteDurationRewardDef>()->Duration;
        Duration = "ui.duration." + EnumName(duration);
        Searches = BoosterAmount(*product, BoosterType::Search);
        Brushes = BoosterAmount(*product, BoosterType::Brush);
        if (const std::optional<StoreProductMetadata> metadata = _inApps->GetProductMetadata(*product))
            Price = metadata->LocalizedPriceString;
    }

    /// Of the product's first booster reward of the type.
    static int BoosterAmount(const ProductDef& product, BoosterType type) {
        // Stops at the first match: for Search rewards of 3 and then 2 the row shows 3, not 5.
        for (const Ref<RewardDef>& reward : product.Rewards) {
            if (const auto booster = reward.As<BoosterRewardDef>(); booster && booster->BoosterType == type)
                return booster->Amount();
        }
        return 0;
    }

    Inject<InAppsController> _inApps;
};
DESCRIBE(GameplayEnergyShopItemInApp, GameplayEnergyShopItemBase) {
    PROPERTY(Duration);
    PROPERTY(Searches);
    PROPERTY(Brushes);
    PROPERTY(Price);
}

// Adds up gameplay energy alone, over the whole list: rewards of 30 energy, 10 gold and 20 energy
// give 50. Amount, by contrast, takes the first resource reward of whatever kind.
int EnergyIn(const RewardList& rewards) {
    int sum = 0;
    for (const Ref<RewardDef>& reward : rewards) {
        if (reward.Is<ResourceRewardDef>() && reward->AssociatedResource() == ResourceType::GameplayEnergy)
            sum += reward->Amount();
    }
    return sum;
}

} // namespace

GameplayEnergyShopItemBase::GameplayEnergyShopItemBase(std::string templatePath, Ref<GameplayEnergyShopItemDef> def)
    : BasePageContext(std::move(templatePath)), ItemDef(std::move(def)) {}

int GameplayEnergyShopItemBase::Amount() const {
    // Without a resource reward the row shows 0.
    const auto reward = std::ranges::find_if(ItemDef->Rewards, &Ref<RewardDef>::Is<ResourceRewardDef>);
    return reward != ItemDef->Rewards.end() ? (*reward)->Amount() : 0;
}

GameplayEnergyShopWindow::GameplayEnergyShopWindow(std::string usageContext)
    : Window("UI/GameplayEnergyShop/GameplayEnergyShopWindow", true), _usageContext(std::move(usageContext)) {}

void GameplayEnergyShopWindow::Setup() {
    Window::Setup();
    // A missing key counts as 0, so the first opening is reported as view 1.
    const int views = _storage->GetInt(ViewsKey).value_or(0) + 1;
    _storage->SetInt(ViewsKey, views);
    // Has to exist before the loop, since CreateItem writes the product id of a store row into it.
    _viewEvent = New<OfferViewEvent>(OfferId, OfferOpenType::Manual, _usageContext, "not_found", false, views);
    for (const Ref<GameplayEnergyShopItemDef>& def : _gameDef->GameplayEnergy->ShopItems) {
        // The restriction is tested first, so a definition that fails it never reaches CreateItem
        // and reports no ad placement view.
        if (const auto item = RestrictionDefUtils::IsPasses(def->Restriction) ? CreateItem(def) : nullptr) {
            item->OnItemClicked.Subscribe(this,
                                          [this](Ref<GameplayEnergyShopItemBase> clicked) { OnItemClick(clicked); });
            Items->Add(item);
        }
    }
    // Not awaited: it runs beside the window and wakes when that is destroyed, whether by a
    // purchase or by the close button.
    ReportViewWhenDestroyed();
}

Ref<GameplayEnergyShopItemBase> GameplayEnergyShopWindow::CreateItem(const Ref<GameplayEnergyShopItemDef>& def) {
    switch (def->Type) {
    case GameplayEnergyShopItemType::GoldAmount:
        return New<GameplayEnergyShopItem>(def, _resources->Gold()->HasEnough(def->GoldCost));
    case GameplayEnergyShopItemType::AdAmount:
        // Reported for each ad row that is made, even if no ad turns out to be available.
        _ads->SendIncreasedAdPlacementView(def->AdPlacementId);
        return New<GameplayEnergyShopItemAds>(def, _ads->IsAdAvailable(def->AdPlacementId, false));
    case GameplayEnergyShopItemType::InAppInfinite:
        _viewEvent->SetProductId(def->ProductId);
        // Created through the container, unlike the other two rows, because this one has an
        // injected dependency that its Setup uses.
        return _container->Create<GameplayEnergyShopItemInApp>(def);
    }
    throw std::logic_error(fmt::format("Unknown GameplayEnergyShopItemType [{}]", static_cast<int>(def->Type)));
}

Task<> GameplayEnergyShopWindow::ReportViewWhenDestroyed() {
    co_await UntilDestroyed();
    _analytics->SendEvent(_viewEvent);
}

Task<> GameplayEnergyShopWindow::OnItemClick(Ref<GameplayEnergyShopItemBase> item) {
    // The exchange returns the old value, so a click during a purchase finds true and ends here,
    // while the first finds false and goes on.
    if (std::exchange(_isBuying, true))
        co_return;
    // Clears the flag on every way out, exceptions included; otherwise one failed purchase would
    // leave all rows dead until the shop is reopened.
    const Finally done([this] { _isBuying = false; });
    switch (item->ItemDef->Type) {
    case GameplayEnergyShopItemType::GoldAmount: co_await PurchaseForGold(item); co_return;
    case GameplayEnergyShopItemType::AdAmount: co_await PurchaseForAd(item->ItemDef); co_return;
    case GameplayEnergyShopItemType::InAppInfinite: co_await PurchaseInApp(item); co_return;
    }
    throw std::logic_error(
        fmt::format("Unknown GameplayEnergyShopItemType [{}]", static_cast<int>(item->ItemDef->Type)));
}

Task<> GameplayEnergyShopWindow::PurchaseForGold(Ref<GameplayEnergyShopItemBase> item) {
    const Ref<ResourceData> gold = _resources->Gold();
    const int cost = item->ItemDef->GoldCost;
    // Too little gold leads to the coins dialog; nothing is spent and the shop stays open.
    if (!gold->HasEnough(cost)) {
        _commands->Execute<ShowNotEnoughCoinsDialogCommand>(New<BankWindow::BankContext>(_usageContext));
        co_return;
    }
    _viewEvent->SetSuccessfulFromGold();
    // Over a screen without the gold bar the price does not fly; it is paid all the same.
    if (TweenTarget::Exists(TweenTargets::GoldIcon)) {
        const auto flight = _container->Create<ResourceFlowOperation>();
        flight->Initialize(this)
            .SetEffectKey("ResourceEffects/Coin")
            .SetResources(gold->DisplayAmountProperty, nullptr, cost)
            .SetSource(TweenTargets::GoldIcon)
            .SetTarget(item->SceneObject());
        co_await flight->RunAsync();
    }
    // The gold itself is spent only after the flight has ended, and before any reward is applied.
    gold->Spend(cost, {ResourceChangeReasons::GameplayEnergyPurchased, _usageContext});

    // Worked out once, so that the energy total in the operation's info matches what is delivered:
    // 50 energy gives the text "50".
    const RewardList rewards = RewardDefUtils::Due(item->ItemDef->Rewards);
    co_await Deliver(rewards, {ResourceChangeReasons::FromGold, std::to_string(EnergyIn(rewards))});
}

Task<> GameplayEnergyShopWindow::PurchaseForAd(Ref<GameplayEnergyShopItemDef> def) {
    try {
        const std::optional<AdOutcome> outcome = co_await _ads->ShowAdAsync(def->AdPlacementId, false);
        // With no outcome, or an ad that was not viewed, there is no reward and the shop stays
        // open.
        if (!outcome || !outcome->IsViewed())
            co_return;
    } catch (const std::exception& error) {
        // The player may have sat through the ad, so a fault of ours does not cost them the reward.
        Log::Exception(error);
    }
    _viewEvent->SetSuccessfulFromAd();
    co_await Deliver(RewardDefUtils::Due(def->Rewards), {ResourceChangeReasons::AdShown, _usageContext});
}

Task<> GameplayEnergyShopWindow::PurchaseInApp(Ref<GameplayEnergyShopItemBase> item) {
    bool& isRunning = GameLocal<StorePurchase>().IsRunning;
    // A purchase running in any shop makes this one return silently. The flag is taken by
    // reference, so the cleanup below resets the shared one.
    if (std::exchange(isRunning, true))
        co_return;
    const Finally done([&isRunning] { isRunning = false; });
    const std::string productId = item->ItemDef->ProductId;
    try {
        // Kept in an optional so that the lock can end before the result windows appear, which the
        // player has to close. If the purchase throws, the destructor ends it.
        std::optional<InteractionsLockedScope> lock(LockScope());
        ChangeVisibilityScope hidden;
        // There may be no main screen, and then nothing is hidden.
        if (const Ref<MainScreen> screen = _windowManager->GetWindow<MainScreen>())
            hidden = screen->Elements()->VisibilityScope(false);
        // Must be read before the purchase, which can itself make energy infinite; read later, it
        // could no longer tell OnInAppSucceeded what the counter showed before.
        const bool wasInfinite = _resources->GameplayEnergy()->IsInfinite();
        const PurchaseResult result = co_await _inApps->PurchaseAsync(productId, std::string(OfferId));
        lock.reset();
        hidden.Dispose();
        if (result.IsSucceeded) {
            co_await OnInAppSucceeded(item->ItemDef, wasInfinite);
            co_return;
        }
        _viewEvent->SetFailed(productId);
        if (result.FailReason == FailReasonType::NoInternet)
            co_await ShowInAppFailure(_windows->GetScreen<NoInternetWindow>(NoInternetCode));
        else
            co_await ShowInAppFailure(_windows->GetScreen<PurchaseFailedWindow>());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> GameplayEnergyShopWindow::OnInAppSucceeded(Ref<GameplayEnergyShopItemDef> def, bool wasInfinite) {
    _globalEvents->RaiseEvent(GlobalEventType::ItemBought);
    // Comes before Destroy, which causes the view event to be sent.
    _viewEvent->SetSuccessful(def->ProductId);
    const auto succeeded = _windows->GetScreen<PurchaseSucceedWindow>(New<BasePageContext>(def->RewardIcon));
    co_await succeeded->CreateAndActivateAsync();
    co_await succeeded->UntilVisible();
    // The shop goes only once the success window is visible, so that the screen beneath does not
    // show between the two.
    Destroy();
    co_await succeeded->WhileActive();
    // The counter keeps the old state until the rewards land.
    if (!wasInfinite)
        _resources->GameplayEnergy()->SetDisplayInfinite(0);
    succeeded->Destroy();
    _sounds->Play(SoundIds::EVENTS::SFX_ROULETTE_PICTURE_COUNTER, CounterSoundDelay);
    // Runs the flow of the product's own rewards, not those of the shop definition. Unlike
    // Deliver, this route calls neither Apply nor Save. If the product is not found, the flow is
    // skipped.
    if (const Ref<ProductDef> product = _inApps->FindProductById(def->ProductId))
        co_await _commands->ExecuteAsync<FlowRewardsCommand>(product->Rewards);
}

Task<> GameplayEnergyShopWindow::ShowInAppFailure(Ref<Window> notice) {
    co_await notice->CreateAndActivateAsync();
    co_await notice->WhileVisible();
    // The notice is kept until the shop is visible again, so one is on screen throughout.
    // OnItemClick is still waiting for this, so clicks on rows are ignored until it ends.
    co_await UntilVisible();
    notice->Destroy();
}

Task<> GameplayEnergyShopWindow::Deliver(RewardList rewards, AdditionalOperationInfo info) {
    // Rewards are applied and saved before the flow is shown, so leaving the game during the
    // animation does not lose them. The window is destroyed last and stays open while they fly.
    _rewards->Apply(rewards, info);
    _state->Save(true);
    _globalEvents->RaiseEvent(GlobalEventType::ItemBought);
    co_await _commands->ExecuteAsync<FlowRewardsCommand>(rewards);
    Destroy();
}

Task<> PurchaseGameplayEnergyCommand::Execute() {
    try {
        const auto shop = _windows->GetScreen<GameplayEnergyShopWindow>(_context);
        co_await shop->CreateAndActivateAsync();
        // Sent once the window has been activated, and only in Auto mode; a shop that the player
        // asked for is not counted as a refill prompt.
        if (_mode == Mode::Auto)
            _analytics->SendEvent<EnergyMetaEvent>(EnergyMetaStatus::fill_window_open);
        // Holds the command until the shop closes, so a caller that awaits it can check the energy
        // afterwards.
        co_await shop->WhileActive();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
