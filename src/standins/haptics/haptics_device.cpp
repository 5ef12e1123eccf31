/*
 * Writes haptic impacts as JSON lines to a file in the data folder. Both Play methods build an
 * object with their own members and pass it to Record, which adds the time and appends it, or
 * drops it when haptics are off.
 */
#include "standins/haptics/haptics_device.h"

#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/objects/console.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/math.h"

namespace TansyBrook {

namespace {

void Record(Json impact) {
    if (!HapticsDevice::IsSupported())
        return;
    impact.Set("Time", Time::UnscaledNow());
    Console::Guard([&] { AppendToFile(Game::Current().DataFolder() / "haptics.jsonl", impact.Dump() + "\n"); });
}

} // namespace

DESCRIBE_ENUM(HapticPattern, None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
              RigidImpact, SoftImpact);

bool HapticsDevice::IsSupported() {
    // Off unless configured, and looked up again for each impact.
    return Game::Current().Config("Haptics", false).AsBool();
}

void HapticsDevice::PlayPattern(HapticPattern pattern) {
    Json impact = Json::Object();
    // The name keeps recorded lines readable even if the enum's order changes.
    impact.Set("Pattern", EnumName(pattern));
    Record(std::move(impact));
}

void HapticsDevice::PlayEmphasis(float amplitude, float frequency) {
    Json impact = Json::Object();
    impact.Set("Amplitude", amplitude);
    impact.Set("Frequency", frequency);
    Record(std::move(impact));
}

} // namespace TansyBrook
