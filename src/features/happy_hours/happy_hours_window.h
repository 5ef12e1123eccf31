#pragma once

#include "binding/property.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class IFunnelAnalyticsService;
class IHappyHoursController;
class IWindowsService;

/// Announces running happy hours: pictures pay double gold until the countdown ends. Play opens the pictures.
class HappyHoursWindow final : public Window {
    DESCRIBED(HappyHoursWindow);

public:
    HappyHoursWindow();

    /// Opens the pictures over this window, which goes once they are up. A failure is logged.
    Task<> OnButtonClick();
    void OnCloseButtonClick() { Destroy(); }

    /// The end of the run going in UTC seconds; 0 without one.
    const Ref<Property<int>> EndTimeProperty = New<Property<int>>();

private:
    void Setup() override;

    Inject<IHappyHoursController> _controller;
    Inject<IFunnelAnalyticsService> _funnels;
    Inject<IWindowsService> _windows;
};

} // namespace TansyBrook
