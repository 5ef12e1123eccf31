#pragma once

#include <string>
#include <vector>

#include "defs/records/reward_def.h"

namespace TansyBrook {

struct RemotePushSave {
    /// Whether the player's remote pushes are switched on.
    bool IsEnabled = false;
};

/// A reward that came in a push and waits to be shown, with the id of its message, which is let go once it is paid.
struct PendingRemoteReward {
    Ref<RewardDef> Reward;
    std::string MessageId;
};

/// The remote pushes: whether they are on, and the rewards received that the next greeting of the main screen pays.
/// Only the switch is saved; a push service that keeps its messages hands the unpaid ones over again at the next start.
class RemotePushData final : public virtual Object {
public:
    RemotePushSave Save() const { return {IsEnabled}; }
    void Restore(const RemotePushSave& save) { IsEnabled = save.IsEnabled; }

    bool IsEnabled = false;
    /// In the order they came.
    std::vector<PendingRemoteReward> Rewards;
};

} // namespace TansyBrook
