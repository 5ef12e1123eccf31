#pragma once

#include "binding/animated_values.h"
#include "binding/collection.h"
#include "defs/records/reward_def.h"
#include "ui/windows/window.h"

namespace Engine {
class Camera;
class Texture;
} // namespace Engine

namespace TansyBrook {

class CoreBackgroundController;
class DynamicTexture;
class FinishGameCommand;
class GameRewardItem;
class IAdsController;
class IFunnelAnalyticsService;
class IHappyHoursController;
class IPiggyBankController;
class IPiggyBankWindows;
class ILocalizationService;
class LobbyData;
class PiggyBankData;
class PiggyBankStand;
struct PiggyBankGoldRewardDef;
class ResourceData;
class ResourcesData;
class RewardsController;

/// Presents a completed picture in two pages, each ended by a press: the picture painting itself again, with praise,
/// and then its rewards, which fly to the counters. The rewards are paid already. While the piggy bank is available its
/// pig stands in for the mascot, swallows its share of the gold, and sells the bank when pressed.
class GameCompleteScreen final : public Window {
public:
    GameCompleteScreen(Ref<FinishGameCommand> finish, RewardList rewards, int baseGoldAmount);

    /// Creates and shows the window, and ends when the last reward has landed. The caller destroys it.
    Task<> ShowAll();
    void OnContinueClick() { _isContinuePressed = true; }
    /// Pays the base gold a second time for a watched ad.
    Task<> OnAdDoubleRewardButtonClick();
    /// Opens the piggy bank's window while a continue press is awaited, and flies a bought bank's gold to the bar.
    Task<> OnPiggyBankClick();
    void Dispose() override;

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    const Ref<Property<bool>> CanContinueProperty = New<Property<bool>>();
    /// Whether the continue button is in sight: while a press is awaited, and after the last one, switched off, until
    /// the screen is covered.
    const Ref<Property<bool>> ShowsContinueProperty = New<Property<bool>>();
    const Ref<Collection<GameRewardItem>> Rewards = New<Collection<GameRewardItem>>();
    Weak<Camera> ImagePlacementCamera;
    Weak<SceneObject> EaselTransform;
    Weak<CoreBackgroundController> CoreBackground;
    Ref<Texture> OriginalTexture;
    /// The cells that the replay has reached. It is the screen's own, so leaving early spoils nothing.
    Ref<DynamicTexture> DrawingTexture;
    std::string MascotText;
    Ref<ResourceData> Gold;
    Ref<ResourceData> Stars;
    const Ref<Property<int>> GoldRewardBaseProperty = New<Property<int>>();
    int BaseGoldAmount = 0;
    Ref<PiggyBankData> PiggyBank;
    Ref<TansyBrook::PiggyBankStand> PiggyBankStand;
    /// Whether the pig stands in for the mascot.
    const Ref<Property<bool>> IsPiggyBankAvailableProperty = New<Property<bool>>();
    /// From then on the main screen may have its counters' anchors back.
    const Ref<Property<bool>> IsOverProperty = New<Property<bool>>();
    const Ref<AnimationTriggerController> ResultsShowing = New<AnimationTriggerController>(2.0f);
    const Ref<AnimationTriggerController> ResultsHiding = New<AnimationTriggerController>(2.0f);
    const Ref<AnimationTriggerController> ReplayFinished = New<AnimationTriggerController>(1.0f);
    const Ref<AnimationTriggerController> RewardsShowing = New<AnimationTriggerController>(2.0f);
    const Ref<AnimationTriggerController> RewardsResourcesShowing = New<AnimationTriggerController>(2.0f);
    const Ref<AnimationTriggerController> RewardsTitleHiding = New<AnimationTriggerController>(2.0f);
    const Ref<AnimationTriggerController> AdDoubleRewardShowing = New<AnimationTriggerController>(1.0f);
    const Ref<AnimationTriggerController> AdDoubleRewardHiding = New<AnimationTriggerController>(1.0f);
    const Ref<AnimationTriggerController> MascotShowing = New<AnimationTriggerController>(1.0f);
    const Ref<AnimationTriggerController> MascotHiding = New<AnimationTriggerController>(1.0f);
    const Ref<AnimationTriggerController> MascotBubbleShowing = New<AnimationTriggerController>(2.0f);
    const Ref<AnimationTriggerController> MascotBubbleHiding = New<AnimationTriggerController>(2.0f);

private:
    void Setup() override;
    Task<> PlayReplay();
    Task<> ShowMascotBubble();
    Task<> Continue(bool isLast);
    void InitializeRewards();
    Ref<GameRewardItem> FindLine(std::string_view resource) const;
    Task<> DisplayAdDoubleRewardButton();
    Task<> GrantAdReward();
    Task<> HideAdOfferOrTitle();
    bool IsPiggyBankFullAtStart() const;
    /// The piggy bank's gold before this picture's share.
    int PiggyBankAmountAtStart() const;
    /// Happy hours double the gold line before the player's eyes.
    Task<> DisplayRewardsMultipliers();
    Task<> DisplayPiggyBank();
    Task<> UnpackCollectedCoins();
    /// Coins that add what they carry to the pig's shown gold, which stops at its capacity.
    Task<> DropCoinsToPiggyBank(std::string source, int amount, int divider, float delay, int limit);
    Task<> DropRewards();
    Task<> DropToBar(Ref<GameRewardItem> line, Ref<ResourceData> resource, std::string effectKey, float delay);

    Inject<Container> _container;
    Inject<ILocalizationService> _localization;
    Inject<ResourcesData> _resources;
    Inject<LobbyData> _lobby;
    Inject<IAdsController> _ads;
    Inject<RewardsController> _rewardsController;
    Inject<IFunnelAnalyticsService> _funnels;
    Inject<PiggyBankData> _piggyBankData;
    Inject<IPiggyBankController> _piggyBankController;
    Inject<IPiggyBankWindows> _piggyBankWindows;
    Inject<IHappyHoursController> _happyHours;

    Ref<FinishGameCommand> _finish;
    /// The gold first.
    RewardList _rewardDefs;
    Ref<GameRewardItem> _goldLine;
    Ref<GameRewardItem> _starLine;
    /// The gold line's amount when the rewards page was built.
    int _goldCount = 0;
    Ref<PiggyBankGoldRewardDef> _piggyBankReward;
    bool _isContinuePressed = false;
    enum class AdOffer { None, Open, Collected, Declined } _adOffer = AdOffer::None;
};

} // namespace TansyBrook
