/*
 * Describes the changelog's records field by field and picks the rewards of an entry whose
 * restrictions pass.
 */
#include "features/changelog/version_info_def.h"

#include "runtime/describe.h"

namespace TansyBrook {

DESCRIBE(VersionInfoDef) {
    FIELD(Version);
    FIELD(Info);
    FIELD(Image);
    FIELD(Rewards);
}

DESCRIBE(VersionInfoCollectionDef) {
    FIELD(Versions);
}

RewardList VersionInfoDef::DueRewards() const {
    RewardList due = Rewards;
    // Filters a copy, so the definition keeps its full list for later calls.
    std::erase_if(due,
                  [](const Ref<RewardDef>& reward) { return !RestrictionDefUtils::IsPasses(reward->Restrictions); });
    return due;
}

} // namespace TansyBrook
