#include "painting/view/long_tap_cheats.h"

#include <cmath>

#include <fmt/format.h>

#include "core/cheats/cheat_menu.h"
#include "painting/view/pixel_image_controller.h"

namespace TansyBrook {

namespace {

constexpr float FirstDuration = 0.1f;
constexpr float DurationStep = 0.05f;
constexpr float LastDuration = 1.0f;

/// To the nearest hundredth, a tie going to the even one.
float ToHundredths(float seconds) {
    return std::nearbyint(seconds * 100) / 100;
}

} // namespace

void AddLongTapCheats(CheatList& list) {
    // The offered durations are those of a running sum, drift and all, so that the last one comes just short of a
    // whole second.
    for (float duration = FirstDuration; duration <= LastDuration; duration += DurationStep)
        list.Add<ChangeLongTapDurationCheat>(CheatSlot::LongTapDuration, duration);
}

ChangeLongTapDurationCheat::ChangeLongTapDurationCheat(float targetDuration)
    : TargetDuration(ToHundredths(targetDuration)),
      _name(fmt::format("LongTap Duration {} -> {}", PixelImageController::DefaultLongTapDuration(), TargetDuration)) {}

void ChangeLongTapDurationCheat::Execute() {
    PixelImageController::SetDefaultLongTapDuration(TargetDuration);
    CheatMenu::Close();
}

} // namespace TansyBrook
