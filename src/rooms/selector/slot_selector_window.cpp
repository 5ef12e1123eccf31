/*
 * Runs the choice of a slot's item from the camera's approach to the answer. Setup fills the list
 * and connects its events; DisplayAsync then finds the slot's view, moves the camera, shows the
 * window and waits until _result holds a value. The buttons and CloseAsync end that wait by
 * setting _result, while clicks on items only change the preview. The camera and the group of
 * locked elements are kept in the shared context, and Dispose undoes the cache, the highlights and
 * the map pins' lock.
 */
#include "rooms/selector/slot_selector_window.h"

#include <stdexcept>

#include "core/cheats/cheat_mode.h"
#include "core/logging/log.h"
#include "defs/records/resource_utils.h"
#include "defs/rooms/slots_def.h"
#include "engine/render/cut_out.h"
#include "engine/ui/layout/layout.h"
#include "main_screen/map_pins.h"
#include "model/resources/resources_data.h"
#include "model/rooms/room_data.h"
#include "model/rooms/slots_data.h"
#include "model/scenes/locations_data.h"
#include "notices/meta_notices.h"
#include "rooms/camera/slot_camera.h"
#include "rooms/selector/slot_preview_window.h"
#include "rooms/selector/slot_selector_contexts.h"
#include "rooms/views/rooms_controller.h"
#include "rooms/views/slot_view.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_groups.h"
#include "ui/elements/element_manager.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/windows/windows_service.h"
#include "view/effects/material_effectors.h"

namespace TansyBrook {

DESCRIBE(SlotSelectorWindow, Window) {
    PROPERTY(Slot);
    PROPERTY(LocationProperty);
    PROPERTY(ScrollItemProperty);
    PROPERTY(ScrollImmediateProperty);
    COMMAND(OnConfirmButtonClick);
    COMMAND(OnBackButtonClick);
    COMMAND(SlotEffectFeedback);
}

void EnableSlotOutline(const SlotView& view) {
    if (const Ref<Outline> outline = view.Outline(); outline && outline->Enabled())
        outline->EnableOutline();
}

// Goes over the outlines found beneath the node, not just the one the view reports, so it does not
// matter which was lit.
void DisableSlotOutline(const SlotView& view) {
    for (const Ref<Outline>& outline : view.Node()->GetComponentsInChildren<Outline>(true))
        outline->DisableOutline();
}

// Gives the changer back, or null if the view has none, so that the caller can end the
// highlighting later.
Ref<MaterialBrightnessChanger> StartSlotBrightnessHighlight(const SlotView& view) {
    const Ref<MaterialBrightnessChanger> changer = view.Node()->GetComponent<MaterialBrightnessChanger>();
    if (changer)
        changer->StartHighlighting();
    return changer;
}

// Slot is declared before _context, so it is read from the context before the pointer is moved
// away.
SlotSelectorWindow::SlotSelectorWindow(Ref<UpgradeWindowContext> context)
    : Window("UI/SlotSelectorWindow/SlotSelectorWindow"), Slot(context->Slot), _context(std::move(context)) {}

void SlotSelectorWindow::Setup() {
    const std::string& location = Slot->Data->Def->Location;
    Ref<RoomData> room;
    for (const Ref<RoomData>& candidate : _locations->Rooms())
        if (candidate->Def->Id == location) {
            room = candidate;
            break;
        }
    // Thrown before anything is subscribed, so a slot with an unknown location leaves no listener
    // behind.
    if (!room)
        throw std::runtime_error("No room is named '" + location + "', where the slot '" + Slot->Id() + "' stands.");
    LocationProperty->SetValue(Room::Instantiate(room, _container));
    // InitItems marks the installed item without calling this, so opening the window starts no
    // preview by itself.
    Slot->WhenSelectedItemChanged({this, [this](Ref<SlotItemDef> item) { Preview(item); }});
    Slot->ItemClicked.Subscribe(this, &SlotSelectorWindow::OnItemClicked);
    Slot->InitItems();
    Window::Setup();
    // So that the items' views exist, with their sizes, before the list scrolls to one.
    Layout::Flush();
    ScrollToInstalledItem();
}

// Starts the preview without waiting for it. Nobody receives its exceptions, which is why
// PreviewAsync catches and logs them.
void SlotSelectorWindow::Preview(Ref<SlotItemDef> item) {
    PreviewAsync(std::move(item));
}

Task<> SlotSelectorWindow::PreviewAsync(Ref<SlotItemDef> item) {
    // DisplayAsync sets the view, so a selection made before that has nowhere to show.
    if (!_slotView) {
        Log::Error("Slot view must not be null");
        co_return;
    }
    try {
        co_await _slotView->SetAsync(item->Id);
        if (const Ref<ISlotCameraBehaviour> camera = _context->ActivatedSlotCameraBehaviour)
            camera->Refocus();
        // Comes after SetAsync, so the outline is asked for once the new item stands in the slot.
        Highlight();
        _slotView->PlayUserInteraction(true);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Needs _slotView to be set. The changer is looked up again on each call until one is found, then
// reused, and Dispose ends its highlighting.
void SlotSelectorWindow::Highlight() {
    if (_brightnessChanger)
        _brightnessChanger->StartHighlighting();
    else
        _brightnessChanger = StartSlotBrightnessHighlight(*_slotView);
    EnableSlotOutline(*_slotView);
}

void SlotSelectorWindow::OnItemClicked(const Ref<SlotItem>& item) {
    // Set before the item, so that whatever reacts to the new target already reads the right way
    // to scroll.
    ScrollImmediateProperty->SetValue(false);
    ScrollItemProperty->SetValue(item->SceneObject());
}

// Looks once a frame for a selected item that has a view. In a slot without an item of its own,
// that is often the one SelectNewItem picks 0.4 seconds later; if nothing is ever selected, the
// loop ends with the window's lifetime.
Task<> SlotSelectorWindow::ScrollToInstalledItem() {
    ScrollImmediateProperty->SetValue(true);
    const CancellationToken lifetime = LifetimeCts().Token();
    while (!lifetime.IsCancelled()) {
        if (const Ref<SlotItem> selected = Slot->SelectedSlotItem(); selected && selected->SceneObject()) {
            ScrollItemProperty->SetValue(selected->SceneObject());
            co_return;
        }
        if (!co_await WasCancelled(NextFrame(lifetime)))
            continue;
        co_return;
    }
}

// Answers Cancelled when the token is cancelled, even if a button has answered already. Otherwise
// it gives _result, which is empty when a failure ended the wait before anyone answered.
Task<std::optional<UpgradeWindowResult>> SlotSelectorWindow::DisplayAsync(CancellationToken token) {
    try {
        _slotView = _rooms->FindSlotView(Slot->Id());
        if (!_slotView)
            throw std::logic_error("Failed to find slot view");
        // Dispose releases the cache under the same condition.
        if (_slotView->IsItemCachingAvailable())
            _slotView->CacheItems();
        _mapPins->Lock();
        _mapPinsLocked = true;
        {
            // The scope covers the camera's move alone and ends before the window is shown.
            const DisableAllElementsScope locked(_elements);
            // In the testers' marketing mode the camera stays where it is.
            _context->ActivatedSlotCameraBehaviour =
                CheatMode::IsForMarketing() ? nullptr : _slotView->Node()->GetComponent<ISlotCameraBehaviour>();
            if (const Ref<ISlotCameraBehaviour> camera = _context->ActivatedSlotCameraBehaviour) {
                // The area has to be known before the camera sets off. In a window 1080 pixels
                // high, with a sheet that ends at 400 and the lowest control starting at 980, it
                // is the band from 400 upwards, 580 high.
                camera->SetViewArea(AreaLeftInSight(*Node(), {"Back", "Furnished"}));
                co_await camera->SetFocusedAsync(true, token);
            }
        }
        // Goes through the selection callback and so starts a preview, which needs the _slotView
        // found above.
        if (_context->TargetItemDef)
            Slot->SelectedItem(_context->TargetItemDef->Id);

        // The suggestion's delay runs alongside the window's appearance and not after it; WhenAll
        // waits for both.
        std::vector<Task<>> showing{SetActiveAsync(true, token)};
        if (Slot->Data->CheckItemInstalled())
            Highlight();
        else
            showing.push_back(SelectNewItem());
        co_await WhenAll(std::move(showing));
        co_await WasCancelled(WaitUntil([this] { return _result.has_value(); }, token));
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    if (token.IsCancelled())
        co_return UpgradeWindowResult::Cancelled();
    co_return _result;
}

// Handles its own failures, so a suggestion that cannot be shown does not end DisplayAsync's wait
// and the player can still choose.
Task<> SlotSelectorWindow::SelectNewItem() {
    try {
        co_await DelayRealtime(RandomItemSelectionDelay);
        // The item the selector was opened for (the shop's) stays chosen; a random one is only a suggestion.
        if (!_context->TargetItemDef)
            Slot->SelectRandom();
        const Ref<SlotItem> selected = Slot->SelectedSlotItem();
        if (!selected)
            co_return;
        // SelectRandom calls no listener, so the item has to be put into the slot here.
        co_await _slotView->SetAsync(selected->Def->Id);
        if (const Ref<ISlotCameraBehaviour> camera = _context->ActivatedSlotCameraBehaviour)
            camera->Refocus();
        _slotView->PlayUserInteraction(true);
        Highlight();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// The catch lets a failed purchase go on to UnlockUI; otherwise the elements would stay locked.
Task<> SlotSelectorWindow::OnConfirmButtonClick() {
    LockUI();
    try {
        if (Slot->GetSelectedItem())
            co_await Purchase();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    UnlockUI();
}

Task<> SlotSelectorWindow::Purchase() {
    const Ref<SlotItemDef> item = Slot->GetSelectedItem();
    // An item that is acquired or has no cost goes straight to the answer, with no check of money
    // and no flight.
    if (!Slot->Data->IsAcquired(item->Id) && item->Cost) {
        const Ref<ResourceData> resource = _resources->Get(item->Cost->Type);
        const int cost = item->Cost->Amount;
        if (!resource->HasEnough(cost)) {
            // The caller's lock would also cover the info window, so it is lifted while that is
            // open and then taken again.
            UnlockUI();
            const auto info = _windows->GetScreen<PixelBucksInfoWindow>();
            co_await info->CreateActivateAndWaitWhileActive();
            LockUI();
            co_return;
        }
        try {
            // The bar of the currency may be hidden by a window that came over the main screen meanwhile, such as
            // the daily gifts; the price then flies from the corner where the bars stand.
            const auto flight = _container->Create<ResourceFlowOperation>();
            flight->Initialize(this)
                .SetEffectKey(ResourceUtils::GetDefaultFlowEffectKey(item->Cost->Type))
                .SetDefaultDuration()
                .SetSource(ResourceUtils::GetDefaultTweenTarget(item->Cost->Type))
                .AddFallbackSource(ScreenPosition::TopRight)
                .SetTarget(CostIconTarget)
                .SetResources(resource->DisplayAmountProperty, nullptr, cost);
            co_await flight->RunMultipleAsync(cost, FlowResourcesInterval, FlowResourcesMaxCount);
        } catch (const std::exception& error) {
            // The flight is only for show: when it fails, the displayed amount is reset and the
            // purchase goes on.
            Log::Exception(error);
            resource->ResetDisplayAmount();
        }
    }
    // The item that was priced and paid for is the one installed, whatever the selection became during the flight.
    _result = UpgradeWindowResult::Installed(item);
    // DisplayAsync's wait ends as soon as _result is set, so it may return while the window is
    // still hiding.
    co_await SetActiveAsync(false);
}

// Drops the group from an earlier call first, so the context never loses track of one that is
// still registered.
void SlotSelectorWindow::LockUI() {
    UnlockUI();
    _context->LockedElementsGroup = New<LockAllElementsGroup>();
    _elements->RegisterGroup(_context->LockedElementsGroup);
}

// Empties the field before unregistering, so a second call finds nothing and does no harm.
// Purchase and its caller may therefore both unlock.
void SlotSelectorWindow::UnlockUI() {
    if (const Ref<IElementGroup> group = std::exchange(_context->LockedElementsGroup, nullptr))
        _elements->UnregisterGroup(group);
}

void SlotSelectorWindow::OnBackButtonClick() {
    // Keeps a press during the hiding that follows a purchase from replacing the Installed answer.
    if (State() != VisibilityState::Visible)
        return;
    _result = UpgradeWindowResult::Cancelled();
    if (_slotView)
        _slotView->Set(Slot->Data->ItemId());
    Destroy();
}

void SlotSelectorWindow::SlotEffectFeedback() {
    if (_slotView)
        _slotView->PlayUserInteraction(true);
}

Task<> SlotSelectorWindow::CloseAsync(bool immediate) {
    // Taking the camera out of the context means that a second close does not send it back twice,
    // and a preview still under way finds none to refocus. An immediate close leaves it in place.
    if (!immediate)
        if (const Ref<ISlotCameraBehaviour> camera = std::exchange(_context->ActivatedSlotCameraBehaviour, nullptr))
            co_await camera->SetFocusedAsync(false);
    // Reaches a DisplayAsync that is still waiting; one that has returned has already given its
    // answer.
    _result = UpgradeWindowResult::Cancelled();
    Destroy();
}

// A failure of the pins is logged here and does not reach whoever awaits the update.
Task<> SlotSelectorWindow::UpdateAsync() {
    try {
        _mapPins->Update();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return;
}

// Copes with a window that failed early: without a slot view there is no cache or outline to undo.
// The slot belongs to the context and is not disposed here.
void SlotSelectorWindow::Dispose() {
    Window::Dispose();
    Slot->ItemClicked.UnsubscribeAll(this);
    if (_slotView) {
        if (_slotView->IsItemCachingAvailable())
            _slotView->ReleaseItemsCache();
        DisableSlotOutline(*_slotView);
    }
    if (_brightnessChanger)
        _brightnessChanger->EndHighlighting();
    // A window that never found its slot never locked them.
    if (std::exchange(_mapPinsLocked, false))
        _mapPins->Unlock();
}

} // namespace TansyBrook
