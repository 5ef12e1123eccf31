#include "app/launch.h"

#include "app/application.h"
#include "app/root_installer.h"
#include "engine/scene/scene_object.h"
#include "ui/sound/global_events_sounds.h"

namespace TansyBrook {

void LaunchGame() {
    InstallGame(RootContainer());
    const Ref<SceneObject> root = SceneObject::Create("[Application]");
    root->AddComponent<GlobalEventsSounds>();
    root->AddComponent<Application>();
}

} // namespace TansyBrook
