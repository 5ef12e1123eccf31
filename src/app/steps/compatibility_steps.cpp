/*
 * Compares the running version with two limits from the game definitions, and holds the start at a
 * window if it is too old or the device is unsupported. Both version steps share one helper,
 * differing in the limit and in whether the window may be closed.
 */
#include "app/steps/compatibility_steps.h"

#include "camera/effects/ios_mps_checker.h"
#include "core/logging/log.h"
#include "core/utils/app_build_info.h"
#include "core/version.h"
#include "defs/game_def.h"
#include "defs/records/common_def.h"
#include "notices/simple_notices.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

Task<> AskToUpdateBelow(const StringDef& wanted, IWindowsService& windows, bool canBeClosed) {
    // Stays false if a version cannot be read, so a faulty limit does not lock players out. The
    // comparison is strict: a version equal to the limit passes.
    bool isOlder = false;
    Log::Guard([&] { isOlder = Version(ApplicationVersion()) < Version(wanted.Get()); });
    return isOlder ? windows.GetScreen<ForceUpdateWindow>(canBeClosed)->CreateActivateAndWaitWhileVisible() : Task<>();
}

} // namespace

Task<> CheckNewVersionTask::RunAsync(Any, ProgressCallback) {
    return AskToUpdateBelow(_gameDef->Common->SoftUpdateVersion, *_windows, true);
}

Task<> CheckCompatibilityTask::RunAsync(Any, ProgressCallback) {
    return AskToUpdateBelow(_gameDef->Common->CompatibleVersion, *_windows, _isDev);
}

Task<> CheckDeviceCompatibilityTask::RunAsync(Any, ProgressCallback) {
    if (IosMPSChecker::IsMPSSupported())
        return {};
    New<UnsupportedDeviceWindow>()->Activate();
    // Nobody keeps this source to set its result, so the returned task stays pending.
    return TaskSource<>().GetTask();
}

} // namespace TansyBrook
