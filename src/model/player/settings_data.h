/*
 * Holds the player's sound, music and haptics choices as properties, each with an accessor pair
 * over it. Save and Restore carry the three choices, while haptics availability is read from the
 * device instead.
 */
#pragma once

#include "binding/context.h"
#include "binding/property.h"
#include "standins/haptics/haptics_device.h"

namespace TansyBrook {

// These defaults differ from those of SettingsData, where sound and music start switched on.
struct SettingsSave {
    bool IsMusicEnabled = false;
    bool IsSfxEnabled = false;
    bool IsHapticsEnabled = false;
};

/// The player's choice of sound and haptics.
class SettingsData : public Context {
public:
    bool IsMusicEnabled() const { return IsMusicEnabledProperty->GetValue(); }
    void SetIsMusicEnabled(bool enabled) { IsMusicEnabledProperty->SetValue(enabled); }
    bool IsSfxEnabled() const { return IsSfxEnabledProperty->GetValue(); }
    void SetIsSfxEnabled(bool enabled) { IsSfxEnabledProperty->SetValue(enabled); }
    bool IsHapticsEnabled() const { return IsHapticsEnabledProperty->GetValue(); }
    void SetIsHapticsEnabled(bool enabled) { IsHapticsEnabledProperty->SetValue(enabled); }
    /// Whether the device can vibrate; not saved.
    bool IsHapticsAvailable() const { return IsHapticsAvailableProperty->GetValue(); }
    void SetIsHapticsAvailable(bool available) { IsHapticsAvailableProperty->SetValue(available); }

    // Filled by position: music, effects, haptics, as SettingsSave declares them.
    SettingsSave Save() const { return {IsMusicEnabled(), IsSfxEnabled(), IsHapticsEnabled()}; }
    void Restore(const SettingsSave& save);

    // The reference is const, so this property object stays for the life of the settings; only its
    // value changes.
    const Ref<Property<bool>> IsMusicEnabledProperty = New<Property<bool>>(true);
    const Ref<Property<bool>> IsSfxEnabledProperty = New<Property<bool>>(true);
    const Ref<Property<bool>> IsHapticsEnabledProperty = New<Property<bool>>();
    // The device is asked once, at construction; later changes come through the setter.
    const Ref<Property<bool>> IsHapticsAvailableProperty = New<Property<bool>>(HapticsDevice::IsSupported());
};

} // namespace TansyBrook
