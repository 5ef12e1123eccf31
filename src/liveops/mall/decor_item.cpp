/*
 * Backs one decor card: Setup copies the price and icon from the item's definition and works out
 * the lock and the unlock day. Two things can lock the card: the item's own restrictions, tested
 * once, and the state of its slot, read anew by each ShouldLock call.
 */
#include "liveops/mall/decor_item.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "defs/game_def.h"
#include "defs/quests/quests_def.h"
#include "defs/rooms/slots_def.h"
#include "model/quests/quest_restrictions.h"
#include "model/rooms/slots_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(DecorItem, Context) {
    PROPERTY(ItemDef);
    PROPERTY(Slot);
    PROPERTY(Icon);
    PROPERTY(Cost);
    PROPERTY(IsLocked);
    PROPERTY(IsNew);
    PROPERTY(UnlockDay);
    COMMAND(OnClick);
}

DecorItem::DecorItem(Ref<SlotItemDef> itemDef, Ref<SlotData> slot, bool isNew)
    : ItemDef(std::move(itemDef)), _slot(std::move(slot)), _isNewFlag(isNew) {}

void DecorItem::Setup() {
    Icon->SetValue(ItemDef->Icon);
    _cost = ItemDef->Cost ? static_cast<int>(ItemDef->Cost->Amount) : 0;
    // Set before ShouldLock, which reads it. The lock in turn comes before IsNew, as a locked card
    // is not marked new.
    _isUnavailable = !RestrictionDefUtils::IsPasses(ItemDef->AvailabilityRestriction);
    IsLocked->SetValue(ShouldLock());
    IsNew->SetValue(_isNewFlag && !IsLocked->GetValue());
    _unlockDay = FindUnlockDay();
}

bool DecorItem::ShouldLock() const {
    // A slot still waiting for its prerequisites takes no item, and its selector would charge for one it cannot show.
    return _isUnavailable || _slot->State() == SlotState::Locked;
}

void DecorItem::UpdateLock() {
    // Only an opened slot can get past this check: a card whose item was unavailable in Setup
    // keeps that flag and stays locked.
    if (!IsLocked->GetValue() || ShouldLock())
        return;
    IsLocked->SetValue(false);
    IsNew->SetValue(_isNewFlag);
}

int DecorItem::FindUnlockDay() const {
    const RestrictionList& restrictions = ItemDef->AvailabilityRestriction;
    int day = 0;
    const auto count = std::ranges::find_if(restrictions, [](const Ref<RestrictionDef>& restriction) {
        return restriction.Is<CompletedDaysCountIsGreaterOrEqualRestrictionDef>();
    });
    // The item opens on the day after the counted ones: a Count of 4 gives day 5.
    if (count != restrictions.end())
        day = count->As<CompletedDaysCountIsGreaterOrEqualRestrictionDef>()->Count + 1;
    const auto completed = std::ranges::find_if(restrictions, [](const Ref<RestrictionDef>& restriction) {
        return restriction.Is<DayCompletedRestrictionDef>();
    });
    if (completed == restrictions.end())
        return day;
    // A day restriction says more than a count of days, so it wins.
    const std::string& dayId = completed->As<DayCompletedRestrictionDef>()->DayId;
    int index = 0;
    // An unknown day id gives -1 even when a count restriction was found above.
    if (!_gameDef->Quests->TryGetDayIndex(dayId, index)) {
        Log::Error(fmt::format("Failed to find the day with id '{}'.", dayId));
        return -1;
    }
    return index + 1;
}

const std::string& DecorItem::Location() const {
    return _slot->Def->Location;
}

bool DecorItem::IsAcquired() const {
    return _slot->IsAcquired(ItemDef->Id);
}

void DecorItem::Dispose() {
    Clicked.Clear();
}

} // namespace TansyBrook
