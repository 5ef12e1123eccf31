/*
 * Fills one container with the core services, first through the installers of single features and
 * then by binding implementations to their interfaces.
 */
#include "core/core_installer.h"

#include "core/commands/command_executor.h"
#include "core/events/application_events.h"
#include "core/events/global_events.h"
#include "core/logging/logging_installer.h"
#include "core/service_locator.h"
#include "core/thread_dispatcher.h"
#include "core/time/time_installer.h"
#include "engine/game.h"

namespace TansyBrook {

void InstallCore(Container& container) {
    ServiceLocatorHack::Setup(&container);
    InstallLogging(container);
    InstallCommandExecutor(container);
    InstallTime(container);
    container.Bind<MainThreadDispatcher>().As<IThreadDispatcher>();
    container.Bind<EngineEventProvider>().As<IApplicationEventProvider>();
    // The setting is read during installation, so a current Game must exist by then, and later
    // changes do not reach the service.
    container.Bind<GlobalEventsService>(Game::Current().Config("LogGlobalEvents", false).AsBool())
        .As<IGlobalEventsService>();
}

} // namespace TansyBrook
