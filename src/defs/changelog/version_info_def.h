#pragma once

#include "core/version.h"
#include "defs/records/reward_def.h"

namespace TansyBrook {

/// What one version of the game brought.
struct VersionInfoDef : virtual Object {
    TansyBrook::Version Version;
    /// The key of a text with one item a line.
    std::string Info;
    /// A sprite key.
    std::string Image;
    RewardList Rewards;
};

struct VersionInfoCollectionDef : virtual Object {
    std::vector<Ref<VersionInfoDef>> Versions;
};

} // namespace TansyBrook
