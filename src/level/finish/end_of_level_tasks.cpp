/*
 * Runs the steps between the end of a game and the meta game, each given the same EndGameResult.
 * EndOfLevelTask::RunAsync logs an exception from Execute and completes normally, so the steps
 * that follow are still reached. Rewards are split by tag between the complete screen and a later
 * window.
 */
#include "level/finish/end_of_level_tasks.h"

#include "core/logging/log.h"
#include "level/complete/game_complete_screen.h"
#include "level/core_gameplay_loader.h"
#include "level/lobby_controller.h"
#include "model/heroes/mascot_interface.h"
#include "model/rewards/reward_def_utils.h"
#include "painting/gameplay/finish_game_command.h"
#include "painting/screen/pixel_screen.h"
#include "rewards/reward_window.h"
#include "ui/elements/element.h"
#include "ui/elements/element_groups.h"
#include "ui/elements/lockable.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

/// Long enough for the curtain to have closed.
constexpr double CompleteScreenLingerSeconds = 1;

RewardList RewardsTagged(const EndGameResult& result, std::string_view tag) {
    RewardList rewards = result.Rewards;
    std::erase_if(rewards, [tag](const Ref<RewardDef>& reward) { return !RewardDefUtils::HasTag(reward, tag); });
    return rewards;
}

// Null when args holds no EndGameResult; ShowGameRewardsTask takes that as no rewards.
Ref<EndGameResult> ResultIn(const Any& args) {
    return args.As<Ref<EndGameResult>>().value_or(nullptr);
}

void SetLocked(const Ref<IElement>& element, bool locked) {
    // Elements that are not ILockable are passed over.
    if (const auto lockable = element.As<ILockable>())
        lockable->SetLocked(locked);
}

struct DrawingScreenLock final : ElementGroup {
    DrawingScreenLock() : ElementGroup("^DrawingScreen/.*$") {}
    void OnAdd(const Ref<IElement>& element) override { SetLocked(element, true); }
    void OnRemove(const Ref<IElement>& element) override { SetLocked(element, false); }
};

// Holds a strong reference, so the window lives through the delay.
Task<> DestroyLater(Ref<Window> window) {
    co_await Delay(CompleteScreenLingerSeconds);
    window->Destroy();
}

} // namespace

Task<> EndOfLevelTask::RunAsync(Any args, ProgressCallback) {
    try {
        co_await Execute(args);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> ClosePixelScreenTask::Execute(Any) {
    if (const auto screen = _windowManager->GetWindow<PixelScreen>())
        screen->SetActive(false);
    return {};
}

Task<> SwitchDrawingScreenActivityTask::Execute(Any) {
    // The first run activates the group and the second destroys it by the same id, so both must be
    // made on one instance.
    if (_isLocked)
        GroupStorage::DestroyGroup(_groupId);
    else
        GroupStorage::ActivateGroup(_groupId, New<DrawingScreenLock>());
    _isLocked = !_isLocked;
    return {};
}

Task<> ShowGameCompleteScreenTask::Execute(Any args) {
    const Ref<EndGameResult> result = ResultIn(args);
    const auto screen =
        _windows->GetScreen<GameCompleteScreen>(_command, RewardsTagged(*result, "Core"), result->BaseGoldAmount);
    // When the unloading is quick, the curtain would otherwise lift on this screen.
    _loader->GameUnloadedEvent.Subscribe(screen, [window = Weak(screen)] { return window->DestroyAsync(); });
    // Runs on leaving this method, also by an exception, and is not awaited: the next step can
    // close the curtain while the screen still stands.
    const Finally evenAfterFailure([&] { DestroyLater(screen); });
    co_await screen->ShowAll();
    // Keeps the game from being unloaded until the command's finish task has ended.
    co_await _finishTask;
}

Task<> UnloadGameTask::Execute(Any) {
    _mascot->Hide();
    return _lobby->UnloadGame();
}

Task<> ShowGameRewardsTask::RunAsync(Any args, ProgressCallback) {
    const Ref<EndGameResult> result = ResultIn(args);
    const RewardList rewards = result ? RewardsTagged(*result, "Meta") : RewardList();
    // With nothing to present, no window is made.
    if (rewards.empty())
        co_return;
    const auto window = _windows->GetScreen<RewardWindow>("Unknown", rewards);
    co_await window->CreateActivateAndWaitWhileActive();
}

} // namespace TansyBrook
