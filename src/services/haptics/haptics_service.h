/*
 * Defines the preset keys, the settings data and the service that plays vibrations. Calls enter
 * through the base class, whose final Play settles whether an impact may go out and then calls the
 * subclass's PlayPreset. The switch, the gap and the time of the last impact live in the base, so
 * the device and mock services follow the same rules.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types/container.h"
#include "standins/haptics/haptics_device.h"

namespace TansyBrook {

/// The keys of Settings/Haptics.json.
namespace HapticPresetKey {

constexpr std::string_view BrushEnabled = "brush_enabled";
constexpr std::string_view ColorCompleted = "color_completed";
constexpr std::string_view ColorChanged = "color_changed";
constexpr std::string_view PixelPaintedRight = "pixel_painted_right";
constexpr std::string_view PixelPaintedWrong = "pixel_painted_wrong";
constexpr std::string_view DragPaintingStarted = "drag_painting_started";
constexpr std::string_view LevelCompleted = "level_completed";
constexpr std::string_view ChestDrop = "chest_drop";
constexpr std::string_view BombExplosion = "bomb_explosion";
constexpr std::string_view PaintingLose = "painting_lose";
constexpr std::string_view PaintingFault1 = "painting_fault_1";
constexpr std::string_view PaintingFault2 = "painting_fault_2";
constexpr std::string_view PaintingFault3 = "painting_fault_3";
constexpr std::string_view PixelPaintedBrush = "pixel_painted_brush";

// A key added above must be added here as well, since the cheat menu offers only the keys in this
// array.
constexpr auto EnumerateAllPresetKeys() {
    return std::array{BrushEnabled,        ColorCompleted, ColorChanged,   PixelPaintedRight, PixelPaintedWrong,
                      DragPaintingStarted, LevelCompleted, ChestDrop,      BombExplosion,     PaintingLose,
                      PaintingFault1,      PaintingFault2, PaintingFault3, PixelPaintedBrush};
}

} // namespace HapticPresetKey

/// A low one obeys the frequency limit.
enum class HapticPriority { Low, Normal };

struct HapticPreset {
    // Compared exactly, letter case included. If two presets share a key, the first in the list is
    // played.
    std::string Key;
    HapticPriority Priority = HapticPriority::Low;
    // An inactive preset is skipped without a log entry, whereas an unknown key is logged as an
    // error.
    bool Active = true;
    /// Plays Intensity and Sharpness instead of Template.
    bool UseCustom = false;
    HapticPattern Template = HapticPattern::Selection;
    float Intensity = 0;
    float Sharpness = 0;
};

struct HapticsSettings {
    /// Impacts a second.
    int ImpactFrequencyLimit = 20;
    std::vector<HapticPreset> Presets;
};

/// Plays short vibrations by key. It is silent until it is enabled.
class IHapticsService : public virtual Object {
public:
    virtual void SetEnabled(bool enabled) = 0;
    // Takes effect at the next Play. The time of the last impact is kept, so the new gap is
    // measured from that impact.
    virtual void SetImpactFrequencyLimit(int impactsPerSecond) = 0;
    // While the service is disabled the key is not even looked up, so an unknown one goes
    // unreported.
    virtual void Play(std::string_view presetKey) = 0;
};

/// Decides whether a preset plays; a subclass says how.
class HapticsServiceBase : public IHapticsService {
public:
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled) final { _isEnabled = enabled; }
    void SetImpactFrequencyLimit(int impactsPerSecond) final;
    void Play(std::string_view presetKey) final;

protected:
    HapticsServiceBase(HapticsSettings settings, bool logInfo);
    // Called only once all of Play's checks have passed, so an override need not repeat them.
    virtual void PlayPreset(const HapticPreset& preset) = 0;

    // Governs trace lines only; errors about unknown keys are logged either way.
    const bool LogInfo;

private:
    std::vector<HapticPreset> _presets;
    bool _isEnabled = false;
    int _delayMilliseconds = 0;
    // In seconds since start-up, and empty until an impact first plays. Presets of both priorities
    // share it.
    std::optional<double> _lastImpactTime;
};

/// Plays on the device.
class BasicHapticsService final : public HapticsServiceBase {
public:
    explicit BasicHapticsService(HapticsSettings settings) : HapticsServiceBase(std::move(settings), false) {}

private:
    void PlayPreset(const HapticPreset& preset) override;
};

/// Only counts and logs.
class MockHapticsService final : public HapticsServiceBase, public ITickable {
public:
    MockHapticsService(HapticsSettings settings, bool logInfo) : HapticsServiceBase(std::move(settings), logInfo) {}
    // Must be called once a frame, or the count it logs as "last frame" covers some other span.
    void Tick() override;

private:
    void PlayPreset(const HapticPreset& preset) override;
    void LogInfoString(const std::string& message) const;

    // Raised by PlayPreset and set back to zero by Tick.
    int _impactsThisFrame = 0;
};

void InstallHaptics(Container& container);

} // namespace TansyBrook
