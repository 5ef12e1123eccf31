/*
 * Builds the pretend ad and the pretend banner, and lists the members that each exposes to
 * binding. The ad's buttons all end in Finish. The banner's proportions and place are settled in
 * its constructor, from what MediationBannerUnit says of the screen and the position.
 */
#include "monetisation/ads/providers/editor_ad_windows.h"

#include "monetisation/ads/providers/mediation_banner_unit.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(EditorAdWindow, Window) {
    PROPERTY(AdTypeProperty);
    PROPERTY(PlacementProperty);
    COMMAND(OnAbortButtonClick);
    COMMAND(OnFailButtonClick);
    COMMAND(OnViewButtonClick);
    COMMAND(OnClickButtonClick);
}

EditorAdWindow::EditorAdWindow(AdType type, std::string placement, AdResultCallback onFinished)
    : Window("UI/EditorAdWindow/EditorAdWindow"),
      AdTypeProperty(New<Property<AdType>>(type)),
      PlacementProperty(New<Property<std::string>>(std::move(placement))),
      _onFinished(std::move(onFinished)) {}

void EditorAdWindow::Finish(AdResult result) {
    // The callback comes after this, so an ad opened from within it does not pile up on this
    // window.
    Destroy();
    std::exchange(_onFinished, nullptr)(result);
}

DESCRIBE(EditorAdBannerWindow, Window) {
    PROPERTY(IsFullWidthProperty);
    PROPERTY(WidthProperty);
    PROPERTY(BannerAspectRatioProperty);
    PROPERTY(IsTopBannerProperty);
    PROPERTY(IsBottomBannerProperty);
}

// The order of the positions matters: values up to TopRight are at the top, and those from
// BottomLeft on are at the bottom.
EditorAdBannerWindow::EditorAdBannerWindow()
    : Window("UI/EditorAdWindow/EditorBannerAdWindow", true),
      BannerAspectRatioProperty(
          New<Property<float>>(MediationBannerUnit::IsScreenSquarish() ? 320.0f / 50 : 728.0f / 90)),
      IsTopBannerProperty(New<Property<bool>>(MediationBannerUnit::Position() <= BannerPosition::TopRight)),
      IsBottomBannerProperty(New<Property<bool>>(MediationBannerUnit::Position() >= BannerPosition::BottomLeft)) {}

BannerSizeData EditorAdBannerWindow::GetBannerSize() const {
    const float width = WidthProperty->GetValue();
    // A width of 1500 at 320 to 50, a ratio of 6.4, gives a height of about 234.
    return BannerSizeData::Of(width, width / BannerAspectRatioProperty->GetValue());
}

} // namespace TansyBrook
