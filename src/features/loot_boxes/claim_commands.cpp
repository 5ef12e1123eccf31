/*
 * Flies the pictures a box has dropped from their tiles to the library or to the play button.
 * FlightOf prepares the shared part, the tile and its source, and each command adds the effect and
 * the target before it calls Run. The library command returns without awaiting its flights; the
 * other one waits until they have started or a time-out has passed.
 */
#include "features/loot_boxes/claim_commands.h"

#include "catalogue/pictures/level_data.h"
#include "core/scene/tween_targets.h"
#include "defs/catalogue/level_def.h"
#include "library/default_collection_set_page.h"
#include "library/levels_feed_window.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/flow/tween_target.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

constexpr double DelayBetweenDrops = 0.1;
constexpr double StartTimeOut = 1;
constexpr char ToPointEffect[] = "ResourceEffects/PictureToPoint";

} // namespace

std::string DroppedTileTarget(const LevelData& picture) {
    return "LootBoxWindow/" + picture.Def->Id;
}

Ref<ResourceFlowOperation> ClaimLevelsCommandBase::FlightOf(const Ref<LevelData>& picture, const Ref<Window>& owner) {
    const auto flight = _container->Create<ResourceFlowOperation>();
    // A flight that has had to wait finds the window closed.
    flight->Initialize(owner)
        .SetContext(_tiles->Create(picture))
        .SetSource(DroppedTileTarget(*picture))
        .AddFallbackSource(ScreenPosition::Center);
    return flight;
}

Task<> ClaimLevelsToCollectionCommand::Execute() {
    const auto feed = _windowManager->GetWindow<LevelsFeedWindow>();
    // With no open feed or page the flights still run, with the effect that goes to a point and
    // the play button as the fallback target.
    const auto page = feed ? feed->GetPage<DefaultCollectionSetPage>() : nullptr;
    if (page)
        co_await page->FlushHiddenItemsBufferAsync();

    for (const Ref<LevelData>& picture : _dropLevels) {
        const Ref<ResourceFlowOperation> flight = FlightOf(picture, feed);
        flight->SetEffectKey(page ? "ResourceEffects/Picture" : ToPointEffect)
            .SetTarget("LevelsFeedWindow/" + picture->Def->Id)
            .AddFallbackTarget(TweenTargets::PlayButton)
            .Run();
        // The lambda copies the picture, since it can run after the loop has ended, and holds the
        // page weakly so as not to keep it alive.
        if (page) // However the flight ends, the tile must not stay hidden.
            flight->WaitForTargetFeedback().ContinueWith(
                {page, [page = Weak(page), picture] { page->UnHideLevelItem(picture); }});
    }
}

Task<> ClaimLevelsToFeedButtonCommand::Execute() {
    for (int index = 0; const Ref<LevelData>& picture : _dropLevels) {
        // Three pictures get delays of 0, 0.1 and 0.2, so they leave in a row.
        FlightOf(picture, nullptr)
            ->SetEffectKey(ToPointEffect)
            .SetTarget(TweenTargets::PlayButton)
            .AddSourceCallback({this, [this](std::optional<int>) { ++_startedCount; }})
            .AddStartCondition([] { return TweenTarget::Exists(TweenTargets::PlayButton); })
            .AddDelay(static_cast<float>(index++ * DelayBetweenDrops))
            .Run();
    }
    // Twelve pictures give a last delay of 1.1, above the time-out of 1, so the command can end
    // with a flight still to start.
    const Task<> timeOut = DelayRealtime(StartTimeOut);
    while (_startedCount < _dropLevels.size() && !timeOut.IsCompleted())
        co_await NextFrame();
}

} // namespace TansyBrook
