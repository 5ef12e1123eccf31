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
class ILocalizationService;
class LobbyData;
class ResourceData;
class ResourcesData;
class RewardsController;

/// Presents a completed picture in two pages, each ended by a press: the picture painting itself again, with praise,
/// and then its rewards, which fly to the counters. The rewards are paid already.
class GameCompleteScreen final : public Window {
public:
    GameCompleteScreen(Ref<FinishGameCommand> finish, RewardList rewards, int baseGoldAmount);

    /// Creates and shows the window, and ends when the last reward has landed. The caller destroys it.
    Task<> ShowAll();
    void OnContinueClick() { _isContinuePressed = true; }
    /// Pays the base gold a second time for a watched ad.
    Task<> OnAdDoubleRewardButtonClick();
    // TODO(features/piggy_bank): OnPiggyBankClick, with the piggy bank and its stand.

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
    Task<> DropRewards();
    Task<> DropToBar(Ref<GameRewardItem> line, Ref<ResourceData> resource, std::string effectKey, float delay);

    Inject<Container> _container;
    Inject<ILocalizationService> _localization;
    Inject<ResourcesData> _resources;
    Inject<LobbyData> _lobby;
    Inject<IAdsController> _ads;
    Inject<RewardsController> _rewardsController;

    Ref<FinishGameCommand> _finish;
    /// The gold first.
    RewardList _rewardDefs;
    Ref<GameRewardItem> _goldLine;
    Ref<GameRewardItem> _starLine;
    bool _isContinuePressed = false;
    enum class AdOffer { None, Open, Collected, Declined } _adOffer = AdOffer::None;
};

} // namespace TansyBrook
