/*
 * Builds the analytics event of a box's drop: the pictures become one text parameter for the base,
 * and the operation's details are added afterwards.
 */
#include "features/loot_boxes/loot_box_events.h"

#include "catalogue/pictures/level_data.h"
#include "core/logging/log.h"
#include "defs/catalogue/level_def.h"
#include "runtime/text/text.h"

namespace TansyBrook {

namespace {

// Pictures a and b with 120 and 80 segments give {a:120,b:80}; no pictures give {}.
std::string SerializeLevels(const std::vector<Ref<LevelData>>& levels) {
    std::vector<std::string> items;
    for (const Ref<LevelData>& level : levels) {
        if (level) {
            items.push_back(fmt::format("{}:{}", level->Def->Id, level->Def->SegmentsCount));
        } else {
            // A null picture still adds an entry.
            Log::Error("Dropped null level from lootbox. This is a bug.", LogMessageImportance::Low);
            items.emplace_back("{Failed to serialize level }");
        }
    }
    return "{" + Join(items, ",") + "}";
}

} // namespace

LootboxDropEvent::LootboxDropEvent(const std::vector<Ref<LevelData>>& levels, const AdditionalOperationInfo& info)
    : AnalyticsEventBase("LootBoxDrop", {{"pictures", SerializeLevels(levels)}}) {
    AddOperationInfo(info);
}

} // namespace TansyBrook
