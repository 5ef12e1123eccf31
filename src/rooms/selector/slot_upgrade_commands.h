// The two commands that decorate a slot from outside the room's own taps. They share one operation: while it runs,
// neither starts again and the rooms ignore slot taps.
#pragma once

#include <string>

#include "core/commands/command.h"
#include "rooms/selector/upgrade_window_context.h"

namespace TansyBrook {

class ElementManager;
class GalleryCamera;
class IMainScreenElementsSource;
class IHeroesStage;
class IMapPinsController;
class IQuestPlayback;
class IQuestProgress;
class MaterialBrightnessChanger;
class IRoomsController;
class IWindowsService;
class SlotData;
class SlotsController;
class SlotsData;
class WindowManager;

/// Opens the selector with the camera on the slot and the HUD and the main screen's elements away, installs the item
/// the player confirms, plays its building, and brings the camera back. Answers true when an item was installed.
class StartSlotUpgradingCommand final : public IExecutableAsyncResultCommand<bool>, public IAbortableCommand {
public:
    explicit StartSlotUpgradingCommand(Ref<TansyBrook::Slot> slot, Ref<SlotItemDef> targetItem = nullptr,
                                       bool showPaidItems = false);
    explicit StartSlotUpgradingCommand(const Ref<SlotData>& slot, Ref<SlotItemDef> targetItem = nullptr,
                                       bool showPaidItems = false);
    /// With no slot, which fails as the command runs.
    explicit StartSlotUpgradingCommand(std::string roomId);

    /// False when another slot operation runs, when the player went back, when aborted, and on an error before the
    /// installation; an error while installing is logged and leaves the answer true exactly when the slot then holds
    /// the chosen item.
    Task<bool> Execute() override;
    /// The selector then answers as cancelled.
    void Abort() override;

    /// A slot operation of either command runs.
    static bool CurrentlyExecuting();
    static CancellationToken OperationToken();
    static void CreateOperationCts();
    static void RemoveOperationCts();

    const Ref<UpgradeWindowContext>& Context() const { return _context; }

private:
    Task<> InstallItem(Ref<ISlotUpgradeWindow> window, Ref<SlotItemDef> item);
    Task<> ReturnCamera(Ref<ISlotUpgradeWindow> window, bool firstInstall);
    void UnlockElements();

    Inject<IWindowsService> _windows;
    Inject<WindowManager> _windowManager;
    Inject<SlotsData> _slots;
    Inject<SlotsController> _slotsController;
    Inject<IRoomsController> _rooms;
    Inject<ElementManager> _elements;
    Inject<IMainScreenElementsSource> _mainScreen;
    Inject<IMapPinsController> _mapPins;
    Inject<IQuestProgress> _quests;
    Inject<IQuestPlayback> _playback;
    OptionalInject<GalleryCamera> _galleryCamera;
    OptionalInject<IHeroesStage> _heroes;
    const Ref<UpgradeWindowContext> _context = New<UpgradeWindowContext>();
    const bool _showPaidItems;
};

/// Shows an item in a slot for a moment, the camera on it and the preview window on top, and puts the slot back when
/// the player closes that window.
class PreviewSlotCommand final : public IExecutableAsyncCommand {
public:
    PreviewSlotCommand(Ref<SlotData> slot, Ref<SlotItemDef> item) : _slot(std::move(slot)), _item(std::move(item)) {}

    /// Ends when the preview is over, or at once while another slot operation runs.
    Task<> Execute() override;

private:
    Inject<IRoomsController> _rooms;
    Inject<IMapPinsController> _mapPins;
    Inject<IWindowsService> _windows;
    const Ref<SlotData> _slot;
    const Ref<SlotItemDef> _item;
    Ref<SlotView> _slotView;
    Weak<MaterialBrightnessChanger> _brightnessChanger;
    bool _isClosed = false;
};

} // namespace TansyBrook
