// The periodic local save of the game while an adventure level is loaded.
#pragma once

#include <optional>

#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IGameStateController;

class IAdventureAutosaveController : public virtual Object {
public:
    /// Saves every period, in seconds, until stopped; nothing when it runs already.
    virtual void RunAutosave(float periodSeconds) = 0;
    virtual void StopAutosave() = 0;
    /// Something worth a save has changed since the last one.
    virtual void MarkChanged() = 0;
};

/// Saves the game state locally each period in which something was marked changed, or each period whatever happened
/// when it ignores the marks. Any save of the game state clears the mark.
class BasicAdventureAutosaveController final : public IAdventureAutosaveController {
public:
    explicit BasicAdventureAutosaveController(bool ignoreChanged) : _ignoreChanged(ignoreChanged) {}

    void RunAutosave(float periodSeconds) override;
    void StopAutosave() override;
    void MarkChanged() override { _changed = true; }

    bool IsRunning() const { return _running.has_value(); }
    void Dispose() override { StopAutosave(); }

private:
    Task<> AutosaveLoop(int periodMilliseconds, CancellationToken token);
    void OnBeforeSave() { _changed = false; }

    Inject<IGameStateController> _gameState;
    std::optional<CancellationSource> _running;
    bool _ignoreChanged;
    bool _changed = false;
};

} // namespace TansyBrook
