/*
 * Remembers when and how often the player was asked to rate the game, and which answer came last.
 * HandleWindowRequested opens a new request and clears the old answer; HandleAppRated or
 * HandleSupportRequested then fills it in, each clearing the other's flag so that at most one is
 * set.
 */
#include "model/rate_us/rate_us_data.h"

#include "core/time/date_time_utility.h"
#include "core/utils/app_build_info.h"
#include "defs/game_def.h"
#include "defs/rate_us/rate_us_def.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(RateUsSave) {
    FIELD(LastRequestUnixTime);
    FIELD(RequestsCount);
    FIELD(IsRated);
    FIELD(IsSupportRequested);
    FIELD(LastRequestAppVersion);
    FIELD(LastCompletedQuest);
}

DESCRIBE(RateUsData) {}

const RateUsDef& RateUsData::Def() const {
    return *_gameDef->RateUs;
}

// Only the restriction from the definitions is tested; RequestsCount and the last answer are not
// looked at here.
bool RateUsData::CheckRateRequestNeeded() const {
    return RestrictionDefUtils::IsPasses(Def().Restriction);
}

void RateUsData::HandleWindowRequested(DateTime now, std::optional<std::string> lastCompletedQuest) {
    LastRequestTime = now;
    ++RequestsCount;
    LastRequestAppVersion = ApplicationVersion();
    LastCompletedQuest = std::move(lastCompletedQuest);
    // A prompt closed without a choice leaves both flags false, whatever the one before it got.
    IsRated = false;
    IsSupportRequested = false;
}

void RateUsData::HandleAppRated() {
    IsRated = true;
    IsSupportRequested = false;
}

void RateUsData::HandleSupportRequested() {
    IsRated = false;
    IsSupportRequested = true;
}

void RateUsData::Reset() {
    LastRequestTime = DateTime();
    RequestsCount = 0;
    IsRated = false;
    IsSupportRequested = false;
    LastRequestAppVersion.reset();
    LastCompletedQuest.reset();
}

// Filled by position, so the order has to follow RateUsSave; the two flags side by side would swap
// without a compile error.
RateUsSave RateUsData::Save() const {
    return {DateTimeUtility::ToUnixTime(LastRequestTime),
            RequestsCount,
            IsRated,
            IsSupportRequested,
            LastRequestAppVersion,
            LastCompletedQuest};
}

void RateUsData::Restore(const RateUsSave& save) {
    LastRequestTime = DateTimeUtility::ConvertUnixTimeToDateTime(save.LastRequestUnixTime);
    RequestsCount = save.RequestsCount;
    IsRated = save.IsRated;
    IsSupportRequested = save.IsSupportRequested;
    LastRequestAppVersion = save.LastRequestAppVersion;
    LastCompletedQuest = save.LastCompletedQuest;
}

// A version or quest that is not set prints as empty text.
std::string RateUsData::ToString() const {
    return Format("[RateUsData. LastRequestTime: {0}; ReqiestsCount: {1}; IsRated: {2}; IsSupportRequested: {3}; "
                  "LastRequestAppVersion: {4}; LastCompletedQuest: {5}]",
                  LastRequestTime.ToString(), RequestsCount, IsRated, IsSupportRequested,
                  LastRequestAppVersion.value_or(""), LastCompletedQuest.value_or(""));
}

} // namespace TansyBrook
