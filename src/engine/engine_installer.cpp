/*
 * Registers the engine's services with a game's container and creates those that take part in each
 * frame. It asks for Game::Current, so it can run only once the game is far enough built to be
 * found there.
 */
#include "engine/engine_installer.h"

#include "engine/assets/assets.h"
#include "engine/assets/content_bundles.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/host/display.h"
#include "engine/host/stored_settings.h"
#include "engine/input/input.h"
#include "engine/physics/collider_taps.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout.h"
#include "runtime/types/container.h"

namespace Engine {

void InstallEngine(Container& container) {
    container.Bind<StoredSettings>(Game::Current().DataFolder() / "settings.db");
    container.Bind<ContentBundles>();
    container.Bind<Assets>();
    container.Bind<Audio>();
    // These join the frame in this order.
    container.Bind<Display>().Eager();
    container.Bind<InputSystem>().Eager();
    container.Bind<EventSystem>().Eager();
    container.Bind<ColliderTaps>().Eager();
    container.Bind<LayoutSystem>().Eager();
    // Comes last, so that a service created here finds the bindings above already made.
    container.CreateEagerInstances();
}

} // namespace Engine
