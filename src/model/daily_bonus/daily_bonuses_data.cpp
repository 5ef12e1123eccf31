#include "model/daily_bonus/daily_bonuses_data.h"

#include <algorithm>

#include "core/time/date_time_utility.h"
#include "defs/daily_bonus/daily_bonuses_def.h"
#include "defs/game_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(DailyBonusesSave) {
    FIELD(TakenRewards);
    FIELD(LastTakeDate);
    FIELD(NextTakeDate);
}

DESCRIBE(DailyBonusesData, Context) {
    PROPERTY(TakenRewards);
    COMPUTED("AllRewardsTaken", self.AllRewardsTaken());
}

const DailyBonusesDef& DailyBonusesData::Def() const {
    return *_gameDef->DailyBonuses;
}

std::vector<Ref<DailyBonusDef>> DailyBonusesData::ActiveBonuses() const {
    std::vector<Ref<DailyBonusDef>> active;
    std::ranges::copy_if(Def().Bonuses, std::back_inserter(active), [](const Ref<DailyBonusDef>& bonus) {
        return bonus && RestrictionDefUtils::IsPasses(bonus->Restrictions);
    });
    return active;
}

bool DailyBonusesData::AllRewardsTaken() const {
    return TakenRewards >= std::ssize(ActiveBonuses());
}

DailyBonusesSave DailyBonusesData::Save() const {
    return {TakenRewards, DateTimeUtility::ToUnixTime(LastTakeUtcDate),
            NextTakeUtcDate ? DateTimeUtility::ToUnixTime(*NextTakeUtcDate) : 0};
}

void DailyBonusesData::Restore(const DailyBonusesSave& save) {
    TakenRewards = std::max(save.TakenRewards, 0);
    // The first moment of the year 1 does not fit in the record, which holds the smallest number in its place: that
    // number reads back as "never", not as a day in 1901 from which a next day would be reckoned.
    LastTakeUtcDate =
        save.LastTakeDate == INT_MIN ? DateTime() : DateTimeUtility::ConvertUnixTimeToDateTime(save.LastTakeDate);
    NextTakeUtcDate = save.NextTakeDate < 1
                          ? std::nullopt
                          : std::optional(DateTimeUtility::ConvertUnixTimeToDateTime(save.NextTakeDate));
}

} // namespace TansyBrook
