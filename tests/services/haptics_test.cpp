/*
 * Plays haptic presets and counts the lines they leave in a file, one for each impact.
 */
#include "runtime/data/files.h"
#include "services/haptics/haptics_service.h"
#include "support/services_test.h"

namespace TansyBrook {

namespace {

using HapticsTest = ServicesTest;

TEST_F(HapticsTest, EveryKeyHasAPresetAndOnlyLowOnesAreLimited) {
    Options.Config.Set("Haptics", true);
    Restart();
    // A missing file counts as no impacts.
    const auto impacts = [&] {
        return std::ranges::count(TryReadFile(Options.DataFolder / "haptics.jsonl").value_or(""), '\n');
    };
    const auto haptics = Resolve<IHapticsService>();
    haptics->Play(HapticPresetKey::LevelCompleted);
    EXPECT_EQ(impacts(), 0);

    haptics->SetEnabled(true);
    for (const auto key :
         {HapticPresetKey::PixelPaintedRight, HapticPresetKey::PixelPaintedRight, HapticPresetKey::LevelCompleted})
        haptics->Play(key);
    // The second painted pixel comes too soon and is dropped; the completed level is not limited.
    EXPECT_EQ(impacts(), 2);

    for (const std::string_view key : HapticPresetKey::EnumerateAllPresetKeys()) {
        // Waits out the limit, so that each key adds a line.
        RunSeconds(0.1);
        haptics->Play(key);
    }
    EXPECT_EQ(impacts(), 2 + std::ssize(HapticPresetKey::EnumerateAllPresetKeys()));
}

} // namespace

} // namespace TansyBrook
