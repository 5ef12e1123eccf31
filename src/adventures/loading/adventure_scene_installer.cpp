#include "adventures/loading/adventure_scene_installer.h"

#include <stdexcept>

#include "adventures/controller/adventure_installer.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AdventureSceneInstaller, Component) {}

void AdventureSceneInstaller::OnCreate() {
    // Made straight into the application's container, as a look at the level's tree is, it gets no services: a level's
    // services live in a container of their own, which the scene loader makes.
    if (_container.Get() == &RootContainer()) {
        _failure = std::make_exception_ptr(
            std::logic_error("A level scene gets its services only when it is loaded as a scene of its own"));
        return;
    }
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
