/*
 * Shows a failed picture with its retry price and turns a button press into one GameRetryResult.
 * Show builds the window, waits until it closes and reads the stored answer; the button handlers
 * reach that answer through Answer, which also closes the window. Paying and granting rewards are
 * left to the caller.
 */
#include "level/retry/game_retry_window.h"

#include "analytics/trackers/analytics_core_collector.h"
#include "catalogue/formats/dynamic_texture.h"
#include "catalogue/pictures/level_data.h"
#include "defs/painting/core_mechanic_def.h"
#include "engine/render/texture.h"
#include "level/ad_continue/ad_continue_controller.h"
#include "model/ad_continue/ad_continue_data.h"
#include "model/resources/resources_data.h"
#include "rewards/reward_item.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(GameRetryWindow, Window) {
    PROPERTY(ColoringOriginalTexture);
    PROPERTY(ColoringDrawingTexture);
    PROPERTY(Progress);
    PROPERTY(Cost);
    PROPERTY(IsTutorial);
    PROPERTY(Rewards);
    PROPERTY(HeatCrackShowing);
    COMPUTED("ShowRewards", self.Rewards->Count() > 0);
    COMPUTED("Gold", self._resources->Gold());
    // A tutorial retry is free, so gold is never short there. Otherwise a cost of 100 with 60 gold
    // gives true.
    COMPUTED("IsGoldShort", !self.IsTutorial && !self._resources->Gold()->HasEnough(self.Cost));
    COMPUTED("AdContinue", self._adContinue->GetData());
    COMMAND(OnCloseButtonClick);
    COMMAND(OnGoldClick);
    COMMAND(OnContinueButtonClick);
    COMMAND(OnContinueAdButtonClick);
}

// The references are taken by value, so the coroutine owns them while it is suspended. The window
// is held as well, since its result is read after it has closed; if it closes without an answer,
// the result is still Unknown.
Task<GameRetryResult> GameRetryWindow::Show(Ref<IWindowsService> windows, Ref<LevelData> level,
                                            Ref<CoreMechanicRetryDef> retryDef, bool firstTime, bool isTutorial) {
    const auto window = windows->GetScreen<GameRetryWindow>(level, retryDef, firstTime, isTutorial);
    co_await window->CreateActivateAndWaitWhileActive();
    co_return window->_result;
}

GameRetryWindow::GameRetryWindow(const Ref<LevelData>& level, const Ref<CoreMechanicRetryDef>& retryDef, bool firstTime,
                                 bool isTutorial)
    : Window("UI/GameRetryWindow/GameRetryWindow", true),
      ColoringOriginalTexture(level->Texture()),
      ColoringDrawingTexture(level->DrawingTexture()),
      Progress(level->ProgressPercents()),
      Cost(retryDef->GoldCost),
      IsTutorial(isTutorial) {
    for (const Ref<RewardDef>& reward : retryDef->Rewards)
        Rewards->Add(New<RewardItem>(reward));
    if (firstTime)
        HeatCrackShowing->Animate();
}

// Advert availability is refreshed each time the window becomes active, as it may have changed
// while another window was in front.
void GameRetryWindow::OnActiveChanged(bool isActive) {
    if (isActive)
        _adContinue->UpdateAdsAvailable();
}

void GameRetryWindow::Dispose() {
    Window::Dispose();
    _adContinue->UpdateAdsAvailable();
}

Task<> GameRetryWindow::OnContinueAdButtonClick() {
    AnalyticsCoreCollector::IncreaseStat(AnalyticsCoreNames::FailAdViewClick);
    // Only a fully viewed advert counts as an answer. Any other status returns with the window
    // open and no finish recorded.
    if (co_await _adContinue->ShowAds() != AdStatus::Viewed)
        co_return;
    AnalyticsCoreCollector::IncreaseStat(AnalyticsCoreNames::FailAdViewFinished);
    Answer(GameRetryResult::ContinueAds);
}

void GameRetryWindow::Answer(GameRetryResult result) {
    // The window may have been closed while an advert was being awaited. The answer given first
    // then stands, and Destroy is not called again.
    if (IsDestroyed())
        return;
    _result = result;
    Destroy();
}

} // namespace TansyBrook
