/*
 * Adds two cheats, of 1 and of 100 openings, which open the free pictures' box through the
 * controller in a loop.
 */
#include "features/loot_boxes/loot_box_cheats.h"

#include <fmt/format.h>

#include "features/loot_boxes/loot_boxes_controller.h"
#include "model/resources/resource_change_reason.h"

namespace TansyBrook {

namespace {

constexpr char FreeLevelsLootBoxId[] = "FreeLevels";

} // namespace

void AddLootBoxCheats(CheatList& list) {
    for (const int count : {1, 100})
        list.Add<ActivateSmallLootboxCheat>(CheatSlot::SmallLootbox, count);
}

std::string ActivateSmallLootboxCheat::Name() const {
    return fmt::format("Activate Small Lootbox ({})", _count);
}

void ActivateSmallLootboxCheat::Execute() {
    for (int opening = 0; opening < _count; ++opening) {
        // Looked up anew for each opening; when the box is not found, the pass does nothing.
        const Ref<LootBoxData> box = _lootBoxes->Find(FreeLevelsLootBoxId);
        if (box)
            _lootBoxes->Open(box, {ResourceChangeReasons::Cheat, "cheat"});
    }
}

} // namespace TansyBrook
