#include "adventures/state/adventure_autosave.h"

#include <cmath>

#include "core/logging/log.h"
#include "persistence/game_state_controller.h"

namespace TansyBrook {

void BasicAdventureAutosaveController::RunAutosave(float periodSeconds) {
    if (_running)
        return;
    // The definitions check keeps the period at a millisecond or more; a wait of none would never let the frame go.
    const double milliseconds = std::trunc(static_cast<double>(periodSeconds) * 1000);
    if (!(milliseconds >= 1)) {
        Log::Error(
            fmt::format("The adventure autosave period {} s is under a millisecond: no autosave", periodSeconds));
        return;
    }
    _running.emplace();
    _gameState->BeforeSave.Subscribe(this, &BasicAdventureAutosaveController::OnBeforeSave);
    AutosaveLoop(static_cast<int>(std::min(milliseconds, 1e9)), _running->Token());
}

void BasicAdventureAutosaveController::StopAutosave() {
    if (_running) {
        _running->Cancel();
        _running.reset();
    }
    _gameState->BeforeSave.Unsubscribe(this, &BasicAdventureAutosaveController::OnBeforeSave);
    _changed = false;
}

Task<> BasicAdventureAutosaveController::AutosaveLoop(int periodMilliseconds, CancellationToken token) {
    try {
        while (!token.IsCancelled()) {
            co_await Delay(periodMilliseconds / 1000.0, token);
            if (token.IsCancelled())
                co_return;
            if (_changed || _ignoreChanged)
                _gameState->Save(false);
        }
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        // A failed save ends the autosave for the rest of the level.
        Log::Error(fmt::format("The adventure autosave stopped: {}", Log::Describe(error)));
    }
}

} // namespace TansyBrook
