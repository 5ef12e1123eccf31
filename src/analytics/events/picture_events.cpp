/*
 * Builds the analytics events for pictures that are received, swapped, rerolled or dropped from a
 * loot box. The constructors read what they need from the levels while the event is being built,
 * so a later change to a level doesn't alter the parameters passed here. A loot box drop packs its
 * whole list into one text parameter.
 */
#include "analytics/events/picture_events.h"

#include "catalogue/pictures/level_data.h"
#include "core/logging/log.h"
#include "defs/catalogue/level_def.h"
#include "runtime/text/text.h"

namespace TansyBrook {

namespace {

// Writes the levels as id and segment count in their given order: "fox" with 120 segments and
// "owl" with 80 give "{fox:120,owl:80}".
std::string SerializeLevels(const std::vector<Ref<LevelData>>& levels) {
    std::vector<std::string> items;
    for (const Ref<LevelData>& level : levels) {
        if (level) {
            items.push_back(fmt::format("{}:{}", level->Def->Id, level->Def->SegmentsCount));
        } else {
            // A null level is logged and leaves a placeholder, so the text still has one item for
            // each level.
            Log::Error("Dropped null level from lootbox. This is a bug.", LogMessageImportance::Low);
            items.emplace_back("{Failed to serialize level }");
        }
    }
    return "{" + Join(items, ",") + "}";
}

} // namespace

// The level's Def is read without a check, so it must be set.
PictureReceivedEvent::PictureReceivedEvent(const LevelData& level)
    : AnalyticsEventBase("PictureReceived", {{"picture", level.Def->Id}, Flag("is_completed", level.IsFinished())}) {}

PictureChangedEvent::PictureChangedEvent(const LevelData& level, const LevelData& newLevel, int rollCount,
                                         bool rollForAd)
    : AnalyticsEventBase("PictureChanged", {{"level_id", level.Def->Id},
                                            {"level_size", level.Def->SegmentsCount},
                                            {"mode_type", level.RewardContext},
                                            {"new_level_id", newLevel.Def->Id},
                                            {"new_level_size", newLevel.Def->SegmentsCount},
                                            {"new_mode_type", newLevel.RewardContext},
                                            {"roll_count", rollCount},
                                            Flag("roll_for_ad", rollForAd)}) {}

PictureChangeEnergyEvent::PictureChangeEnergyEvent(int consecutiveRollCounter, bool wasPremium)
    : AnalyticsEventBase("PictureChangeEnergy",
                         {{"change_counter", consecutiveRollCounter}, {"is_premium", wasPremium}}) {}

// The list is serialized for the base constructor; the operation info can only be added
// afterwards, once the base exists.
LootboxDropEvent::LootboxDropEvent(const std::vector<Ref<LevelData>>& levels, const AdditionalOperationInfo& info)
    : AnalyticsEventBase("LootBoxDrop", {{"pictures", SerializeLevels(levels)}}) {
    AddOperationInfo(info);
}

} // namespace TansyBrook
