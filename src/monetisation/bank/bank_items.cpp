/*
 * Turns pack definitions into the tiles that the bank's templates bind to, with the DESCRIBE
 * blocks naming what each template can reach. Items take their raw data in the constructor and
 * look up icons, words and prices in Setup, so those fields are not filled before it has run.
 * PackItem::Setup joins three sources: the pack's definition, the rewards of its product and the
 * store's metadata.
 */
#include "monetisation/bank/bank_items.h"

#include <fmt/format.h>

#include "defs/game_def.h"
#include "defs/records/booster_def.h"
#include "defs/records/in_apps_def.h"
#include "engine/render/sprite.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "monetisation/in_apps/product_metadata_utils.h"
#include "rewards/reward_icons.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

namespace {

// Null when the reward is no resource, or not the one asked for. Without a type any resource
// passes.
Ref<ResourceRewardDef> AsResource(const Ref<RewardDef>& reward, std::optional<ResourceType> type = std::nullopt) {
    const Ref<ResourceRewardDef> resource = reward.As<ResourceRewardDef>();
    return resource && (!type || resource->ResourceType == *type) ? resource : nullptr;
}

/// The amount of the first reward of that resource; none when there is none.
std::optional<int> FirstAmountOf(const RewardList& rewards, ResourceType type) {
    for (const Ref<RewardDef>& reward : rewards) {
        if (AsResource(reward, type))
            return reward->Amount();
    }
    return std::nullopt;
}

/// One resource alone, or gold with its cashback coupons, is the pack's headline; anything else has none.
int HeadlineAmount(const RewardList& rewards) {
    // Order and count matter: gold 500 alone, or gold 500 followed by coupons, gives 500. The same
    // two the other way round, or gold with a booster, give 0.
    if (rewards.size() == 1 && AsResource(rewards[0]))
        return rewards[0]->Amount();
    if (rewards.size() == 2 && AsResource(rewards[0], ResourceType::Gold) &&
        AsResource(rewards[1], ResourceType::CashbackCoupons))
        return rewards[0]->Amount();
    return 0;
}

/// "{0} {1}" of a count and its word, or nothing for none.
std::string DurationPart(const ILocalizationService& localization, int count, std::string_view key) {
    return count > 0 ? fmt::format("{} {}", count, localization.Localize(key)) : std::string();
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // Text of blanks alone is caught first, since substr throws when it starts from npos.
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

// Category is a method, not a field, so it is bound as a computed value.
DESCRIBE(CoinsBonusItem, BasePageContext) {
    PROPERTY(Amount);
    COMPUTED("Category", self.Category());
}

DESCRIBE(BoosterBonusItem, BasePageContext) {
    PROPERTY(Icon);
    PROPERTY(Amount);
    COMPUTED("Category", self.Category());
}

DESCRIBE(SimpleBonusItem, BasePageContext) {
    PROPERTY(Icon);
    PROPERTY(Value);
}

DESCRIBE(BoostersBonusItem, BasePageContext) {
    PROPERTY(Bonuses);
}

// Adds nothing of its own, as Icon and Value are bound through SimpleBonusItem.
DESCRIBE(TimedBonusItem, SimpleBonusItem) {}

DESCRIBE(ForwardButtonItem, BasePageContext) {
    PROPERTY(ItemShowing);
    COMMAND(OnClick);
}

DESCRIBE(SubscriptionPackItem, BasePageContext) {
    COMMAND(OnClick);
}

// Def and Price are not bound, so templates see the price only as the formatted Cost.
DESCRIBE(PackItem, Context) {
    PROPERTY(Name);
    PROPERTY(Banner);
    PROPERTY(Amount);
    PROPERTY(Bonuses);
    PROPERTY(Cost);
    PROPERTY(IsMostPopular);
    PROPERTY(HasBestPrice);
    PROPERTY(IsCashbackActive);
    PROPERTY(CashbackCoupons);
    PROPERTY(ItemShowing);
    COMMAND(OnClick);
}

// Amount is declared before _reward and so is initialised first, while the reward can still be
// read. Swapping the two fields would read it after the move.
BoosterBonusItem::BoosterBonusItem(Ref<BoosterRewardDef> reward)
    : BasePageContext("UI/BankWindow/Items/BoosterBonusItem"), Amount(reward->Amount()), _reward(std::move(reward)) {}

void BoosterBonusItem::Setup() {
    BasePageContext::Setup();
    // The first definition of the booster's type wins.
    for (const Ref<BoosterDef>& booster : _gameDef->Boosters) {
        if (booster->Type == _reward->BoosterType) {
            Icon = booster->Icon;
            break;
        }
    }
}

BoostersBonusItem::BoostersBonusItem(std::vector<Ref<BoosterRewardDef>> rewards)
    : BasePageContext("UI/BankWindow/Items/BoostersBonusItem") {
    for (Ref<BoosterRewardDef>& reward : rewards)
        Bonuses->Add(New<BoosterBonusItem>(std::move(reward)));
}

TimedBonusItem::TimedBonusItem(Ref<Sprite> icon, int seconds) : _seconds(seconds) {
    Icon = std::move(icon);
}

void TimedBonusItem::Setup() {
    SimpleBonusItem::Setup();
    Value = FormatDuration(*_localization, _seconds);
}

// For 3725 seconds the parts are 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5. For 45 seconds
// the hours and minutes are empty, and trimming removes the blanks they leave in front. Zero
// seconds gives an empty text.
std::string TimedBonusItem::FormatDuration(const ILocalizationService& localization, int seconds) {
    const std::string hours = DurationPart(localization, seconds / 3600, "ui.common.hours.short");
    const std::string minutes = DurationPart(localization, seconds % 3600 / 60, "ui.common.minutes.short");
    const std::string rest = DurationPart(localization, seconds % 60, "ui.common.seconds.short");
    return Trimmed(hours + " " + minutes + " " + rest);
}

PackItem::PackItem(Ref<PackDef> def, std::string templatePath, bool isCashbackActive,
                   Callback<void(Ref<PackItem>)> onClick)
    : Def(std::move(def)),
      IsCashbackActive(isCashbackActive),
      OnClickEvent(std::move(onClick)),
      _templatePath(std::move(templatePath)) {}

void PackItem::Setup() {
    Context::Setup();
    const Ref<ProductDef> product = _inApps->InAppsDef().GetProductById(Def->ProductId);
    // The product is needed for everything below, so an unknown one stops the setup with an error
    // that names the pack and the product.
    if (!product)
        throw std::invalid_argument(
            fmt::format("The bank's pack {} sells the unknown product {}", Def->Name, Def->ProductId));
    Name = Def->Name;
    Banner = Def->Banner;
    Amount = HeadlineAmount(product->Rewards);

    // Bonuses are added in display order: gold, then boosters, then the rest. Gold gets one tile,
    // with the amount of its first reward.
    if (const std::optional<int> gold = FirstAmountOf(product->Rewards, ResourceType::Gold))
        Bonuses->Add(New<CoinsBonusItem>(*gold));
    for (const Ref<RewardDef>& reward : product->Rewards) {
        if (const Ref<BoosterRewardDef> booster = reward.As<BoosterRewardDef>())
            Bonuses->Add(New<BoosterBonusItem>(booster));
    }
    for (const Ref<RewardDef>& reward : product->Rewards) {
        // Gold and boosters already have their tiles. PixelBucks get none, though as a pack's sole
        // reward they still supply the headline amount.
        if (reward.Is<BoosterRewardDef>() || AsResource(reward, ResourceType::Gold) ||
            AsResource(reward, ResourceType::PixelBucks))
            continue;
        const auto bonus = New<SimpleBonusItem>();
        bonus->Icon = RewardDefUtils::GetIconSprite(reward);
        bonus->Value = reward->Description;
        Bonuses->Add(bonus);
    }

    // Zero both when cashback is off and when the product brings no coupons. The coupons' own
    // bonus tile above does not depend on this.
    CashbackCoupons = IsCashbackActive ? FirstAmountOf(product->Rewards, ResourceType::CashbackCoupons).value_or(0) : 0;

    const std::optional<StoreProductMetadata> metadata = _inApps->GetProductMetadata(*product);
    // Must come before the price is read, because the metadata is dereferenced below.
    if (!metadata)
        throw std::runtime_error(fmt::format("The store has no price for the bank's product {}", Def->ProductId));
    Cost = ProductMetadataUtils::GetCost(metadata, IsoCostFormat, CurrencyCodeCostFormat);
    Price = metadata->LocalizedPrice;

    // Without a sticker both flags stay false. With one, at most one of them is true, as both
    // compare the same value.
    if (Def->Sticker) {
        IsMostPopular = *Def->Sticker == PackSticker::MostPopular;
        HasBestPrice = *Def->Sticker == PackSticker::BestPrice;
    }
}

} // namespace TansyBrook
