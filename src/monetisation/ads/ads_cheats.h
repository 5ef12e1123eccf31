// The testers' commands of the ads: the rewarded and the interstitial ad through the game's policy, the ad SDK's own
// screen, the window that shows what an ad gave, the banners' place and the full-screen ads' availability.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"
#include "standins/ads/mediation_sdk.h"

namespace TansyBrook {

class IAdsController;
class ICheatableAdProvider;
class IWindowsService;

/// Adds the commands of this file to the menu.
void AddAdsCheats(CheatList& list);

/// Shows the ad-watched window with a sample of rewards; it only displays them, nothing is granted.
class ShowAdWatchedWindowCheat final : public ICheat {
public:
    std::string Name() const override { return "ShowAdWatchedWindow"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<IWindowsService> _windows;
    std::vector<std::string> _tags = {"UI"};
};

/// Plays an ad of a placement as the game would, counted and reported, and ignores what comes of it: no reward is
/// applied. Nothing plays when the placement is not available. Shown locked while the ads' definitions lack it; a tap
/// then fails with the ads controller's error, and nothing changes.
class PlayAdCheat : public ICheat {
public:
    const std::vector<std::string>& Tags() const override { return _tags; }
    bool IsLocked() const override;
    void Execute() override;

protected:
    explicit PlayAdCheat(std::string placement) : _placement(std::move(placement)) {}

private:
    Inject<IAdsController> _ads;
    std::string _placement;
    std::vector<std::string> _tags = {"AD/IAP"};
};

class PlayRewardedVideoCheat final : public PlayAdCheat {
public:
    PlayRewardedVideoCheat() : PlayAdCheat("QuestGold") {}
    std::string Name() const override { return "PlayRewardedVideo"; }
};

class PlayInterstitialCheat final : public PlayAdCheat {
public:
    PlayInterstitialCheat() : PlayAdCheat("StartLevel") {}
    std::string Name() const override { return "PlayInterstitial"; }
};

/// Opens the ad SDK's screen for checking the integration.
class ShowAdIntegrationCheat final : public ICheat {
public:
    std::string Name() const override { return "Show Ad Integration"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<MediationSdk> _sdk;
    std::vector<std::string> _tags = {"AD/IAP"};
};

/// Moves banners to the next of the nine places, from the next banner made on; the menu stays, refreshed.
class SwitchBannerPositionCheat final : public ICheat {
public:
    SwitchBannerPositionCheat() { Recompute(); }
    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    void Recompute();

    BannerPosition _current{};
    BannerPosition _next{};
    std::vector<std::string> _tags = {"AD/IAP"};
};

/// Makes full-screen ads unavailable, or available again, as they were not when the menu opened.
class SwitchAdAvailabilityCheat final : public ICheat {
public:
    explicit SwitchAdAvailabilityCheat(Ref<ICheatableAdProvider> provider);
    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Ref<ICheatableAdProvider> _provider;
    bool _wasLocked;
    std::vector<std::string> _tags = {"AD/IAP"};
};

} // namespace TansyBrook
