// Rewards sent from outside the game in a pushed message, and the step that pays them.
#pragma once

#include <string>
#include <vector>

#include "core/queues/async_initialization_task.h"
#include "features/remote_push/remote_push_service.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameStateController;
class IWindowsService;
struct PendingRemoteReward;
class RemotePushData;
class RewardsController;
class RewardDef;

/// Reads the reward of each pushed message and keeps it for the next greeting of the main screen
/// (docs/remote_pushes.md).
class RemotePushController final : public virtual Object {
public:
    /// Where a pushed reward is kept.
    static constexpr char RewardKey[] = "Reward";

    /// Only a reward kind, with addresses of the content only; anything else throws a JsonError.
    static Ref<RewardDef> ReadReward(std::string_view json);

    void Initialize();
    void SetEnabled(bool isEnabled);
    /// Lets the service forget a message whose reward is paid, as soon as the save that holds it is on disk.
    void CompleteOnceSaved(const std::string& messageId);

    void Dispose() override;

private:
    void Setup() override;
    void OnMessageReceived(const RemotePushMessage& message);

    void CompleteSaved();
    /// Lets the service forget a paid message, and the saved state forget that it was paid.
    void LetGo(const std::string& messageId);

    Inject<RemotePushData> _data;
    Inject<IRemotePushService> _service;
    Inject<GameStateController> _gameState;
    /// Paid, and waiting for the save to reach the disk.
    std::vector<std::string> _paidMessages;
};

/// Shows each pushed reward in the gift window, in the order they came, and pays it as the gift is unwrapped (or goes
/// wrapped), held back on the counters until its icons land. Each is saved before its message is let go, so a message
/// is paid once, or comes again at the next start.
class ShowRemoteRewardsTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    /// Pays once, while the reward is the first to wait; false when it had been paid.
    bool Pay(const PendingRemoteReward& reward);

    Inject<RemotePushData> _data;
    Inject<RemotePushController> _controller;
    Inject<RewardsController> _rewards;
    Inject<IWindowsService> _windows;
    Inject<GameStateController> _gameState;
};

void InstallRemotePush(Container& container);

} // namespace TansyBrook
