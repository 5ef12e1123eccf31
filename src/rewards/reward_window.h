#pragma once

#include "binding/property.h"
#include "defs/records/reward_def.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class IFunnelAnalyticsService;
class IWindowsService;
class ResourcesData;

/// A wrapped gift. Once the player has unpacked it, it hands its rewards, already given, to the reward screen.
class RewardWindow final : public Window {
public:
    RewardWindow(std::string giftIcon, RewardList rewards, std::string message = {});

    /// Lowers the counters by the rewards, already given, so that the gift shows on them only as its icons land: the
    /// reward screen raises them again, and a window that goes before then puts them back.
    void HoldBackCounters();
    void OnUnpackButtonClick();
    /// Does nothing while the gift is wrapped.
    void OnCloseButtonClick();
    /// Called by the unpacking animation.
    Task<> ShowRewards();

    /// The gift's look, such as "MediumGift" or "BigGift".
    std::string GiftIcon;
    const Ref<Property<bool>> IsUnpackedProperty = New<Property<bool>>();

private:
    void OnActiveChanged(bool isActive) override;
    void Dispose() override;

    Inject<IWindowsService> _windows;
    Inject<IFunnelAnalyticsService> _funnel;
    Inject<ResourcesData> _resources;
    RewardList _rewards;
    std::string _message;
    bool _countersHeldBack = false;
};

} // namespace TansyBrook
