#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"
#include "standins/ads/mediation_sdk.h"

namespace TansyBrook {

class ICheatableAdProvider;

/// Adds the ads' switches to the menu.
void AddAdsCheats(CheatList& list);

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
