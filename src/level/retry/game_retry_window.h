#pragma once

#include "binding/animated_values.h"
#include "binding/collection.h"
#include "painting/gameplay/game_retry_result.h"
#include "ui/windows/window.h"

namespace Engine {
class Texture;
}

namespace TansyBrook {

class DynamicTexture;
class IAdContinueController;
class IWindowsService;
class LevelData;
class ResourcesData;
class RewardItem;
struct CoreMechanicRetryDef;

/// Shows a failed picture and the price of going on with it. It only collects the answer, and spends nothing.
class GameRetryWindow final : public Window {
    DESCRIBED(GameRetryWindow);

public:
    /// Ends when the window closes. `firstTime` plays the meter's boiling over.
    static Task<GameRetryResult> Show(Ref<IWindowsService> windows, Ref<LevelData> level,
                                      Ref<CoreMechanicRetryDef> retryDef, bool firstTime, bool isTutorial);

    GameRetryWindow(const Ref<LevelData>& level, const Ref<CoreMechanicRetryDef>& retryDef, bool firstTime,
                    bool isTutorial);

    void OnCloseButtonClick() { Answer(GameRetryResult::Close); }
    void OnGoldClick() { Answer(GameRetryResult::Gold); }
    void OnContinueButtonClick() { Answer(GameRetryResult::Continue); }
    /// An advert that is not watched to its end leaves the window open.
    Task<> OnContinueAdButtonClick();

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    void Dispose() override;

    const Ref<Texture> ColoringOriginalTexture;
    const Ref<DynamicTexture> ColoringDrawingTexture;
    /// In percent.
    const int Progress;
    const int Cost;
    const bool IsTutorial;
    const Ref<Collection<RewardItem>> Rewards = New<Collection<RewardItem>>();
    const Ref<AnimationTriggerController> HeatCrackShowing = New<AnimationTriggerController>(1.0f);

private:
    void OnActiveChanged(bool isActive) override;
    void Answer(GameRetryResult result);

    Inject<ResourcesData> _resources;
    Inject<IAdContinueController> _adContinue;
    GameRetryResult _result = GameRetryResult::Unknown;
};

} // namespace TansyBrook
