// What the slot upgrading command and the selector window share.
#pragma once

#include <optional>
#include <string>

#include "runtime/tasks/task.h"

namespace TansyBrook {

class IElementGroup;
class ISlotCameraBehaviour;
class MaterialBrightnessChanger;
class Slot;
class SlotView;
struct SlotItemDef;

/// One upgrade of one slot, as the command and its window see it.
struct UpgradeWindowContext : virtual Object {
    /// The camera of the slot that the window focused; none when it found none, and again once the camera is back.
    Ref<ISlotCameraBehaviour> ActivatedSlotCameraBehaviour;
    /// Locks every element while a purchase runs; none otherwise.
    Ref<IElementGroup> LockedElementsGroup;
    /// Kept from a command that got neither a slot nor its data.
    std::string RoomId;
    Ref<TansyBrook::Slot> Slot;
    /// Selected when the window opens; may be none.
    Ref<SlotItemDef> TargetItemDef;
};

/// How the player left the selector.
struct UpgradeWindowResult {
    enum class ResultType { Cancelled = 0, Installed = 1, Aborted = 2 };

    static UpgradeWindowResult Cancelled() { return {ResultType::Cancelled, nullptr}; }
    static UpgradeWindowResult Installed(Ref<SlotItemDef> item) { return {ResultType::Installed, std::move(item)}; }
    static UpgradeWindowResult Aborted() { return {ResultType::Aborted, nullptr}; }

    ResultType Type = ResultType::Cancelled;
    /// Only for Installed.
    Ref<SlotItemDef> Item;
};

/// The window in which the player chooses a slot's item. It installs nothing and spends nothing.
class ISlotUpgradeWindow : public virtual Object {
public:
    /// Shows the window and ends when the player decides, or as Cancelled when the token is; with none when it failed.
    virtual Task<std::optional<UpgradeWindowResult>> DisplayAsync(CancellationToken token) = 0;
    /// Closes as Cancelled; unless `immediate`, the camera turns back first.
    virtual Task<> CloseAsync(bool immediate) = 0;
    /// Refreshes what the window shows over the world after an installation.
    virtual Task<> UpdateAsync() = 0;
};

/// The selector's highlight of a slot: the outline round the item it shows, where that has one switched on, swells in.
void EnableSlotOutline(const SlotView& view);
/// Takes the outline away from every item of the slot, so that none is left on an item shown on the way.
void DisableSlotOutline(const SlotView& view);
/// Starts the pulse of the slot's MaterialBrightnessChanger and gives it; none where the slot has none.
Ref<MaterialBrightnessChanger> StartSlotBrightnessHighlight(const SlotView& view);

} // namespace TansyBrook
