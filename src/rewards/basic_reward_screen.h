#pragma once

#include "binding/animated_values.h"
#include "binding/collection.h"
#include "defs/records/reward_def.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class DropRewardItem;
class ResourcesData;

/// Presents rewards that were already given; when the player claims them, each flies to its place on the main screen.
/// Its creation is deferred, so that the template and the message can be chosen first.
class BasicRewardScreen final : public Window {
public:
    explicit BasicRewardScreen(RewardList rewards)
        : Window("UI/BasicRewardScreen/BasicRewardScreen", true), _rewardDefs(std::move(rewards)) {}

    void SwitchToStackableTemplate() { SetTemplatePath("UI/BasicRewardScreen/StackableRewardScreen"); }
    void SwitchToStackableMetaTemplate() { SetTemplatePath("UI/BasicRewardScreen/StackableMetaRewardScreen"); }

    /// Only the first claim counts. The screen destroys itself when everything has landed.
    Task<> ClaimRewards();
    /// Before the claim: the counters already show the amounts less these rewards, so the flights only raise them, and
    /// a screen that goes unclaimed puts them back.
    void SetCountersHeldBack() { _countersHeldBack = true; }
    void Dispose() override;

    Event<> OnClaimRewards;
    /// Shown as it is, not as a key.
    const Ref<Property<std::string>> MessageProperty = New<Property<std::string>>();
    const Ref<Collection<DropRewardItem>> Rewards = New<Collection<DropRewardItem>>();
    const Ref<AnimationTriggerController> Hiding = New<AnimationTriggerController>(5.0f);

private:
    void Setup() override;
    Task<> DropRewards();

    Inject<Container> _container;
    Inject<WindowManager> _windowManager;
    Inject<ResourcesData> _resources;
    RewardList _rewardDefs;
    bool _countersHeldBack = false;
    bool _rewardsClaimed = false;
};

} // namespace TansyBrook
