#pragma once

#include "binding/property.h"
#include "defs/records/reward_def.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class IFunnelAnalyticsService;
class IWindowsService;

/// A wrapped gift. Once the player has unpacked it, it hands its rewards, already given, to the reward screen.
class RewardWindow final : public Window {
public:
    RewardWindow(std::string giftIcon, RewardList rewards, std::string message = {});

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

    Inject<IWindowsService> _windows;
    Inject<IFunnelAnalyticsService> _funnel;
    RewardList _rewards;
    std::string _message;
};

} // namespace TansyBrook
