#include "adventures/controller/adventure_installer.h"

#include <stdexcept>

#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/controller/adventure_utilities.h"
#include "adventures/events/adventure_event_finisher.h"
#include "adventures/items/adventure_items_installer.h"
#include "adventures/quests/adventure_quests_processor.h"
#include "adventures/quests/adventure_scenario_player.h"
#include "adventures/screen/adventure_screen.h"
#include "core/commands/command_executor.h"
#include "core/service_locator.h"
#include "quests/tutorial/tutorial.h"
#include "quests/tutorial/tutorial_controller.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/world_ui/action_bubbles.h"
#include "rooms/world_ui/bubbles.h"
#include "ui/windows/window.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

void InstallAdventureSystem(Container& container) {
    container.Bind<AdventureController>().Eager();
    // TODO(adventures/loading): AdventureLoader, single and made at once.
    // TODO(adventures): AdventuresData, from the factory that hands over GameData's.
}

namespace {

/// The component of type T found in the hierarchy of the roots, inactive objects included, bound as it is.
template <class T>
void BindFoundInHierarchy(Container& container, const std::vector<Ref<SceneObject>>& roots) {
    for (const Ref<SceneObject>& root : roots) {
        if (const Ref<T> found = root ? root->GetComponentInChildren<T>(true) : nullptr) {
            container.BindInstance(found);
            return;
        }
    }
}

} // namespace

void InstallAdventureLevel(Container& levelContainer, const std::vector<Ref<SceneObject>>& sceneRoots) {
    const Ref<AdventureLevel> level = Extensions::GetComponent<AdventureLevel>(sceneRoots);
    if (!level)
        throw std::runtime_error("The level scene has no AdventureLevel on its root objects");
    const Ref<AdventureController> controller = levelContainer.Resolve<AdventureController>();

    levelContainer.Bind<AdventureInstaller>().Eager();
    // TODO(adventures): the current adventure's AdventureData, as an instance.
    // TODO(adventures/state): AdventureStateSaver, and IAdventureAutosaveController to BasicAdventureAutosaveController
    // saving also when nothing is marked changed.
    // TODO(adventures/character): the AdventureCharacterController found in the scene.
    // TODO(adventures/input): AdventureInputsProcessor on the level's root, CharacterInputProcessor,
    // InputEffectsProcessor and HighlightSystem.
    // TODO(adventures/dynamite): DynamiteTool, DynamitesSystem and DynamiteObjectProcessor.
    // TODO(adventures/obstacles): DestructableObstacleProcessor.
    // TODO(adventures/interactions): QuestObjectsProcessor.
    levelContainer.Bind<AdventureScenarioPlayer>().Eager();
    // TODO(adventures/fog): the TileFogSystem found in the scene.
    // TODO(adventures/heroes): AdventureHeroesController.
    levelContainer.Bind<AdventureLevelAreas>(level->Node().Get()).Eager();
    // TODO(adventures/hints): ObjectiveHintSystem.
    // TODO(adventures/navigation): NavigationController.
    levelContainer.Bind<AdventureQuestsProcessor>().Eager();
    levelContainer.Bind<AdventureEventFinisher>().As<IAdventureFinisher>().Eager();
    // TODO(adventures/hints): HintCamera from the installer's HintCameraResource, and RestrictionHintersFactory.
    // TODO(adventures/bubbles): PermanentBubblesController, by its interfaces.
    levelContainer.Bind<TutorialFactory>();
    levelContainer.Bind<TutorialController>().As<ITutorials>().Eager();
    levelContainer.Bind<WindowsService>().As<IWindowsService>();
    BindFoundInHierarchy<GalleryCameraController>(levelContainer, sceneRoots);
    BindFoundInHierarchy<GalleryCamera>(levelContainer, sceneRoots);
    // TODO(adventures/loading): AdventureInitializer, by its interfaces, made at once.
    // TODO(adventures/drops): DropSystem, BoostersDropProcessor, ItemsDropProcessor and ResourcesDropProcessor.
    levelContainer.BindInstance(level).As<IAdventureLevelUtility>();
    // Rows of the items and the adventure screen: the factories of the screen's items, bubbles and drops;
    // ItemConverterAppraiser and ItemConverter; then the adventure screen, kept by AdventureInstaller.
    InstallAdventureScreenFactories(levelContainer);
    // TODO(adventures/bubbles): InteractableTargetReadyBubble's factory.
    // TODO(adventures/drops): ItemsDropVisualizer.
    InstallAdventureItems(levelContainer);
    InstallCommandExecutor(levelContainer);
    // TODO(adventures): AdventureAnalyticsController, by its interfaces, made at once.

    ServiceLocatorHack::OverrideContainer(&levelContainer);
    levelContainer.CreateEagerInstances();
    // Before the first look at the quests, so that the quests it starts are announced.
    levelContainer.Resolve<AdventureInstaller>()->KeepAdventureScreen(ShowAdventureScreen(levelContainer));

    // The level is injected: it collects its objects and becomes current.
    level->Construct(levelContainer.Resolve<AdventureLevelAreas>());
    controller->SetCurrentLevel(level);
    // TODO(adventures): ResolveAdventureData, which hands the level's services to the current adventure's
    // restrictions.

    // Those with an initialise operation, in binding order.
    levelContainer.Resolve<AdventureLevelAreas>()->Initialize();
    levelContainer.Resolve<AdventureQuestsProcessor>()->Initialize();
}

void TearDownAdventureLevel(Container& levelContainer) {
    if (ServiceLocatorHack::ActiveContainer().Get() == &levelContainer)
        ServiceLocatorHack::OverrideContainer(nullptr);
    levelContainer.Dispose();
}

void AdventureInstaller::Dispose() {
    if (const Ref<Window> screen = std::exchange(_adventureScreen, nullptr))
        screen->Destroy();
    SpeechBubble::DestroyAll();
    EnergyActionBubble::CloseAll();
}

} // namespace TansyBrook
