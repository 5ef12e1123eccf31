/*
 * Shows or hides the pins of all modules together and widens the raycaster's filter while enabled.
 * Locks are counted apart from the enabled state: while one is held, Update hides the pins instead
 * of refreshing them.
 */
#include "rooms/world_ui/map_pins_controller.h"

#include "core/logging/log.h"
#include "rooms/world_ui/bubbles.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void MapPinsController::Enable() {
    // A second pass would save the widened filter as the previous one, and Disable could then
    // never restore the original.
    if (_isEnabled) {
        Log::Warning("Tried to enable already enabled MapPins");
        return;
    }
    if (_raycaster) {
        _previousFilter = _raycaster->Filter();
        _raycaster->SetFilter(GalleryRaycasterFilter::All);
    }
    Update();
    _isEnabled = true;
}

void MapPinsController::Disable() {
    if (!_isEnabled) {
        Log::Warning("Tried to disable already disabled MapPins");
        return;
    }
    for (const Ref<MapPinsControllerModuleBase>& module : Modules)
        module->HidePins();
    if (_raycaster)
        _raycaster->SetFilter(_previousFilter);
    _isEnabled = false;
}

void MapPinsController::Update() {
    for (const Ref<MapPinsControllerModuleBase>& module : Modules) {
        if (_lockCounter <= 0)
            module->UpdatePins();
        else
            module->HidePins();
    }
}

void MapPinsController::Lock() {
    // Only the first lock and the last unlock change anything: after two locks and one unlock the
    // counter is 1 and the pins stay hidden.
    if (++_lockCounter == 1)
        Update();
}

void MapPinsController::Unlock() {
    // Refusing here keeps the counter from going negative, which would swallow a later lock.
    if (_lockCounter < 1) {
        Log::Error("Slot bubbles unlocks not equal to locks.");
        return;
    }
    if (--_lockCounter == 0)
        Update();
}

void InstallWorldUi(Container& container) {
    container.Bind<MapPinsController>().As<IMapPinsController>();
    container.Bind<PointerBubbleFactory>();
}

} // namespace TansyBrook
