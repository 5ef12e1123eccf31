/*
 * Registers the tutorial factory and the tutorial controller with the container, binding the
 * controller as ITutorials as well.
 */
#include "quests/tutorial/tutorials_installer.h"

#include "quests/tutorial/tutorial.h"
#include "quests/tutorial/tutorial_controller.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void InstallTutorials(Container& container) {
    container.Bind<TutorialFactory>();
    container.Bind<TutorialController>().As<ITutorials>();
}

} // namespace TansyBrook
