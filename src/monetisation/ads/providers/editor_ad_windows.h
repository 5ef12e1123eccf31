#pragma once

#include "binding/property.h"
#include "monetisation/ads/providers/ad_provider.h"
#include "ui/windows/window.h"

namespace TansyBrook {

/// A pretend ad with a button for each way in which one can end.
class EditorAdWindow final : public Window {
public:
    EditorAdWindow(AdType type, std::string placement, AdResultCallback onFinished);

    void OnAbortButtonClick() { Finish(AdResult::Aborted(false)); }
    void OnFailButtonClick() { Finish(AdResult::Failed(false)); }
    void OnViewButtonClick() { Finish(AdResult::Viewed(0, false)); }
    void OnClickButtonClick() { Finish(AdResult::Viewed(1, false)); }
    bool PreventFromAutoCloseOnSystemReturn() const override { return true; }

    const Ref<Property<AdType>> AdTypeProperty;
    const Ref<Property<std::string>> PlacementProperty;

private:
    void Finish(AdResult result);

    AdResultCallback _onFinished;
};

/// A pretend banner, of the proportions that a real one would have on this screen.
class EditorAdBannerWindow final : public Window {
public:
    EditorAdBannerWindow();

    BannerSizeData GetBannerSize() const;
    bool LockInputSystemWhileActivityChanged() const override { return false; }

    const Ref<Property<bool>> IsFullWidthProperty = New<Property<bool>>();
    const Ref<Property<float>> WidthProperty = New<Property<float>>(1500.0f);
    const Ref<Property<float>> BannerAspectRatioProperty;
    const Ref<Property<bool>> IsTopBannerProperty;
    const Ref<Property<bool>> IsBottomBannerProperty;
};

} // namespace TansyBrook
