#include "adventures/loading/adventure_scene_installer.h"

#include "adventures/controller/adventure_installer.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AdventureSceneInstaller, Component) {}

void AdventureSceneInstaller::OnCreate() {
    try {
        InstallAdventureLevel(*_container, {Node()});
        _isInstalled = true;
    } catch (...) {
        _failure = std::current_exception();
    }
}

void AdventureSceneInstaller::OnDestroy() {
    if (std::exchange(_isInstalled, false))
        TearDownAdventureLevel(*_container);
}

} // namespace TansyBrook
