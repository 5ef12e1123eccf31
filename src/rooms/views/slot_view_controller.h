#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "runtime/values/ordered_map.h"
#include "ui/elements/element.h"
#include "ui/elements/lockable.h"

namespace TansyBrook {

class ElementManager;
class IRoomsController;
class IWindowsService;
class SlotData;
class SlotView;
class SlotsData;
class TapDetector;
class TouchProgressMenu;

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

    void OnTap(const Ref<TapDetector>& detector);
    /// The progress screen opens only on an open slot that shows or owns an item and has two it can show.
    void OnLongTapStarted(const Ref<SlotView>& view);
    void OnLongTapHolding(float progress);
    void OnLongTapInterrupted();
    void OnLongTapFinished(const Ref<SlotView>& view);
    void CancelActiveLongTap();
    Task<> SelectSlotItem(Ref<SlotData> slot);

    const Ref<TouchProgressMenu>& ProgressMenu() const { return _progressMenu; }

private:
    void AddLongTapDetector(SceneObject& view);
    void DestroyProgressMenu();

    LazyInject<IWindowsService> _windows;
    Inject<SlotsData> _slots;
    LazyInject<IRoomsController> _rooms;
    LazyInject<ElementManager> _elements;

    Weak<SceneObject> _room;
    OrderedMap<std::string, Ref<SlotView>> _views;
    Ref<SlotView> _activeLongTap;
    Ref<TouchProgressMenu> _progressMenu;
    std::string _selectedSlotDefId;
    bool _isControllerLocked = false;
};

} // namespace TansyBrook
