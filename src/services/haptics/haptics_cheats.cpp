/*
 * Fills the cheat menu with haptics commands and runs them against the haptics service. That
 * service is optional, and without it the commands do nothing.
 */
#include "services/haptics/haptics_cheats.h"

#include "runtime/text/format.h"
#include "services/haptics/haptics_service.h"

namespace TansyBrook {

void AddHapticsCheats(CheatList& list) {
    for (const std::string_view key : HapticPresetKey::EnumerateAllPresetKeys())
        list.Add<InvokeHapticsCheat>(CheatSlot::Haptics, std::string(key));
    // None may be zero, as the service divides 1000 by the limit to get the gap in milliseconds:
    // 10 becomes 100.
    for (const int limit : {1, 3, 4, 5, 7, 10, 20, 30, 60})
        list.Add<SetHapticsImpactFrequencyLimitCheat>(CheatSlot::HapticsFrequency, limit);
}

void InvokeHapticsCheat::Execute() {
    if (_haptics)
        _haptics->Play(PresetKey);
}

std::string SetHapticsImpactFrequencyLimitCheat::Name() const {
    return Format("SetHapticsImpactFrequency: {0}", ImpactsPerSecond);
}

void SetHapticsImpactFrequencyLimitCheat::Execute() {
    if (_haptics)
        _haptics->SetImpactFrequencyLimit(ImpactsPerSecond);
}

} // namespace TansyBrook
