/*
 * Compares the version stored at the last launch with that of the running app and, after an
 * update, shows what is new and pays for the entries in between. RunAsync decides whether there is
 * anything to do, ShowEntriesBetween gathers entries and rewards, and DisplayChangelog runs the
 * windows in turn and applies the rewards. They depend on the player's LastLaunchVersion, the
 * lower bound of the range, which MarkSeen moves forward once the range has been read.
 */
#include "features/changelog/changelog_task.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "core/utils/app_build_info.h"
#include "defs/changelog/version_info_def.h"
#include "defs/game_def.h"
#include "features/changelog/changelog_windows.h"
#include "launch/launch_screen.h"
#include "model/player/player_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "persistence/game_state_controller.h"
#include "rewards/reward_window.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

using Self = UpdateStatePlayedVersionAndTryDisplayVersionInfo;

} // namespace

Task<> Self::RunAsync(Any, ProgressCallback) {
    try {
        const Version app(ApplicationVersion());
        Version& last = _playerData->LastLaunchVersion;
        // Writes through the reference into the player's data. With no earlier version known at
        // all, the app's own is taken, which compares as equal and shows nothing.
        if (!last.Exists())
            last = _playerData->FirstLaunchVersion.Exists() ? _playerData->FirstLaunchVersion : app;
        const int order = last.CompareTo(app);
        Log::Trace(fmt::format("<b>[Changelog]</b> Version check: {} (last launch) {} {} (app)", last.ToString(),
                               order < 0   ? "<"
                               : order > 0 ? ">"
                                           : "==",
                               app.ToString()));
        if (order < 0) {
            // Runs however the block is left, after an exception or an empty range too, so the
            // next start does not go through the same entries again.
            const Finally always([this] { MarkSeen(); });
            co_await ShowEntriesBetween(last, app);
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Both versions are taken by value: the caller's `last` refers to the stored field, which MarkSeen
// overwrites while this coroutine is still running.
Task<> Self::ShowEntriesBetween(Version last, Version app) {
    std::vector<Ref<VersionInfoDef>> unseen = _gameDef->VersionInfoCollection->Versions;
    // Keeps what is above `last` and up to `app` inclusive: from 1.2 to 1.4, entries 1.3 and 1.4
    // stay while 1.2 and 1.5 go.
    std::erase_if(unseen, [&](const auto& entry) { return entry->Version <= last || entry->Version > app; });
    if (unseen.empty())
        co_return;
    // Newest first, as the front entry is the one shown while the rewards of all are added up.
    std::ranges::stable_sort(unseen, [](const auto& a, const auto& b) { return a->Version > b->Version; });
    RewardList rewards;
    for (const Ref<VersionInfoDef>& entry : unseen)
        std::ranges::move(RewardDefUtils::Due(entry->Rewards), std::back_inserter(rewards));

    const Ref<LaunchScreen> launchScreen = _windowManager->GetWindow<LaunchScreen>();
    launchScreen->SetUIVisible(false);
    const Finally showControls([&] { launchScreen->SetUIVisible(true); });
    co_await DisplayChangelog(unseen.front(), RewardDefUtils::Group(rewards));
}

Task<> Self::DisplayChangelog(Ref<VersionInfoDef> versionInfo, RewardList rewards) {
    co_await _windows->GetScreen<NewVersionLetterWindow>()->CreateActivateAndWaitWhileActive();
    co_await _windows->GetScreen<VersionChangelogWindow>(versionInfo, !rewards.empty())
        ->CreateActivateAndWaitWhileVisible();
    // With nothing to pay, recording the version is left to the guard in RunAsync.
    if (rewards.empty())
        co_return;
    _rewardsController->Apply(rewards,
                              {EnumName(ResourceChangeReason::ApplyingPatch), versionInfo->Version.ToString()});
    // Stored together with the rewards, or leaving before the gift is unwrapped could pay them again.
    MarkSeen();
    co_await _windows->GetScreen<RewardWindow>("MediumGift", rewards)->CreateActivateAndWaitWhileVisible();
}

void Self::MarkSeen() {
    const Version app(ApplicationVersion());
    // Saves only when the version moves forward, so the guard's call after a paid changelog does
    // nothing, and an older app does not lower the stored version.
    if (_playerData->LastLaunchVersion < app) {
        _playerData->LastLaunchVersion = app;
        _gameState->Save(false);
    }
}

} // namespace TansyBrook
