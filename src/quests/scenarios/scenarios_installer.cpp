/*
 * Registers scenario and quest playback with the container; a single QuestPlayer binding answers
 * for both of its interfaces.
 */
#include "quests/scenarios/scenarios_installer.h"

#include "quests/scenarios/quest_player.h"
#include "quests/scenarios/scenarios_controller.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void InstallScenarioServices(Container& container) {
    container.Bind<ScenarioPlayer>().As<IScenarioPlayer>();
    container.Bind<ScenariosController>().As<IScenariosController>();
    container.Bind<QuestPlayer>().As<IQuestPlayer>().As<IQuestPlayback>();
}

} // namespace TansyBrook
