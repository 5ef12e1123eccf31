/*
 * Runs the two slot operations as coroutines: installing an item chosen in the selector, and
 * showing an item for a moment before the slot's own comes back. Both claim the same
 * SlotOperation, whose cancellation source is at once the busy flag and the means to abort. An
 * upgrade goes from Execute through InstallItem to ReturnCamera, and the UpgradeWindowContext
 * carries the slot, the focused camera and the locked elements between the window and these steps.
 * Whichever step lets go of the camera first also takes it out of the context, so that a later
 * step finds none and leaves it alone.
 */
#include "rooms/selector/slot_upgrade_commands.h"

#include <stdexcept>

#include "core/logging/log.h"
#include "defs/rooms/slots_def.h"
#include "main_screen/map_pins.h"
#include "model/heroes/heroes_controller_interface.h"
#include "model/quests/quest_progress.h"
#include "model/rooms/slots_data.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/camera/slot_camera.h"
#include "rooms/selector/slot_preview_window.h"
#include "rooms/selector/slot_selector_contexts.h"
#include "rooms/selector/slot_selector_window.h"
#include "rooms/slots_controller.h"
#include "rooms/views/rooms_controller.h"
#include "rooms/views/slot_view.h"
#include "runtime/objects/game_local.h"
#include "ui/elements/element_groups.h"
#include "ui/elements/element_manager.h"
#include "ui/hud/hud.h"
#include "ui/visibility/elements_controller.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"
#include "view/effects/material_effectors.h"

namespace TansyBrook {

namespace {

/// Present while a slot operation of either command runs.
struct SlotOperation {
    std::optional<CancellationSource> Cts;
};

SlotOperation& Operation() {
    return GameLocal<SlotOperation>();
}

} // namespace

StartSlotUpgradingCommand::StartSlotUpgradingCommand(Ref<TansyBrook::Slot> slot, Ref<SlotItemDef> targetItem,
                                                     bool showPaidItems)
    : _showPaidItems(showPaidItems) {
    // The Ref is const but the context behind it is not: Execute hands this same object to the
    // window, and the camera focused there is read back from it later.
    _context->Slot = std::move(slot);
    _context->TargetItemDef = std::move(targetItem);
}

// Missing slot data becomes a missing slot instead of an error here, so the failure shows up in
// Execute, where it is logged and answered with false.
StartSlotUpgradingCommand::StartSlotUpgradingCommand(const Ref<SlotData>& slot, Ref<SlotItemDef> targetItem,
                                                     bool showPaidItems)
    : StartSlotUpgradingCommand(slot ? New<TansyBrook::Slot>(slot, showPaidItems) : nullptr, std::move(targetItem),
                                showPaidItems) {}

StartSlotUpgradingCommand::StartSlotUpgradingCommand(std::string roomId) : _showPaidItems(false) {
    _context->RoomId = std::move(roomId);
}

bool StartSlotUpgradingCommand::CurrentlyExecuting() {
    return Operation().Cts.has_value();
}

// Gives a default token when no operation runs, so callers need no check of their own.
CancellationToken StartSlotUpgradingCommand::OperationToken() {
    return Operation().Cts ? Operation().Cts->Token() : CancellationToken();
}

void StartSlotUpgradingCommand::CreateOperationCts() {
    Operation().Cts.emplace();
}

void StartSlotUpgradingCommand::RemoveOperationCts() {
    Operation().Cts.reset();
}

// Only signals the cancellation. The source stays in place, so the operation counts as running
// until the command has unwound and its Finally removes it. As the source is shared, a running
// preview is cancelled by this as well.
void StartSlotUpgradingCommand::Abort() {
    if (Operation().Cts)
        Operation().Cts->Cancel();
}

Task<bool> StartSlotUpgradingCommand::Execute() {
    // No co_await stands between this check and the claim below, so no other command on the same
    // thread can start in between.
    if (CurrentlyExecuting())
        co_return false;
    CreateOperationCts();
    const CancellationToken token = OperationToken();
    // Set up only after the claim: were it above the check, a refused second command would release
    // the operation of the first.
    const Finally always([] {
        HUD::SetVisible(true);
        RemoveOperationCts();
    });
    try {
        // Thrown inside the try, so a command without a slot ends with a log entry and false, and
        // not with an exception for the caller.
        if (!_context->Slot)
            throw std::logic_error("Slot must be setted up.");
        const auto window = _windows->GetScreen<SlotSelectorWindow>(_context);
        HUD::SetVisible(false);
        // The task is kept and awaited further down, so that the notification and the hiding of
        // the main screen do not wait for the player's decision.
        Task<std::optional<UpgradeWindowResult>> answer = window->DisplayAsync(token);
        _windowManager->NotifyWindowVisibilityChanged(window, VisibilityState::Visible);
        // Stays empty when there is no main screen. Dispose has to bear an empty scope and a
        // repeated call, since an undecorated slot that is left unchanged disposes it twice.
        ChangeVisibilityScope elements;
        // The shop's selector sells items, whose prices fly from the bars of the currencies they are in.
        if (const Ref<ElementsController> mainScreen = _mainScreen->OpenMainScreenElements())
            elements = _showPaidItems
                           ? ChangeVisibilityScope(MainScreenElementType::Gold | MainScreenElementType::PixelBucks,
                                                   MainScreenElementType::None, mainScreen)
                           : ChangeVisibilityScope(MainScreenElementType::None, MainScreenElementType::All, mainScreen);

        const std::optional<UpgradeWindowResult> result = co_await std::move(answer);
        // Everything else, including no result from a window that failed, falls through to the
        // camera's return and false.
        if (result && result->Type == UpgradeWindowResult::ResultType::Installed) {
            co_await InstallItem(window, result->Item);
            elements.Dispose();
            // InstallItem logs its errors and does not pass them on, so the slot itself is asked:
            // if only the building effect fails, the item already stands there and the answer is
            // true.
            co_return _context->Slot->Data->IsCurrentItem(result->Item->Id);
        }
        // A slot that was never decorated gets the main screen back before the camera returns, a decorated one after.
        const bool decorated = _context->Slot->Data->CheckItemInstalled();
        if (!decorated)
            elements.Dispose();
        if (const Ref<ISlotCameraBehaviour> camera = std::exchange(_context->ActivatedSlotCameraBehaviour, nullptr))
            co_await camera->SetFocusedAsync(false, token);
        elements.Dispose();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return false;
}

// Window and item come by value, so the coroutine's frame keeps them alive across each co_await.
Task<> StartSlotUpgradingCommand::InstallItem(Ref<ISlotUpgradeWindow> window, Ref<SlotItemDef> item) {
    const std::string& slotId = _context->Slot->Id();
    bool firstInstall = false;
    // Carries the failure out of the handler, since C++ allows no co_await inside a catch block
    // and the camera's return needs one.
    bool failed = false;
    try {
        const Ref<SlotData> slot = _slots->GetSlot(slotId);
        if (!slot)
            throw std::runtime_error("Failed to find slot with id " + slotId);
        // Has to be read before InstallSlotItem, which puts an item in the slot and would make a
        // first installation look like a replacement.
        firstInstall = !slot->CheckItemInstalled();
        // Looked up before the installation, so that a missing view stops the command while
        // nothing is paid or changed yet.
        const Ref<SlotView> view = _rooms->FindSlotView(slotId);
        if (!view)
            throw std::runtime_error("Failed to find slot view");
        _slotsController->InstallSlotItem(item->Id);
        if (_heroes)
            _heroes->UpdateVisibility();
        co_await window->UpdateAsync();
        co_await view->PlayBuildingEffectAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
        failed = true;
    }
    // Whatever failed, the elements come back, the camera returns and the selector closes.
    UnlockElements();
    // This part has its own try, so an error in the quests or pins still lets ReturnCamera run. It
    // leaves `failed` alone, and a first installation keeps its way of closing.
    if (!failed) {
        try {
            // The new item may be the last prerequisite of other slots; they open before the pins
            // are updated.
            _slotsController->TryUnlockSlots();
            _mapPins->Update();
            _quests->TryStartQuests();
            _quests->UpdateNewQuests();
            // A cutscene that the item started takes the camera over from here: the slot's camera lets go at once,
            // and the cutscene starts at the player's own zoom.
            if (_playback->IsPlaying()) {
                // With the camera taken out of the context, ReturnCamera has none to glide back
                // and so does not pull against the cutscene.
                if (const Ref<ISlotCameraBehaviour> camera =
                        std::exchange(_context->ActivatedSlotCameraBehaviour, nullptr))
                    camera->SetFocused(false);
                if (_galleryCamera)
                    _galleryCamera->SyncWithVirtualCamera();
            }
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    // A first installation that failed closes like a decorated slot, with the camera gliding back,
    // as there is no new item to stay on.
    co_await ReturnCamera(window, firstInstall && !failed);
}

Task<> StartSlotUpgradingCommand::ReturnCamera(Ref<ISlotUpgradeWindow> window, bool firstInstall) {
    try {
        // Holds across the awaits of both branches and ends with the try block, also when that is
        // left by an exception.
        const DisableAllElementsScope locked(_elements);
        if (!firstInstall) {
            // A decorated slot: the camera glides back first, then the selector closes.
            if (const Ref<ISlotCameraBehaviour> camera = std::exchange(_context->ActivatedSlotCameraBehaviour, nullptr))
                co_await camera->SetFocusedAsync(false, OperationToken());
            // Closes immediately because the camera is already back; the other way of closing
            // would turn it back first.
            co_await window->CloseAsync(true);
        } else {
            // A first decoration: the selector closes at once and the camera stays on the new item.
            co_await window->CloseAsync(true);
            if (const Ref<ISlotCameraBehaviour> camera = std::exchange(_context->ActivatedSlotCameraBehaviour, nullptr))
                camera->SetFocused(false);
            if (_galleryCamera)
                _galleryCamera->SyncWithVirtualCamera();
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Takes the group out of the context, so that a repeated call does not unregister it twice.
void StartSlotUpgradingCommand::UnlockElements() {
    if (const Ref<IElementGroup> group = std::exchange(_context->LockedElementsGroup, nullptr))
        _elements->UnregisterGroup(group);
}

Task<> PreviewSlotCommand::Execute() {
    if (StartSlotUpgradingCommand::CurrentlyExecuting())
        co_return;
    StartSlotUpgradingCommand::CreateOperationCts();
    const CancellationToken token = StartSlotUpgradingCommand::OperationToken();
    // Runs last, after the slot has been put back below, and also when the view was never found,
    // hence the null check.
    const Finally always([this] {
        if (_slotView && _slotView->IsItemCachingAvailable())
            _slotView->ReleaseItemsCache();
        _mapPins->Unlock();
        HUD::SetVisible(true);
        StartSlotUpgradingCommand::RemoveOperationCts();
    });
    // Declared outside the try so that the second half can tell from the nulls how far the first
    // one came. With no slot view, for example, window and camera are null too and nothing needs
    // undoing there.
    Ref<SlotPreviewWindow> window;
    Ref<ISlotCameraBehaviour> camera;
    try {
        HUD::SetVisible(false);
        _mapPins->Lock();
        _slotView = _rooms->FindSlotView(_slot->Id());
        if (!_slotView)
            throw std::runtime_error("Failed to find slot view");
        window = _windows->GetScreen<SlotPreviewWindow>();
        // Subscribed before the window is activated; an early click is kept in the flag, and the
        // wait below then ends at once.
        window->OnCloseClickedEvent.Subscribe(this, [this] { _isClosed = true; });
        co_await window->CreateAndActivateAsync();
        camera = _slotView->Node()->GetComponent<ISlotCameraBehaviour>();
        if (!camera)
            throw std::runtime_error("The slot '" + _slot->Id() + "' has no camera to preview it with.");
        camera->SetViewArea(AreaLeftInSight(*window->Node()));
        co_await camera->SetFocusedAsync(true, token);
        if (_slotView->IsItemCachingAvailable())
            _slotView->CacheItems();
        co_await _slotView->SetAsync(_item->Id, token);
        // The camera was focused while the slot still showed its old item, so it is focused anew
        // once the previewed one is in.
        camera->Refocus();
        // Highlight and outline follow SetAsync because the outline goes round the item that the
        // slot shows at that moment.
        _brightnessChanger = StartSlotBrightnessHighlight(*_slotView);
        EnableSlotOutline(*_slotView);
        _slotView->PlayUserInteraction(true);
        // Closing the window and cancelling the operation both lead to the clean-up below. A
        // cancellation is no error, so the empty handler lets it pass without a log entry.
        co_await WasCancelled(WaitUntil([this] { return _isClosed; }, token));
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Also after a failure the slot shows its own item again and the window goes.
    try {
        if (_slotView) {
            // The clean-up passes no token: after an abort the operation's token is already
            // cancelled, and the slot still has to be restored. The preview never changed the
            // slot's data, so ItemId is still its own item.
            co_await _slotView->SetAsync(_slot->ItemId());
            _slotView->PlayUserInteraction(true);
        }
        if (window) {
            window->Close();
            co_await window->UntilDestroyed();
        }
        if (camera)
            co_await camera->SetFocusedAsync(false);
        // Held weakly, so it is empty when the slot has no changer, when the preview failed
        // earlier, or when the changer is already gone.
        if (_brightnessChanger)
            _brightnessChanger->EndHighlighting();
        if (_slotView)
            DisableSlotOutline(*_slotView);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
