/*
 * Describes the settings and their save record to the runtime, and restores the three saved
 * choices.
 */
#include "model/player/settings_data.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SettingsSave) {
    FIELD(IsMusicEnabled);
    FIELD(IsSfxEnabled);
    FIELD(IsHapticsEnabled);
}

DESCRIBE(SettingsData, Context) {
    PROPERTY(IsMusicEnabledProperty);
    PROPERTY(IsSfxEnabledProperty);
    PROPERTY(IsHapticsEnabledProperty);
    PROPERTY(IsHapticsAvailableProperty);
}

// Goes through the setters, so the existing property objects stay and only their values change.
void SettingsData::Restore(const SettingsSave& save) {
    SetIsMusicEnabled(save.IsMusicEnabled);
    SetIsSfxEnabled(save.IsSfxEnabled);
    SetIsHapticsEnabled(save.IsHapticsEnabled);
}

} // namespace TansyBrook
