#pragma once

#include <functional>
#include <string>
#include <vector>

#include "binding/animated_values.h"
#include "binding/collection.h"
#include "binding/linked_context.h"
#include "defs/records/reward_def.h"
#include "defs/records/shop_def.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace Engine {
class Sprite;
}

namespace TansyBrook {

class GameDef;
class ILocalizationService;
class InAppsController;
struct BoosterRewardDef;

/// An item of the bank that plays its own entrance when the bank asks.
class IAnimatedBankItem : public virtual Object {
public:
    virtual void AnimateItemShowing(float delay) = 0;
};

/// An item whose template styles it by its kind.
class ICategorizedPageContextItem : public virtual Object {
public:
    virtual std::string Category() const = 0;
};

/// A gold bonus inside a pack.
class CoinsBonusItem final : public BasePageContext, public ICategorizedPageContextItem {
public:
    explicit CoinsBonusItem(int amount) : BasePageContext("UI/BankWindow/Items/CoinsBonusItem"), Amount(amount) {}
    std::string Category() const override { return "Gold"; }

    int Amount;
};

/// So many of one booster inside a pack.
class BoosterBonusItem final : public BasePageContext, public ICategorizedPageContextItem {
public:
    explicit BoosterBonusItem(Ref<BoosterRewardDef> reward);
    std::string Category() const override { return "Booster"; }

    /// The booster's icon; empty when the definitions lack the booster.
    std::string Icon;
    int Amount = 0;

private:
    void Setup() override;

    Inject<GameDef> _gameDef;
    Ref<BoosterRewardDef> _reward;
};

/// A picture and a line of text, filled by whoever makes it.
class SimpleBonusItem : public BasePageContext {
public:
    SimpleBonusItem() : BasePageContext("UI/BankWindow/Items/SimpleBonusItem") {}

    Ref<Sprite> Icon;
    std::string Value;
};

/// Several boosters as one bonus.
class BoostersBonusItem final : public BasePageContext {
public:
    explicit BoostersBonusItem(std::vector<Ref<BoosterRewardDef>> rewards);

    const Ref<Collection<BoosterBonusItem>> Bonuses = New<Collection<BoosterBonusItem>>();
};

/// A bonus that lasts, such as an hour of something; its value reads "1 h 2 m 5 s".
class TimedBonusItem final : public SimpleBonusItem {
public:
    TimedBonusItem(Ref<Sprite> icon, int seconds);

    /// The parts of a duration in the localised short words, blank parts left out at the ends.
    static std::string FormatDuration(const ILocalizationService& localization, int seconds);

private:
    void Setup() override;

    Inject<ILocalizationService> _localization;
    int _seconds;
};

/// The last tile of the collapsed bank, which shows every pack.
class ForwardButtonItem final : public BasePageContext, public IAnimatedBankItem {
public:
    explicit ForwardButtonItem(Callback<void()> action)
        : BasePageContext("UI/BankWindow/Items/ForwardButtonItem"), _action(std::move(action)) {}
    void OnClick() { _action(); }
    void AnimateItemShowing(float delay) override { ItemShowing->Animate(delay); }

    const Ref<AnimationTriggerController> ItemShowing = New<AnimationTriggerController>(1);

private:
    Callback<void()> _action;
};

/// A shop's tile that leads to the subscription; its action opens the subscription's window. No list fills it at
/// present: the bank has no place for it, and the Mall's pictures store and the library show a banner of their own.
class SubscriptionPackItem final : public BasePageContext {
public:
    explicit SubscriptionPackItem(Callback<void()> action,
                                  std::string templatePath = "UI/ShopWindow/Items/SubscriptionPackItem")
        : BasePageContext(std::move(templatePath)), _action(std::move(action)) {}
    void OnClick() { _action(); }

private:
    Callback<void()> _action;
};

/// One pack of the bank: its product's rewards, its store price and its sticker. Made for a product the definitions or
/// the store do not know, it throws.
class PackItem final : public Context, public virtual IPageContext, public IAnimatedBankItem {
public:
    static constexpr const char* IsoCostFormat = "<b>{0:F2}</b> {1}";
    static constexpr const char* CurrencyCodeCostFormat = "{0} <b>{1:F2}</b>";

    PackItem(Ref<PackDef> def, std::string templatePath, bool isCashbackActive, Callback<void(Ref<PackItem>)> onClick);

    std::string TemplatePath() const override { return _templatePath; }
    void OnClick() { OnClickEvent(this); }
    void AnimateItemShowing(float delay) override { ItemShowing->Animate(delay); }

    const Ref<PackDef> Def;
    std::string Name;
    std::string Banner;
    int Amount = 0;
    const Ref<Collection<IPageContext>> Bonuses = New<Collection<IPageContext>>();
    std::string Cost;
    bool IsMostPopular = false;
    bool HasBestPrice = false;
    bool IsCashbackActive;
    int CashbackCoupons = 0;
    const Ref<AnimationTriggerController> ItemShowing = New<AnimationTriggerController>(1);
    double Price = 0;
    Callback<void(Ref<PackItem>)> OnClickEvent;

private:
    void Setup() override;

    Inject<InAppsController> _inApps;
    std::string _templatePath;
};

} // namespace TansyBrook
