#pragma once

#include <string>
#include <vector>

#include "defs/records/reward_def.h"

namespace TansyBrook {

struct RemotePushSave {
    /// Whether the player's remote pushes are switched on.
    bool IsEnabled = false;
    /// The messages paid whose files may still be in the inbox.
    std::vector<std::string> PaidMessages;
};

/// A reward that came in a push and waits to be shown, with the id of its message, which is let go once it is paid.
struct PendingRemoteReward {
    Ref<RewardDef> Reward;
    std::string MessageId;
};

/// The remote pushes: whether they are on, and the rewards received that the next greeting of the main screen pays.
/// The switch is saved, with the messages paid that the service may not have let go yet; a push service that keeps its
/// messages hands the unpaid ones over again at the next start, and a paid one is only let go then.
class RemotePushData final : public virtual Object {
public:
    RemotePushSave Save() const { return {IsEnabled, PaidMessages}; }
    void Restore(const RemotePushSave& save) {
        IsEnabled = save.IsEnabled;
        PaidMessages = save.PaidMessages;
    }

    bool IsEnabled = false;
    /// Paid in a save that is on disk, or about to be; each stays until its message is let go.
    std::vector<std::string> PaidMessages;
    /// In the order they came.
    std::vector<PendingRemoteReward> Rewards;
};

} // namespace TansyBrook
