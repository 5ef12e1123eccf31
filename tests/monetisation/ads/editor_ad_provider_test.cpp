/*
 * Checks the editor's ad provider, which shows ads as game windows and answers through callbacks.
 * One shared callback collects the results, so their order is tested as well as their values.
 */
#include "monetisation/ads/providers/editor_ad_provider.h"

#include "monetisation/ads/providers/editor_ad_windows.h"
#include "support/windows_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

using EditorAdProviderTest = WindowsTest;

TEST_F(EditorAdProviderTest, ShowsOneAdAtATimeAndAnswersWithTheButtonPressed) {
    const auto provider = New<EditorAdProvider>();
    provider->Initialize();
    std::vector<AdResult> results;
    const AdResultCallback keep(provider, [&](AdResult result) { results.push_back(result); });
    provider->ShowAd(AdType::RewardedVideo, "Gift", keep);
    // Refused while the first ad is open, and its failure is therefore the first result, ahead of
    // the first ad's own answer.
    provider->ShowAd(AdType::RewardedVideo, "Gift", keep);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("[EditorAdProvider] Ad is showing"));
    RunSeconds(1);
    Resolve<WindowManager>()->GetWindow<EditorAdWindow>()->OnClickButtonClick();

    provider->ShowBanner("Strip", keep, {});
    EXPECT_FLOAT_EQ(provider->GetBannerSize().Height, 234.375f);
    // The banner window needs time to go, so its absence is checked two seconds later.
    provider->HideBanner();
    RunSeconds(2);
    EXPECT_FALSE(Resolve<WindowManager>()->GetWindow<EditorAdBannerWindow>());
    EXPECT_THAT(results,
                testing::ElementsAre(AdResult::Failed(false), AdResult::Viewed(1, false), AdResult::Viewed(0, false)));
}

} // namespace

} // namespace TansyBrook
