#pragma once

namespace TansyBrook {

/// The ready-made vibration patterns.
enum class HapticPattern {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// Stands in for a phone's vibration motor. There is none unless the setting `Haptics` is on; then each impact is a
/// line of haptics.jsonl in the data folder.
namespace HapticsDevice {

bool IsSupported();
void PlayPattern(HapticPattern pattern);
void PlayEmphasis(float amplitude, float frequency);

} // namespace HapticsDevice

} // namespace TansyBrook
