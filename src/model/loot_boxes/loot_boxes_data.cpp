/*
 * Keeps a progress object for each defined loot box and moves that progress to and from the save.
 * Initialize has to run before Restore, because restoring only fills boxes that already exist and
 * finds them by id. A restriction at the end reads the same boxes through the service locator.
 */
#include "model/loot_boxes/loot_boxes_data.h"

#include <algorithm>

#include "core/service_locator.h"
#include "defs/game_def.h"
#include "defs/loot_boxes/loot_boxes_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LootBoxSave) {
    FIELD(Id);
    FIELD(OpenCount);
    FIELD(AdOpenCount);
    FIELD(NextOpenTime);
}

DESCRIBE(LootBoxesSave) {
    FIELD(LootBoxes);
}

DESCRIBE(LootBoxData, Context) {
    PROPERTY(Cost);
    PROPERTY(AdsLimit);
    PROPERTY(NextOpenTimeProperty);
    PROPERTY(AdOpenCountProperty);
}

DESCRIBE(LootBoxesData, Context) {}

int LootBoxData::Cost() const {
    return Def->Cost;
}

int LootBoxData::AdsLimit() const {
    return Def->AdsLimit;
}

void LootBoxData::RestartTimer(int now) {
    // The timer is in minutes and the clock in seconds: a timer of 5 restarted at 1000 gives 1300.
    SetNextOpenTime(now + Def->Timer.Get() * 60);
}

LootBoxSave LootBoxData::Save() const {
    // The values are matched by position, so their order must follow the fields of LootBoxSave.
    return {Def->Id, OpenCount, AdOpenCount(), NextOpenTime()};
}

void LootBoxData::Restore(const LootBoxSave& save) {
    // The saved id isn't read here, as the caller has already chosen the box by it; this is what
    // lets Reset pass an empty save to zero all three values.
    OpenCount = save.OpenCount;
    SetAdOpenCount(save.AdOpenCount);
    SetNextOpenTime(save.NextOpenTime);
}

void LootBoxesData::Initialize() {
    // Calling this again discards the progress of the old boxes and builds new ones, so a restore
    // must follow if that progress is to be kept.
    LootBoxes.clear();
    for (const Ref<LootBoxDef>& def : _gameDef->LootBoxes->LootBoxes)
        LootBoxes.push_back(New<LootBoxData>(def));
}

Ref<LootBoxData> LootBoxesData::Find(std::string_view lootBoxId) const {
    const auto found = std::ranges::find_if(LootBoxes, [&](const auto& box) { return box->Def->Id == lootBoxId; });
    return found == LootBoxes.end() ? nullptr : *found;
}

LootBoxesSave LootBoxesData::Save() const {
    LootBoxesSave save;
    for (const Ref<LootBoxData>& box : LootBoxes)
        save.LootBoxes.push_back(box->Save());
    return save;
}

void LootBoxesData::Restore(const LootBoxesSave& save) {
    for (const LootBoxSave& entry : save.LootBoxes) {
        // A defined box without an entry keeps its current state, and if an id is repeated the
        // last entry wins.
        if (const Ref<LootBoxData> box = Find(entry.Id))
            box->Restore(entry);
    }
}

/// Also passes for a box that does not exist.
struct LootBoxOpenCountExactRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<LootBoxData> box = ServiceLocatorHack::Resolve<LootBoxesData>()->Find(LootBoxId);
        // The count must match exactly: with Count 2 a box opened twice passes, and a third
        // opening makes it fail.
        return !box || box->OpenCount == Count;
    }

    std::string LootBoxId;
    int Count = 0;
};
DESCRIBE(LootBoxOpenCountExactRestrictionDef, RestrictionDef) {
    FIELD(LootBoxId);
    FIELD(Count);
}

} // namespace TansyBrook
