/*
 * Carries out short requests from screens and lessons by passing them to injected services.
 * Leaving an adventure chains several of them: it runs the cancel command, saves, then starts the
 * unload and returns without waiting for it. The commands with several steps log their errors and
 * end normally, while the one-line ones let an exception reach the caller.
 */
#include "adventures/windows/adventure_commands.h"

#include "adventures/hints/objective_hint_system.h"
#include "adventures/input/adventure_inputs_processor.h"
#include "adventures/items/item_converter.h"
#include "adventures/loading/adventure_loader.h"
#include "catalogue/pictures/level_item.h"
#include "catalogue/rewards/picture_reward_results.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "core/scene/tween_targets.h"
#include "persistence/game_state_controller.h"
#include "ui/flow/resource_flow_operation.h"

namespace TansyBrook {

// The steps share one try, so an exception in one skips those after it. The caller still goes on:
// UnloadAdventureCommand saves and unloads regardless.
void CancelAdventureInteractionsCommand::Execute() {
    try {
        if (const Ref<AdventureInputsProcessor> inputs = _inputs.Get())
            inputs->CancelInteraction();
        if (_hintSystem)
            _hintSystem->Cancel();
        if (_itemConverter)
            _itemConverter->Cancel();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> ClaimChestDropCommand::Execute() {
    try {
        std::vector<Task<>> flights;
        // The index runs over all results, so pictures at 0 and 2 get delays of 0 and 0.2 seconds,
        // with the gap left open.
        for (size_t index = 0; index < _rewardResults.size(); ++index) {
            const auto picture = _rewardResults[index].As<LevelRewardResult>();
            if (!picture)
                continue;
            const auto flight = _instantiator->Create<ResourceFlowOperation>();
            flight->Initialize()
                .SetContext(_levelItemsFactory->Create(picture->Level))
                .SetEffectKey(EffectKey)
                .SetSource("LootBoxWindow/" + picture->Level->Def->Id)
                // The chest's tile is gone once its window has closed; the picture then leaves from the middle.
                .AddFallbackSource(ScreenPosition::Center)
                .SetTarget(TweenTargets::PlayButton)
                .AddFallbackTarget(ScreenPosition::TopRight)
                .SetDuration(FlightSeconds)
                .AddDelay(static_cast<float>(index) * DelayBetweenDrops);
            flights.push_back(flight->RunAsync());
        }
        co_await WhenAll(std::move(flights));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void HintObjectiveCommand::Execute() {
    _hintSystem->Hint(_objectiveData);
}

void ShowAdventuresScreenCommand::Execute() {
    _windowFactory->Create()->Activate();
}

void UnloadAdventureCommand::Execute() {
    try {
        // Interactions are stopped before the save, and the save is called while the level is
        // still loaded. If Save throws, the unload is not started.
        _commandExecutor->Execute<CancelAdventureInteractionsCommand>();
        _gameStateSaver->Save(true);
        UnloadInBackground();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Execute drops the returned task, so its own try cannot see what fails after the first
// suspension; errors have to be caught here.
Task<> UnloadAdventureCommand::UnloadInBackground() {
    try {
        co_await _loader->UnloadAsync();
    } catch (const OperationCancelled&) {
        // Made in the level's container, the command goes with the level; the unload itself goes on.
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
