/*
 * Adds the commands to the menu and carries them out. The two switches go through
 * DragTouchCircleEffect::Configuration, which reads the stored value at each use, so a change
 * takes effect without rebuilding a ring. The haptics command runs as a loop of its own that
 * watches the touch count once a frame.
 */
#include "painting/effects/painting_feel_cheats.h"

#include "core/cheats/cheat_menu.h"
#include "core/logging/log.h"
#include "core/random/random_generator.h"
#include "engine/input/input.h"
#include "painting/effects/drag_touch_circle_effect.h"
#include "runtime/text/text.h"
#include "services/haptics/haptics_service.h"

namespace TansyBrook {

namespace {

constexpr int PausingTouches = 3;

// Upper and lower case count as the same.
bool Is(const std::string& name, std::string_view param) {
    return ToLower(name) == ToLower(param);
}

} // namespace

void AddPaintingFeelCheats(CheatList& list) {
    for (const char* param : {"IsTemporary", "RestartOnColorChange"})
        list.Add<PaintingCircleConfigurationCheat>(CheatSlot::PaintingCircle, std::string(param));
    list.Add<PaintingHapticsMachineGunCheat>(CheatSlot::HapticsMachineGun);
}

bool PaintingCircleConfigurationCheat::GetCurrentState() const {
    using Configuration = DragTouchCircleEffect::Configuration;
    if (Is(ParamName, "IsTemporary"))
        return Configuration::IsTemporary();
    if (Is(ParamName, "RestartOnColorChange"))
        return Configuration::RestartOnColorChange();
    return false;
}

std::string PaintingCircleConfigurationCheat::Name() const {
    // Names the value that Execute() would set, so a switch that is on reads "Switch IsTemporary
    // to False".
    return "Switch " + ParamName + " to " + (GetCurrentState() ? "False" : "True");
}

void PaintingCircleConfigurationCheat::Execute() {
    using Configuration = DragTouchCircleEffect::Configuration;
    if (Is(ParamName, "IsTemporary"))
        Configuration::SetIsTemporary(!Configuration::IsTemporary());
    else if (Is(ParamName, "RestartOnColorChange"))
        Configuration::SetRestartOnColorChange(!Configuration::RestartOnColorChange());
    // Also reached when the name matched neither switch.
    CheatMenu::Close();
}

Task<> PaintingHapticsMachineGunCheat::Run() {
    try {
        bool enabled = true;
        // Starts from the fingers already down, so those alone do not count as a new touch.
        int touches = Input::TouchCount();
        RandomGenerator random;
        while (true) {
            const int now = Input::TouchCount();
            if (now != touches) {
                // Only a rise counts: going from 2 to 3 fingers toggles, 3 to 4 toggles again, and
                // 4 to 3 does nothing.
                if (now >= PausingTouches && now > touches)
                    enabled = !enabled;
                touches = now;
            }
            if (enabled)
                _haptics->Play(random.Range(0, 99) < 50 ? HapticPresetKey::PixelPaintedWrong
                                                        : HapticPresetKey::PixelPaintedRight);
            co_await NextFrame();
        }
    } catch (const std::exception& error) {
        // Execute() drops the task, so an error is logged here or it would go unnoticed; the
        // stream then ends.
        Log::Exception(error);
    }
}

} // namespace TansyBrook
