#pragma once

#include "drive/pointer.h"
#include "engine/host/screen.h"
#include "support/game_test.h"

namespace Engine {

/// A test on a screen of 1080 x 1920, where a canvas unit is one pixel.
class UiTest : public GameTest {
protected:
    UiTest() { Screen::SetSize({1080, 1920}); }

    /// Builds a template in the middle of a new canvas.
    static Ref<SceneObject> Show(std::string_view json) { return Instantiate(json, Instantiate(R"({"Canvas": {}})")); }
};

} // namespace Engine
