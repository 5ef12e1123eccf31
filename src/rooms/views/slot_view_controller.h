#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "runtime/values/ordered_map.h"
#include "ui/elements/element.h"
#include "ui/elements/lockable.h"

namespace Engine {
class PointerEventData;
}

namespace TansyBrook {

class CommandExecutor;
class ElementManager;
class IRoomsController;
class IWindowsService;
class SlotData;
class SlotView;
class SlotsData;
class TapDetector;
class TouchProgressMenu;

namespace Navigation {
class LongTapDetector;
}

/// Binds each slot view of a room to its slot and turns taps and long presses on it into effects and upgrades. The
/// tutorial finds it as "SlotViewController" and locks it.
class SlotViewController final : public Component, public IElement, public ILockable {
public:
    /// Binds every slot that has a view under `room`, and ends when each shows its item. Throws when two views share a
    /// name.
    Task<> InitializeAsync(Ref<SceneObject> room);
    void Dispose() override;

    std::string Id() const override { return "SlotViewController"; }
    bool IsLocked() const override { return _isControllerLocked; }
    /// Locking ends the long press under way.
    void SetLocked(bool locked) override;

    /// The slot whose upgrade is running, or empty.
    const std::string& SelectedSlotDefId() const { return _selectedSlotDefId; }

    /// Nothing plays while the controller is locked or a slot operation runs.
    void OnTap(const Ref<TapDetector>& detector);
    /// The progress screen opens only on an open slot that shows or owns an item and has two it can show, and while
    /// no slot operation runs.
    void OnLongTapStarted(const Ref<Navigation::LongTapDetector>& detector, const Ref<PointerEventData>& event);
    void OnLongTapHolding(const Ref<Navigation::LongTapDetector>& detector, float progress);
    void OnLongTapInterrupted(const Ref<Navigation::LongTapDetector>& detector);
    /// Opens the selector for a press whose progress was shown.
    void OnLongTapFinished(const Ref<Navigation::LongTapDetector>& detector);
    void CancelActiveLongTap();
    /// Runs the slot upgrading command for the slot, unless it runs for it already. Ends with the command.
    Task<> SelectSlotItem(Ref<SlotData> slot);

    const Ref<TouchProgressMenu>& ProgressMenu() const { return _progressMenu; }
    Ref<Navigation::LongTapDetector> ActiveLongTapDetector() const { return _activeLongTap; }

private:
    void DestroyProgressMenu();

    LazyInject<CommandExecutor> _commands;
    LazyInject<IWindowsService> _windows;
    Inject<SlotsData> _slots;
    LazyInject<IRoomsController> _rooms;
    LazyInject<ElementManager> _elements;

    Weak<SceneObject> _room;
    OrderedMap<std::string, Ref<SlotView>> _views;
    Weak<Navigation::LongTapDetector> _activeLongTap;
    Ref<TouchProgressMenu> _progressMenu;
    std::string _selectedSlotDefId;
    bool _isControllerLocked = false;
};

} // namespace TansyBrook
