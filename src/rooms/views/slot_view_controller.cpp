/*
 * Matches the slots to the views of a room by object name, hangs an item changer and the press
 * detectors on each bound view, then reacts to what those detectors report. A long press runs from
 * start through holding to an interruption or a finish, and `_progressMenu` carries the decision
 * between them: it exists only if the start found an upgradable slot, and the finish selects
 * nothing without it. The chosen slot goes to StartSlotUpgradingCommand, and while that runs, taps
 * do nothing and new presses open no menu.
 */
#include "rooms/views/slot_view_controller.h"

#include <stdexcept>

#include "camera/navigation/long_tap_detector.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/rooms/slots_def.h"
#include "model/rooms/slots_data.h"
#include "rooms/selector/slot_upgrade_commands.h"
#include "rooms/touch_progress_menu.h"
#include "rooms/views/rooms_controller.h"
#include "rooms/views/slot_view.h"
#include "rooms/views/tap_detector.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_manager.h"
#include "ui/windows/windows_service.h"
#include "view/gestures.h"

namespace TansyBrook {

DESCRIBE(SlotViewController, Component) {}

namespace {

bool IsSelectable(const SlotData& slot, const SlotItemDef& item) {
    return !item.IsHidden || slot.IsAcquired(item.Id);
}

/// Only such a slot has anything to choose between.
bool CanBeUpgraded(const SlotData& slot) {
    if (slot.State() != SlotState::Unlocked)
        return false;
    // With nothing installed and nothing acquired there is no item to upgrade from, however many
    // the definition lists.
    if (!slot.CheckItemInstalled() && slot.AcquiredItems().empty())
        return false;
    // Hidden items count only once acquired. With one plain item, one hidden and one hidden but
    // acquired, the sum is 2 and the slot qualifies; without the acquired one it is 1 and it does
    // not.
    int selectable = 0;
    for (const Ref<SlotItemDef>& item : slot.Def->Items)
        selectable += IsSelectable(slot, *item) ? 1 : 0;
    return selectable >= 2;
}

} // namespace

Task<> SlotViewController::InitializeAsync(Ref<SceneObject> room) {
    _room = room;
    _elements->RegisterElement(Ref<IElement>(this));
    _views = {};
    for (const Ref<SlotView>& view : room->GetComponentsInChildren<SlotView>(true))
        if (!_views.TryAdd(view->Node()->Name(), view))
            throw std::invalid_argument("Two slot views are named '" + view->Node()->Name() + "'.");

    // The sets are gathered and awaited together at the end, so one slow item does not hold up the
    // binding of the other slots.
    std::vector<Task<>> shown;
    for (const auto& [id, slot] : _slots->Slots()) {
        const Ref<SlotView>* found = _views.Find(slot->Def->Id);
        if (!found)
            continue;
        const Ref<SlotView>& view = *found;
        view->Initialize(slot);
        view->Node()->AddComponent<SlotItemChanger>()->Initialize(slot, view);
        shown.push_back(view->SetAsync(slot->ItemId()));
        const Ref<Navigation::LongTapDetector> press = view->Node()->AddComponent<Navigation::LongTapDetector>();
        press->OnStarted.Subscribe(this, &SlotViewController::OnLongTapStarted);
        press->OnHolding.Subscribe(this, &SlotViewController::OnLongTapHolding);
        press->OnInterrupted.Subscribe(this, &SlotViewController::OnLongTapInterrupted);
        press->OnFinished.Subscribe(this, &SlotViewController::OnLongTapFinished);
        view->Node()->AddComponent<TapDetector>()->OnTap.Subscribe(this, &SlotViewController::OnTap);
    }
    co_await WhenAll(std::move(shown));
}

void SlotViewController::Dispose() {
    _elements->UnregisterElement(Ref<IElement>(this));
}

void SlotViewController::SetLocked(bool locked) {
    _isControllerLocked = locked;
    if (locked)
        CancelActiveLongTap();
}

void SlotViewController::OnTap(const Ref<TapDetector>& detector) {
    if (IsLocked() || StartSlotUpgradingCommand::CurrentlyExecuting())
        return;
    if (const Ref<SlotView> view = detector->Node()->GetComponent<SlotView>())
        view->PlayUserInteraction(false);
}

void SlotViewController::OnLongTapStarted(const Ref<Navigation::LongTapDetector>& detector,
                                          const Ref<PointerEventData>&) {
    if (IsLocked())
        return;
    // Remembered before the checks below, so that locking can interrupt a press that opened no
    // menu too.
    _activeLongTap = detector;
    if (StartSlotUpgradingCommand::CurrentlyExecuting())
        return;
    const Ref<SlotView> view = detector->Node()->GetComponent<SlotView>();
    if (!view || !view->SlotData() || !CanBeUpgraded(*view->SlotData()))
        return;
    _progressMenu = _windows->GetScreen<TouchProgressMenu>();
    _progressMenu->Activate();
}

void SlotViewController::OnLongTapHolding(const Ref<Navigation::LongTapDetector>&, float progress) {
    if (_progressMenu)
        _progressMenu->SetProgress(progress);
}

void SlotViewController::OnLongTapInterrupted(const Ref<Navigation::LongTapDetector>&) {
    DestroyProgressMenu();
}

void SlotViewController::OnLongTapFinished(const Ref<Navigation::LongTapDetector>& detector) {
    // No menu means the start turned this press down, so the slot's conditions need not be tested
    // again here.
    if (!_progressMenu)
        return;
    DestroyProgressMenu();
    if (IsLocked())
        return;
    if (const Ref<SlotView> view = detector->Node()->GetComponent<SlotView>())
        SelectSlotItem(view->SlotData());
}

void SlotViewController::CancelActiveLongTap() {
    // The field is emptied before Interrupt, whose event may come back into this controller
    // through OnLongTapInterrupted.
    const Ref<Navigation::LongTapDetector> detector = std::exchange(_activeLongTap, nullptr);
    if (detector)
        detector->Interrupt();
    // A press whose detector is gone still leaves no progress behind.
    DestroyProgressMenu();
}

// OnLongTapFinished does not await this task, so errors are logged here instead of being left to
// the caller. The slot is taken by value, which keeps it alive across the await.
Task<> SlotViewController::SelectSlotItem(Ref<SlotData> slot) {
    // A second press on the slot already being upgraded is dropped; a different slot only gets the
    // warning below and goes on.
    if (_selectedSlotDefId == slot->Def->Id || slot->State() == SlotState::Locked)
        co_return;
    if (StartSlotUpgradingCommand::CurrentlyExecuting())
        Log::Warning("Selected new slot while previous command not finished.");
    _selectedSlotDefId = slot->Def->Id;
    try {
        const Ref<SlotView> view = _rooms->FindSlotView(slot->Def->Id);
        if (!view)
            throw std::runtime_error("No view shows slot '" + slot->Def->Id + "'.");
        co_await _commands->ExecuteAsync<StartSlotUpgradingCommand>(view->SlotData());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Cleared on every path, so that a slot whose upgrade failed opens again.
    _selectedSlotDefId.clear();
}

// Interrupting, finishing and cancelling all end here, at times twice for one press; the null
// check makes the second call do nothing.
void SlotViewController::DestroyProgressMenu() {
    if (!_progressMenu)
        return;
    _progressMenu->Destroy();
    _progressMenu = nullptr;
}

} // namespace TansyBrook
