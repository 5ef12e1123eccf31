/*
 * Implements the ads' cheat commands and adds them to the menu. Commands that show a state in
 * their name take it when they are made, so after a change they either recompute it and refresh
 * the menu or close the menu.
 */
#include "monetisation/ads/ads_cheats.h"

#include <fmt/format.h>

#include "core/cheats/cheat_menu.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/ads/providers/ad_provider.h"
#include "monetisation/ads/providers/mediation_banner_unit.h"
#include "rewards/ad_watched_window.h"
#include "standins/ads/mediation_sdk.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr int SampleGold = 100;
constexpr int SampleBrushes = 300;

// Indexed by the value of BannerPosition, so the order here has to follow that enum.
constexpr const char* PositionNames[] = {"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                         "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
constexpr int PositionsCount = static_cast<int>(std::size(PositionNames));

const char* NameOf(BannerPosition position) {
    const int index = static_cast<int>(position);
    // The range check keeps a position outside the table from reading past its end.
    return index >= 0 && index < PositionsCount ? PositionNames[index] : "Unknown";
}

} // namespace

void AddAdsCheats(CheatList& list) {
    list.Add<ShowAdWatchedWindowCheat>(CheatSlot::ShowAdWatched);
    list.Add<PlayRewardedVideoCheat>(CheatSlot::PlayAds);
    list.Add<PlayInterstitialCheat>(CheatSlot::PlayAds);
    list.Add<ShowAdIntegrationCheat>(CheatSlot::PlayAds);
    list.Add<SwitchBannerPositionCheat>(CheatSlot::BannerPosition);
    // The provider is resolved here because the command's constructor already reads its lock
    // state.
    list.Add<SwitchAdAvailabilityCheat>(CheatSlot::AdAvailability, list.Maker()->Resolve<ICheatableAdProvider>());
}

void ShowAdWatchedWindowCheat::Execute() {
    const RewardList rewards = {New<ResourceRewardDef>(ResourceType::Gold, SampleGold),
                                New<BoosterRewardDef>(BoosterType::Brush, SampleBrushes)};
    _windows->GetScreen<AdWatchedWindow>(rewards)->Activate();
    CheatMenu::Close();
}

bool PlayAdCheat::IsLocked() const {
    try {
        // Locked both when the lookup gives null and when it throws std::out_of_range.
        return !_ads->GetPlacementDef(_placement);
    } catch (const std::out_of_range&) {
        return true;
    }
}

void PlayAdCheat::Execute() {
    // A placement the definitions lack makes the ads controller throw before it counts anything; the tap reports it.
    _ads->ShowAd(_placement, {this, [](AdStatus, const std::vector<Ref<RewardDef>>&) {}}, false);
}

void ShowAdIntegrationCheat::Execute() {
    _sdk->ShowMediationDebugger();
}

void SwitchBannerPositionCheat::Recompute() {
    _current = MediationBannerUnit::Position();
    const int next = static_cast<int>(_current) + 1;
    // Wraps round: after BottomRight, index 8, comes 9, which is not below the count of 9, so
    // TopLeft is next. A negative result also leads to TopLeft.
    _next = next >= 0 && next < PositionsCount ? static_cast<BannerPosition>(next) : BannerPosition::TopLeft;
}

std::string SwitchBannerPositionCheat::Name() const {
    return fmt::format("Switch banner position to {} (Current: {})", NameOf(_next), NameOf(_current));
}

void SwitchBannerPositionCheat::Execute() {
    MediationBannerUnit::Position() = _next;
    // Has to follow the assignment, as it reads the position back; the refresh then shows the new
    // name.
    Recompute();
    CheatMenu::Refresh();
}

SwitchAdAvailabilityCheat::SwitchAdAvailabilityCheat(Ref<ICheatableAdProvider> provider)
    : _provider(std::move(provider)), _wasLocked(_provider->IsAdsLocked) {}

std::string SwitchAdAvailabilityCheat::Name() const {
    // Names the state a tap leads to: "available" if the ads were locked when the command was
    // made.
    return std::string("Set ads ") + (_wasLocked ? "" : "un") + "available";
}

void SwitchAdAvailabilityCheat::Execute() {
    // Sets the opposite of the remembered state, not of the current one, so running the same
    // command twice does not switch back.
    _provider->IsAdsLocked = !_wasLocked;
    CheatMenu::Close();
}

} // namespace TansyBrook
