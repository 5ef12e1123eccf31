/*
 * Adds the testers' failure and memory commands to the cheat list and carries them out. The forced
 * failures share one Execute, which ends in the subclass's Force, and that picks the detector's
 * crash or its hang.
 */
#include "services/stability/stability_cheats.h"

#include <fmt/format.h>

#include "core/cheats/cheat_menu.h"
#include "core/logging/log.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_bundles.h"
#include "services/stability/crash_anr_detector.h"
#include "services/toasts/native_toasts.h"

namespace TansyBrook {

void AddStabilityCheats(CheatList& list) {
    list.Add<ClearCacheCheat>(CheatSlot::ClearCache);
    list.Add<UnloadUnusedResourcesCheat>(CheatSlot::UnloadAndIdfa);
    // Each delay becomes an entry of its own in the same slot.
    for (const int delay : {0, 1, 3})
        list.Add<ForceANRCheat>(CheatSlot::ForceHang, delay);
    for (const int delay : {0, 3, 5})
        list.Add<ForceCrashCheat>(CheatSlot::ForceCrash, delay);
}

// A crash with a delay of 3 reads "Force crash in 3 seconds".
std::string ForcedFailureCheat::Name() const {
    return fmt::format("Force {} in {} seconds", _what, _delaySeconds);
}

void ForcedFailureCheat::Execute() {
    // An exception from any step is logged and goes no further. If the toast throws, Force is not
    // reached and no failure is scheduled.
    try {
        CheatMenu::Close();
        _toasts->ShowShortToast(fmt::format("Force {} scheduled in {} seconds", _what, _delaySeconds));
        Force(*_detector, _delaySeconds);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void ForceCrashCheat::Force(ICrashANRDetector& detector, int delaySeconds) {
    detector.ForceCrash(delaySeconds);
}

void ForceANRCheat::Force(ICrashANRDetector& detector, int delaySeconds) {
    detector.ForceANR(delaySeconds);
}

void ClearCacheCheat::Execute() {
    ContentBundles::Current().ClearCache();
    CheatMenu::Close();
}

void UnloadUnusedResourcesCheat::Execute() {
    Assets::Current().UnloadUnused();
    CheatMenu::Close();
}

} // namespace TansyBrook
