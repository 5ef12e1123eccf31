// The steps of a tutorial's script that move the player between scenes and screens and play cutscenes, clips, videos
// and quests (docs/tutorial.md).
#pragma once

#include <string>

#include "engine/assets/asset_handle.h"
#include "engine/graphs/state_machine.h"
#include "launch/loading_screen.h"
#include "model/player/settings_controller.h"
#include "quests/tutorial/actions/tutorial_action.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "ui/visibility/elements_controller.h"

namespace Engine {
class Template;
class TimelinePlayer;
} // namespace Engine

namespace TansyBrook {

class IQuestPlayer;
class IScenariosController;
class IScenesData;
class MainScreen;
class QuestsController;
class QuestsData;
class ResourcesData;
class SceneData;
class SkippableVideoPlayer;
class WindowManager;
class WorldView;

/// Shows the scene whose definition has the id `SceneId`. An unknown id leaves the action unfinished.
class LoadSceneAction final : public TutorialAction {
public:
    void OnEnter() override;
    void OnExit() override { EndVisit(); }

    std::string SceneId;

private:
    Task<> Load(Ref<SceneData> scene, CancellationToken visit);

    LazyInject<IScenesData> _scenes;
    LazyInject<WorldView> _world;
};

/// Chooses the look of the loading screen and brings it to the state, in that order.
class LoadingScreenAction final : public TutorialAction {
public:
    void OnEnter() override;
    void OnExit() override { EndVisit(); }

    TansyBrook::LoadingScreenType LoadingScreenType = TansyBrook::LoadingScreenType::None;
    LoadingScreenState ScreenState = LoadingScreenState::Hidden;

private:
    Task<> Apply(CancellationToken visit);

    LazyInject<LoadingScreen> _loadingScreen;
};

/// Plays a clip made from `Prefab` under the machine's object. While its state is active the sound is muted and the
/// main screen is hidden; leaving the state, whether or not the clip has stopped, undoes all of it.
class PlayClipAction final : public TutorialAction {
public:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;

    Ref<Template> Prefab;

private:
    void OnStopped();

    LazyInject<WindowManager> _windowManager;
    LazyInject<SettingsController> _settings;
    Weak<MainScreen> _mainScreen;
    Ref<SceneObject> _instance;
    Ref<SettingsController::MuteOperation> _mute;
};

/// Schedules the scenario `ScenarioPrefab` on the scenarios' queue, under its template's name, and sends `FinishEvent`
/// once it has played. All elements of the main screen stay hidden while its state is active, also while the scenario
/// waits behind others.
class PlayScenarioAction final : public TutorialAction {
public:
    void OnEnter() override;
    void OnExit() override;

    Ref<Template> ScenarioPrefab;
    std::string FinishEvent;

private:
    LazyInject<IScenariosController> _scenarios;
    LazyInject<WindowManager> _windowManager;
    ChangeVisibilityScope _hidden;
};

/// Plays the video whose template is at the content address `Path`. The last video of any video action stays on screen
/// until an action's exit removes it: its own when `UnloadOnExit`, or else the enter of the next video action, which
/// then plays nothing of its own.
class PlayVideoAction final : public TutorialAction {
public:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;

    std::string Path;
    bool UnloadOnExit = true;

private:
    Task<> Play(Ref<SkippableVideoPlayer> player, CancellationToken visit);
    /// Destroys the last video on screen and forgets this action's template.
    void DestroyLastVideo();

    LazyInject<Container> _container;
    AssetHandle<Template> _template;
};

/// Starts the quests that are due, and is done as soon as no quest's cutscene plays.
class PlayQuestAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    LazyInject<QuestsController> _quests;
    LazyInject<IQuestPlayer> _player;
};

/// Buys the current stage of the active quest `QuestId` and starts it; once its cutscene has played, finishes and sends
/// `FinishEvent`. It fails, and the state stays, while a quest's cutscene plays or when the quest is not active.
class PurchaseQuestStageAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

    std::string QuestId;
    std::string FinishEvent;

private:
    LazyInject<QuestsController> _quests;
    LazyInject<QuestsData> _questsData;
    LazyInject<ResourcesData> _resources;
    LazyInject<IQuestPlayer> _player;
    bool _isPurchased = false;
};

} // namespace TansyBrook
