#include "adventures/controller/adventure_installer.h"

#include <stdexcept>

#include "adventures/areas/area_conditions.h"
#include "adventures/bubbles/bubble_conditions.h"
#include "adventures/bubbles/permanent_bubbles.h"
#include "adventures/character/adventure_character_controller.h"
#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/controller/adventure_utilities.h"
#include "adventures/controller/level_restrictions.h"
#include "adventures/controller/level_view.h"
#include "adventures/drops/drop_system.h"
#include "adventures/drops/items_drop_visualizer.h"
#include "adventures/dynamite/dynamite.h"
#include "adventures/dynamite/dynamite_objects.h"
#include "adventures/dynamite/dynamite_tool.h"
#include "adventures/events/adventure_event_finisher.h"
#include "adventures/fog/tile_fog_system.h"
#include "adventures/heroes/adventure_heroes_controller.h"
#include "adventures/hints/hint_camera.h"
#include "adventures/hints/objective_hint_system.h"
#include "adventures/input/adventure_input_installer.h"
#include "adventures/input/character_input_processor.h"
#include "adventures/interactions/interaction_objects.h"
#include "adventures/interactions/quest_objects_processor.h"
#include "adventures/items/adventure_items_installer.h"
#include "adventures/loading/adventure_initializer.h"
#include "adventures/loading/adventure_loader.h"
#include "adventures/navigation/navigation_controller.h"
#include "adventures/obstacles/destructable_obstacle_processor.h"
#include "adventures/quests/adventure_analytics_controller.h"
#include "adventures/quests/adventure_quests_processor.h"
#include "adventures/quests/adventure_scenario_player.h"
#include "adventures/screen/adventure_screen.h"
#include "adventures/state/adventure_autosave.h"
#include "adventures/state/adventure_state_saver.h"
#include "camera/navigation/scene_bounds.h"
#include "core/commands/command_executor.h"
#include "core/service_locator.h"
#include "defs/adventures/adventures_def.h"
#include "engine/tilemaps/tilemap.h"
#include "model/adventures/adventure_restrictions.h"
#include "model/adventures/adventures_data.h"
#include "quests/tutorial/tutorial.h"
#include "quests/tutorial/tutorial_controller.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/world_ui/action_bubbles.h"
#include "rooms/world_ui/bubbles.h"
#include "ui/windows/window.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

void InstallAdventureSystem(Container& container) {
    container.Bind<AdventureController>().As<IAdventureLevelPresence>().Eager();
    container.Bind<AdventureLoader>().Eager();
    container.Bind<AdventureLoadingAnalytics>().Eager();
    // AdventuresData is bound with the rest of the player's model. The adventures list and its elements are made by
    // the windows service, and need no factory of their own.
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

void InjectRestriction(Container& levelContainer, const Ref<RestrictionDef>& restriction) {
    if (const Ref<IAdventureLevelRestriction> levelRestriction = restriction.As<IAdventureLevelRestriction>())
        levelRestriction->InjectLevel(levelContainer);
}

/// A composite hands the level to its members, to any depth.
void ResolveRestriction(Container& levelContainer, const Ref<RestrictionDef>& restriction) {
    if (!restriction)
        return;
    if (const Ref<CompositeObjectiveRestrictionDef> composite = restriction.As<CompositeObjectiveRestrictionDef>()) {
        for (const Ref<RestrictionDef>& member : composite->Objectives)
            ResolveRestriction(levelContainer, member);
        return;
    }
    InjectRestriction(levelContainer, restriction);
}

/// The adventure's conditions are records of the definitions: those that read the level get its objects here, anew
/// at each load.
void ResolveAdventureData(Container& levelContainer, const Ref<AdventureData>& adventure) {
    if (!adventure || !adventure->Def)
        return;
    for (const Ref<AdventureQuestDef>& quest : adventure->Def->Quests) {
        for (const Ref<RestrictionDef>& restriction : quest->Restriction)
            InjectRestriction(levelContainer, restriction);
        for (const Ref<ObjectiveDef>& objective : quest->Objectives) {
            for (const Ref<RestrictionDef>& restriction : objective->Condition)
                ResolveRestriction(levelContainer, restriction);
        }
    }
    // The objectives of quest objects too reach the members of their composites, which would otherwise never pass.
    for (const Ref<QuestObjectDef>& questObject : adventure->Def->QuestObjects) {
        for (const Ref<ObjectiveDef>& objective : questObject->Objectives.value_or(std::vector<Ref<ObjectiveDef>>())) {
            for (const Ref<RestrictionDef>& restriction : objective->Condition)
                ResolveRestriction(levelContainer, restriction);
        }
    }
}

/// The level's components that take their services when the level is injected, before its areas initialise.
void ConstructWorld(Container& levelContainer, const Ref<AdventureLevel>& level, const Ref<AdventureData>& adventure) {
    for (const Ref<QuestCompletionCondition>& condition :
         level->Node()->GetComponentsInChildren<QuestCompletionCondition>(true))
        condition->Construct(adventure);
    if (const Ref<TileFogSystem> fog = levelContainer.TryResolve<TileFogSystem>())
        fog->Construct(level, levelContainer.Resolve<AdventureLevelAreas>());
}

/// The quest objects' bubbles watch the quests, the fog and their objects once those are injected.
void SetUpReadyBubbles(Container& levelContainer, const AdventureLevel& level) {
    const Ref<TileFogSystem> fog = levelContainer.TryResolve<TileFogSystem>();
    if (!fog)
        return;
    for (const Ref<ShowBubbleWhenReadyToActivate>& bubble :
         level.Node()->GetComponentsInChildren<ShowBubbleWhenReadyToActivate>(true))
        bubble->Construct(levelContainer.Resolve<AdventureQuestsProcessor>(),
                          levelContainer.Resolve<InteractableTargetReadyBubble::Factory>(),
                          levelContainer.Resolve<CharacterInputProcessor>(), fog);
}

/// The level's view pans and zooms within its ground: the bounds of a map that carries them are fitted to its painted
/// cells and handed to the level's camera.
void BoundCameraToMap(Container& levelContainer, const std::vector<Ref<SceneObject>>& roots) {
    const Ref<GalleryCamera> camera = levelContainer.TryResolve<GalleryCamera>();
    for (const Ref<SceneObject>& root : roots) {
        for (const Ref<SceneBounds>& bounds :
             root ? root->GetComponentsInChildren<SceneBounds>(true) : std::vector<Ref<SceneBounds>>{}) {
            const Ref<Tilemap> map = bounds->Node()->GetComponent<Tilemap>();
            if (map && camera)
                FitBoundsToMap(*bounds, *map, *camera);
            if (camera)
                camera->SetSceneBounds(bounds);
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
    const Ref<AdventureData> adventure = controller->CurrentAdventure();
    if (!adventure)
        throw std::runtime_error("A level scene was loaded with no current adventure");

    levelContainer.Bind<AdventureInstaller>().Eager();
    levelContainer.BindInstance(adventure);
    levelContainer.Bind<AdventureStateSaver>().Eager();
    // While a level is loaded the game is saved each period, whether or not anything was marked changed.
    levelContainer.Bind<BasicAdventureAutosaveController>(true).As<IAdventureAutosaveController>();
    BindFoundInHierarchy<AdventureCharacterController>(levelContainer, sceneRoots);
    InstallAdventureInput(levelContainer);
    levelContainer.Bind<DynamiteTool>().As<IAdventureInputProcessor>().Eager();
    levelContainer.Bind<DynamitesSystem>();
    levelContainer.Bind<DestructableObstacleProcessor>().Eager();
    levelContainer.Bind<DynamiteObjectProcessor>().Eager();
    levelContainer.Bind<QuestObjectsProcessor>().Eager();
    levelContainer.Bind<AdventureScenarioPlayer>().Eager();
    BindFoundInHierarchy<TileFogSystem>(levelContainer, sceneRoots);
    levelContainer.Bind<AdventureHeroesController>().As<IHeroesController>().Eager();
    levelContainer.Bind<AdventureLevelAreas>(level->Node().Get()).Eager();
    levelContainer.Bind<ObjectiveHintSystem>().Eager();
    levelContainer.Bind<NavigationController>().Eager();
    levelContainer.Bind<AdventureQuestsProcessor>().Eager();
    levelContainer.Bind<AdventureEventFinisher>().As<IAdventureFinisher>().Eager();
    InstallHintCamera(levelContainer, level->Node().Get());
    levelContainer.Bind<RestrictionHintersFactory>();
    levelContainer.Bind<PermanentBubblesController>()
        .As<IPermanentBubblesController>()
        .As<IPermanentBubblesRegistrar>()
        .Eager();
    levelContainer.Bind<TutorialFactory>();
    levelContainer.Bind<TutorialController>().As<ITutorials>().Eager();
    levelContainer.Bind<WindowsService>().As<IWindowsService>();
    BindFoundInHierarchy<GalleryCameraController>(levelContainer, sceneRoots);
    BindFoundInHierarchy<GalleryCamera>(levelContainer, sceneRoots);
    levelContainer.Bind<AdventureInitializer>().Eager();
    InstallDrops(levelContainer);
    levelContainer.BindInstance(level).As<IAdventureLevelUtility>();
    // Rows of the items and the adventure screen: the factories of the screen's items, bubbles and drops;
    // ItemConverterAppraiser and ItemConverter; then the adventure screen, kept by AdventureInstaller.
    InstallAdventureItems(levelContainer);
    // The factories of the adventure screen's items and hints; the screen itself comes once the level's services exist.
    InstallAdventureScreenFactories(levelContainer);
    levelContainer.Bind<InteractableTargetReadyBubble::Factory>();
    levelContainer.Bind<ItemsDropVisualizer>();
    InstallCommandExecutor(levelContainer);
    levelContainer.Bind<AdventureAnalyticsController>().Eager();

    ServiceLocatorHack::OverrideContainer(&levelContainer);
    BoundCameraToMap(levelContainer, sceneRoots);
    try {
        levelContainer.CreateEagerInstances();
        // Before the first look at the quests, so that the quests it starts are announced.
        levelContainer.Resolve<AdventureInstaller>()->KeepAdventureScreen(ShowAdventureScreen(levelContainer));

        // The level is injected: it collects its objects and becomes current.
        level->Construct(levelContainer.Resolve<AdventureLevelAreas>());
        for (const Ref<ActivatableQuestObject>& questObject :
             level->Node()->GetComponentsInChildren<ActivatableQuestObject>(true))
            questObject->Construct(adventure);
        ConstructWorld(levelContainer, level, adventure);
        SetUpReadyBubbles(levelContainer, *level);
        for (const Ref<DynamiteLevelObject>& dynamite :
             level->Node()->GetComponentsInChildren<DynamiteLevelObject>(true))
            dynamite->Construct(levelContainer.Resolve<DynamitesSystem>());
        controller->SetCurrentLevel(level, levelContainer.Resolve<CommandExecutor>());
        ResolveAdventureData(levelContainer, adventure);

        // Once every row is bound: the input on the level's root, and the processors taps offer objects to.
        ConstructAdventureInput(levelContainer, level->Node(), levelContainer.Resolve<DynamiteTool>(),
                                {
                                    levelContainer.Resolve<DestructableObstacleProcessor>(),
                                    levelContainer.Resolve<QuestObjectsProcessor>(),
                                    levelContainer.Resolve<DynamiteObjectProcessor>(),
                                });

        // Those with an initialise operation, in binding order.
        levelContainer.Resolve<AdventureStateSaver>()->Initialize();
        levelContainer.Resolve<AdventureHeroesController>()->Initialize();
        levelContainer.Resolve<AdventureLevelAreas>()->Initialize();
        levelContainer.Resolve<ObjectiveHintSystem>()->Initialize();
        levelContainer.Resolve<NavigationController>()->Initialize();
        // It starts the quests, once, when the player has dismissed the loading screen.
        levelContainer.Resolve<AdventureInitializer>()->Initialize();
    } catch (...) {
        // The loader disposes a level that failed to come up; until then the application answers again.
        ServiceLocatorHack::OverrideContainer(nullptr);
        throw;
    }
}

void TearDownAdventureLevel(Container& levelContainer) {
    if (ServiceLocatorHack::ActiveContainer().Get() == &levelContainer)
        ServiceLocatorHack::OverrideContainer(nullptr);
    levelContainer.Dispose();
}

void AdventureInstaller::Dispose() {
    // At once, without the hide: the hide begun during the teardown never got to the disposal, and the template
    // instance, whose context is the screen, stayed among the windows with it for the rest of the game.
    if (const Ref<Window> screen = std::exchange(_adventureScreen, nullptr)) {
        const Ref<SceneObject> node = screen->Node().Get();
        screen->Dispose();
        if (node)
            node->Destroy();
    }
    SpeechBubble::DestroyAll();
    EnergyActionBubble::CloseAll();
}

} // namespace TansyBrook
