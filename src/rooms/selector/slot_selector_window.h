#pragma once

#include <optional>

#include "binding/property.h"
#include "rooms/selector/upgrade_window_context.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class ElementManager;
class IMapPinsController;
class IRoomsController;
class IWindowsService;
class LocationsData;
class MaterialBrightnessChanger;
class ResourcesData;
class Room;
class SlotItem;

/// Where the player chooses a slot's item: the camera comes to the slot, the list of its items stands under the room's
/// stars, and the chosen item shows in the room while the player browses. It installs nothing and spends nothing: it
/// only answers, and the slot upgrading command installs.
class SlotSelectorWindow final : public Window, public ISlotUpgradeWindow {
    DESCRIBED(SlotSelectorWindow);

public:
    /// Real seconds before a slot that holds no item of its own tries one.
    static constexpr double RandomItemSelectionDelay = 0.4;
    static constexpr float FlowResourcesInterval = 0.2f;
    static constexpr int FlowResourcesMaxCount = 5;
    /// Where the price's icons fly.
    static constexpr char CostIconTarget[] = "SlotSelectorWindowBuyBtnCostIcon";

    explicit SlotSelectorWindow(Ref<UpgradeWindowContext> context);

    Task<std::optional<UpgradeWindowResult>> DisplayAsync(CancellationToken token) override;
    Task<> CloseAsync(bool immediate) override;
    Task<> UpdateAsync() override;

    /// Pays for the selected item with a flight of its price, and answers with it; too little money opens the pixel
    /// bucks' window and leaves the selector open.
    Task<> OnConfirmButtonClick();
    /// Only while the window is fully shown: the slot shows its own item again.
    void OnBackButtonClick();
    void SlotEffectFeedback();

    void Dispose() override;

    const Ref<TansyBrook::Slot> Slot;
    const Ref<Property<Ref<Room>>> LocationProperty = New<Property<Ref<Room>>>();
    /// The item's view that the list scrolls to.
    const Ref<Property<Weak<SceneObject>>> ScrollItemProperty = New<Property<Weak<SceneObject>>>();
    const Ref<Property<bool>> ScrollImmediateProperty = New<Property<bool>>();

private:
    void Setup() override;
    void Preview(Ref<SlotItemDef> item);
    Task<> PreviewAsync(Ref<SlotItemDef> item);
    void OnItemClicked(const Ref<SlotItem>& item);
    Task<> ScrollToInstalledItem();
    Task<> SelectNewItem();
    void Highlight();
    Task<> Purchase();
    void LockUI();
    void UnlockUI();

    Inject<IRoomsController> _rooms;
    Inject<IMapPinsController> _mapPins;
    Inject<ElementManager> _elements;
    Inject<ResourcesData> _resources;
    Inject<IWindowsService> _windows;
    Inject<LocationsData> _locations;
    Inject<Container> _container;
    const Ref<UpgradeWindowContext> _context;
    std::optional<UpgradeWindowResult> _result;
    Ref<SlotView> _slotView;
    /// Found on the slot's view once the window highlights it; the view may have none.
    Weak<MaterialBrightnessChanger> _brightnessChanger;
    bool _mapPinsLocked = false;
};

} // namespace TansyBrook
