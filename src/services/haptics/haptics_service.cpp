/*
 * Plays vibration presets by key, subject to an on/off switch, the preset's own Active flag and a
 * minimum gap before low-priority ones. Play makes these checks in that order and then hands the
 * preset to PlayPreset, which either drives the device or only counts and logs.
 */
#include "services/haptics/haptics_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "runtime/objects/console.h"
#include "runtime/tasks/time.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"
#include "services/settings/settings_file.h"

namespace TansyBrook {

DESCRIBE_ENUM(HapticPriority, Low, Normal);

DESCRIBE(HapticPreset) {
    FIELD(Key);
    FIELD(Priority);
    FIELD(Active);
    FIELD(UseCustom);
    FIELD(Template);
    FIELD(Intensity);
    FIELD(Sharpness);
}

DESCRIBE(HapticsSettings) {
    FIELD(ImpactFrequencyLimit);
    FIELD(Presets);
}

// Only Presets is moved out of the settings, so the limit can still be read in the body.
HapticsServiceBase::HapticsServiceBase(HapticsSettings settings, bool logInfo)
    : LogInfo(logInfo), _presets(std::move(settings.Presets)) {
    SetImpactFrequencyLimit(settings.ImpactFrequencyLimit);
}

void HapticsServiceBase::SetImpactFrequencyLimit(int impactsPerSecond) {
    // Turns a rate into the gap between impacts in milliseconds: 20 a second gives 50.
    _delayMilliseconds = CheckedDivide(1000, impactsPerSecond);
}

void HapticsServiceBase::Play(std::string_view presetKey) {
    if (!_isEnabled)
        return;
    const auto preset = std::ranges::find(_presets, presetKey, &HapticPreset::Key);
    if (preset == _presets.end()) {
        Log::Error(_presets.empty() ? "[Haptics] No haptic presets available."
                                    : fmt::format("[Haptics] Haptic preset '{}' are not available.", presetKey),
                   LogMessageImportance::Low);
        return;
    }
    if (!preset->Active)
        return;

    const double now = Time::SinceStartup();
    // A gap equal to the delay is still too short: at a limit of 20, a low impact 50 ms after the
    // last one is skipped and one after 51 ms plays. The first impact has no earlier one to be
    // measured against.
    if (preset->Priority == HapticPriority::Low && _lastImpactTime &&
        FloorToInt((now - *_lastImpactTime) * 1000) <= _delayMilliseconds) {
        if (LogInfo)
            Log::Trace(fmt::format("[Haptics] Low-priority haptic skipped: '{}'", presetKey));
        return;
    }
    // Normal impacts set this time too and so hold back the next low one. Skipped impacts must not
    // set it, or a steady stream of low ones closer than the delay would silence itself.
    _lastImpactTime = now;
    PlayPreset(*preset);
}

void BasicHapticsService::PlayPreset(const HapticPreset& preset) {
    if (preset.UseCustom)
        HapticsDevice::PlayEmphasis(preset.Intensity, preset.Sharpness);
    else
        HapticsDevice::PlayPattern(preset.Template);
}

void MockHapticsService::Tick() {
    // The exchange resets the count as it reads it. This happens even when logging is off, because
    // the message is built before LogInfoString tests the flag.
    if (_impactsThisFrame > 0)
        LogInfoString(Format("Impacts last frame: {0}", std::exchange(_impactsThisFrame, 0)));
}

void MockHapticsService::PlayPreset(const HapticPreset& preset) {
    ++_impactsThisFrame;
    LogInfoString(Format("'{0}' preset impact requested. (Enabled: {1})", preset.Key, IsEnabled()));
}

void MockHapticsService::LogInfoString(const std::string& message) const {
    if (LogInfo)
        Log::Trace("<b>[Haptic Service (Mock)]</b> " + message);
}

void InstallHaptics(Container& container) {
    container.BindFactory<IHapticsService>([](Container& owner) {
        return owner.Create<BasicHapticsService>(ReadSettingsFile<HapticsSettings>("Haptics"));
    });
}

} // namespace TansyBrook
