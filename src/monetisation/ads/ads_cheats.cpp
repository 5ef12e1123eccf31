#include "monetisation/ads/ads_cheats.h"

#include "core/cheats/cheat_menu.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "monetisation/ads/ads_controller.h"
#include "rewards/ad_watched_window.h"
#include "standins/ads/mediation_sdk.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr int SampleGold = 100;
constexpr int SampleBrushes = 300;

} // namespace

void AddAdsCheats(CheatList& list) {
    list.Add<ShowAdWatchedWindowCheat>(CheatSlot::ShowAdWatched);
    list.Add<PlayRewardedVideoCheat>(CheatSlot::PlayAds);
    list.Add<PlayInterstitialCheat>(CheatSlot::PlayAds);
    list.Add<ShowAdIntegrationCheat>(CheatSlot::PlayAds);
}

void ShowAdWatchedWindowCheat::Execute() {
    const RewardList rewards = {New<ResourceRewardDef>(ResourceType::Gold, SampleGold),
                                New<BoosterRewardDef>(BoosterType::Brush, SampleBrushes)};
    _windows->GetScreen<AdWatchedWindow>(rewards)->Activate();
    CheatMenu::Close();
}

bool PlayAdCheat::IsLocked() const {
    try {
        return !_ads->GetPlacementDef(_placement);
    } catch (const std::out_of_range&) {
        return true;
    }
}

void PlayAdCheat::Execute() {
    if (IsLocked())
        return;
    _ads->ShowAd(_placement, {this, [](AdStatus, const std::vector<Ref<RewardDef>>&) {}}, false);
}

void ShowAdIntegrationCheat::Execute() {
    _sdk->ShowMediationDebugger();
}

} // namespace TansyBrook
