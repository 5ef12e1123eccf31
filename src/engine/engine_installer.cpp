#include "engine/engine_installer.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/host/display.h"
#include "engine/host/stored_settings.h"
#include "runtime/container.h"

namespace Engine {

void InstallEngine(Container& container) {
    container.Bind<StoredSettings>(Game::Current().DataFolder() / "settings.db");
    container.Bind<Assets>();
    container.Bind<Audio>();
    container.Bind<Display>().Eager();
    container.CreateEagerInstances();
}

} // namespace Engine
