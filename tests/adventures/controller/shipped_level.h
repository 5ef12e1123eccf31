// The shipped first level, built as the loader builds it, for the adventure that the test made current.
#pragma once

#include "adventures/controller/adventure_installer.h"
#include "engine/scene/scene_object.h"
#include "support/main_screen_test.h"

namespace TansyBrook {

class ShippedLevelTest : public MainScreenTest {
protected:
    ~ShippedLevelTest() override { Unload(); }

    void Load() {
        _root = Instantiate(R"({"include": "FoggyRavine_1"})");
        _level = RootContainer().CreateChild();
        InstallAdventureLevel(*_level, {_root});
        RunFrames(2);
    }
    void Unload() {
        if (!_level)
            return;
        TearDownAdventureLevel(*std::exchange(_level, nullptr));
        std::exchange(_root, nullptr)->Destroy();
        RunFrames(2);
    }

    Ref<SceneObject> _root;
    Ref<Container> _level;
};

} // namespace TansyBrook
