/*
 * Shows one picture set on its own mall page and runs its purchase. Setup fills the bound
 * collections from the shared card: a tile for each level, the bonus rewards, and a higher
 * comparison price when the offer has a discount. A press of the purchase button registers a
 * rewards tracker, awaits the store and branches to one of three result handlers. On success the
 * tracker's results become the drop effects that are played last.
 */
#include "liveops/mall/collection_set_offer_page.h"

#include <fmt/format.h>

#include "catalogue/pictures/level_item.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/mall/mall_def.h"
#include "defs/records/in_apps_def.h"
#include "liveops/mall/collection_set_offer_item.h"
#include "liveops/mall/mall_window.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "model/rewards/rewards_tracker.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "monetisation/in_apps/product_metadata_utils.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "rewards/reward_drop_commands.h"
#include "rewards/reward_item.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(CollectionSetOfferPurchaseItem, Context) {
    PROPERTY(OfferItem);
}

DESCRIBE(CollectionSetOfferPage, MallWindowBasePage) {
    COMPUTED("Offer", self.Offer());
    COMPUTED("Name", self.Name());
    COMPUTED("Description", self.Description());
    COMPUTED("Info", self.Info());
    COMPUTED("PixelBucksReward", self.PixelBucksReward());
    COMPUTED("Cost", self.CostProperty());
    PROPERTY(FakeCostProperty);
    PROPERTY(BonusRewards);
    PROPERTY(Levels);
    COMMAND(OnPurchaseButtonClick);
}

CollectionSetOfferPage::CollectionSetOfferPage(Ref<CollectionSetOfferItem> offer, const Ref<MallWindow>& window)
    : MallWindowBasePage(window), _offer(std::move(offer)) {}

void CollectionSetOfferPage::Setup() {
    MallWindowBasePage::Setup();
    for (const Ref<LevelData>& level : _offer->Levels)
        Levels->Add(_tiles->Create(level));
    RewardList bonus;
    // Only rewards tagged Bonus are listed; the set reward itself stays out unless it carries that
    // tag.
    std::ranges::copy_if(_offer->ProductDef->Rewards, std::back_inserter(bonus),
                         [](const Ref<RewardDef>& reward) { return RewardDefUtils::HasTag(reward, "Bonus"); });
    for (const Ref<RewardDef>& reward : RewardDefUtils::Group(bonus))
        BonusRewards->Add(New<RewardItem>(RewardDefUtils::GetDefaultIconName(reward), reward->Amount()));
    FillFakeCost();
}

// The discount is a percentage off the full price, so the factor is 100 / (100 - discount): 20
// gives 1.25, and a real price of 4 stands against 5 before rounding. Without a discount the
// property is left untouched.
void CollectionSetOfferPage::FillFakeCost() {
    const float discount = _offer->OfferDef->Discount;
    if (discount <= 0)
        return;
    // At 100 the divisor would be zero and above it negative, so such an offer gets no comparison
    // price.
    if (discount >= 100) {
        Log::Error(fmt::format("The set offer of {} has a discount of {}%; a discount must stay below 100",
                               _offer->OfferDef->ProductId, discount));
        return;
    }
    const auto fake = ProductMetadataUtils::GenerateNiceFakeMetadata(
        _inApps->GetProductMetadata(*_offer->ProductDef), 100.0f / (100.0f - discount), CostRoundingStyle::Sale);
    FakeCostProperty->SetValue(ProductMetadataUtils::GetCost(fake));
}

std::string CollectionSetOfferPage::Name() const {
    return _offer->Name();
}

std::string CollectionSetOfferPage::Description() const {
    return _offer->Description();
}

int CollectionSetOfferPage::PixelBucksReward() const {
    return _offer->PixelBucksReward;
}

// Hands out the card's own property, not its current text, so a price the items factory fills in
// later on the shared card reaches this page too.
Ref<Property<std::string>> CollectionSetOfferPage::CostProperty() const {
    return _offer->CostProperty;
}

Task<> CollectionSetOfferPage::OnPurchaseButtonClick() {
    // Reads and sets the flag in one step, before the first await, so a press that arrives while
    // the store is working ends here.
    if (std::exchange(_isPurchaseInProgress, true))
        co_return;
    const auto tracker = New<RewardsTracker>();
    _rewards->AddTracker(tracker);
    // Runs on each way out after this point, exceptions included, so the tracker is removed and
    // the button works again.
    const Finally done([this, tracker] {
        _rewards->RemoveTracker(tracker);
        _isPurchaseInProgress = false;
    });
    try {
        // The store's flow gives the product's rewards before the purchase ends, so the tracker has them by then.
        const PurchaseResult result = co_await _inApps->PurchaseAsync(_offer->ProductDef->Id, std::string());
        if (result.FailReason == FailReasonType::NoInternet && !result.IsSucceeded)
            ProcessPurchaseFailNoInternet();
        else if (result.IsSucceeded)
            ProcessSuccessfullPurchase(tracker->RewardResults);
        else
            ProcessPurchaseFail();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Has its own catch because the purchase handler does not await the returned task, so its catch
// does not cover what fails after a suspension here.
Task<> CollectionSetOfferPage::ProcessSuccessfullPurchase(RewardResultList rewardResults) {
    try {
        // The effects are prepared from the results now but executed last, once the success window
        // is no longer active.
        const auto drops = _commands->Create<PlayRewardsDropEffectsCommand>(std::move(rewardResults));
        if (const Ref<MallWindow> window = ParentWindow())
            window->Destroy();
        const auto succeeded = _windows->GetScreen<PurchaseSucceedWindow>(New<CollectionSetOfferPurchaseItem>(_offer));
        co_await succeeded->SetActiveAsync(true);
        co_await succeeded->WhileActive();
        co_await _commands->ExecuteAsync(drops);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Activation is not awaited, so the in-progress flag is cleared without waiting for the player to
// close this window.
void CollectionSetOfferPage::ProcessPurchaseFail() {
    _windows->GetScreen<PurchaseFailedWindow>(New<CollectionSetOfferPurchaseItem>(_offer))->Activate();
}

void CollectionSetOfferPage::ProcessPurchaseFailNoInternet() {
    _windows->GetScreen<NoInternetWindow>(NoInternetCode)->Activate();
}

void CollectionSetOfferPage::Dispose() {
    MallWindowBasePage::Dispose();
    ClearTiles(*Levels);
}

} // namespace TansyBrook
