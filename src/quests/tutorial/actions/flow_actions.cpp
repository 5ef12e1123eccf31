/*
 * Runs the longer steps of a lesson: scenes, the loading screen, clips, scenarios, videos and
 * quests. Scene, loading screen, scenario and video steps take a token on entry and hand it to the
 * work they start; FinishVisit checks it, so work that ends after the state was left does not
 * touch the graph. A clip listens for its player's Stopped event instead, and the two quest
 * actions poll the quest player in OnUpdate.
 */
#include "quests/tutorial/actions/flow_actions.h"

#include "core/logging/log.h"
#include "engine/animation/timeline_player.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_bundles.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "main_screen/main_screen.h"
#include "model/quests/quests_data.h"
#include "model/resources/resources_data.h"
#include "model/scenes/scenes_data.h"
#include "quests/progress/quests_controller.h"
#include "quests/scenarios/quest_player.h"
#include "quests/scenarios/scenarios_controller.h"
#include "rooms/world/world_view.h"
#include "runtime/objects/game_local.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"
#include "view/video/skippable_video_player.h"

namespace TansyBrook {
namespace {

/// The video that the last video action left on screen, shared by all of them.
struct LastVideo {
    // Weak, so a video destroyed elsewhere reads as none.
    Weak<SceneObject> Player;
};

Weak<SceneObject>& LastVideoPlayer() {
    return GameLocal<LastVideo>().Player;
}

/// The name of a template without its folders, as a scenario is known by.
std::string NameOf(const Template& prefab) {
    const std::string& key = prefab.Key();
    // The key "Quests/Intro/Scene1" has its last slash at 12, so the name starts at 13 and is
    // "Scene1". A key without a slash is returned whole.
    const size_t slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

} // namespace

DESCRIBE(TutorialAction, FsmStateAction) {
    ABSTRACT();
}

DESCRIBE(LoadSceneAction, TutorialAction) {
    FIELD(SceneId);
}

DESCRIBE(LoadingScreenAction, TutorialAction) {
    FIELD(LoadingScreenType);
    FIELD(ScreenState);
}

DESCRIBE(PlayClipAction, TutorialAction) {
    FIELD(Prefab);
}

DESCRIBE(PlayScenarioAction, TutorialAction) {
    FIELD(ScenarioPrefab);
    FIELD(FinishEvent);
}

DESCRIBE(PlayVideoAction, TutorialAction) {
    FIELD(Path);
    FIELD(UnloadOnExit);
}

DESCRIBE(PlayQuestAction, FsmStateAction) {}

DESCRIBE(PurchaseQuestStageAction, FsmStateAction) {
    FIELD(QuestId);
    FIELD(FinishEvent);
}

void TutorialAction::FinishVisit(const CancellationToken& visit, const std::string& event) {
    if (!IsVisiting(visit))
        return;
    Finish();
    SendEvent(event);
}

// Unlike FinishVisit, this leaves the action unfinished.
void TutorialAction::SendVisitEvent(const CancellationToken& visit, const std::string& event) const {
    if (IsVisiting(visit))
        SendEvent(event);
}

void LoadSceneAction::OnEnter() {
    const CancellationToken visit = BeginVisit();
    // The first scene with the id is bound and the search ends. With an unknown id nothing is
    // loaded and the action does not finish.
    for (const Ref<SceneData>& scene : _scenes->Scenes()) {
        if (scene->Def->Id == SceneId) {
            Load(scene, visit);
            return;
        }
    }
}

Task<> LoadSceneAction::Load(Ref<SceneData> scene, CancellationToken visit) {
    // OnEnter does not await this task, so a failure has to be logged here. FinishVisit is then
    // skipped and the action stays unfinished.
    try {
        co_await _world->Bind(scene);
        FinishVisit(visit);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void LoadingScreenAction::OnEnter() {
    Apply(BeginVisit());
}

Task<> LoadingScreenAction::Apply(CancellationToken visit) {
    try {
        // The view is awaited before the state, so the state is not changed until the new view is
        // set.
        co_await _loadingScreen->SetViewAsync(LoadingScreenType);
        co_await _loadingScreen->SetStateAsync(ScreenState);
        FinishVisit(visit);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void PlayClipAction::OnInit() {
    _mainScreen = _windowManager->GetWindow<MainScreen>();
}

void PlayClipAction::OnEnter() {
    BeginVisit();
    if (!Prefab)
        throw std::invalid_argument("PlayClipAction has no Prefab");
    // Stored in the member before the check for a player, so that OnExit can destroy an instance
    // that fails it.
    _instance = Prefab->Instantiate(Owner());
    const Ref<TimelinePlayer> player = _instance->GetComponent<TimelinePlayer>();
    if (!player)
        throw std::runtime_error("The clip " + Prefab->Key() + " has no TimelinePlayer at its root");
    // Subscribed before Play, so that a stop raised during that call is noticed.
    player->Stopped.Subscribe(this, &PlayClipAction::OnStopped);
    player->Play();
    _mute = _settings->Mute();
    if (const Ref<MainScreen> screen = _mainScreen)
        screen->SetActive(false);
}

void PlayClipAction::OnStopped() {
    Finish();
}

void PlayClipAction::OnExit() {
    EndVisit();
    // Members are emptied as they are read, so a repeated exit does not destroy or unmute twice.
    // An entry that threw before muting leaves _mute null, and nothing is unmuted.
    const Ref<SceneObject> instance = std::exchange(_instance, nullptr);
    // Unsubscribed before the instance is destroyed, so a stop raised by the destruction cannot
    // finish an action already left.
    if (const Ref<TimelinePlayer> player = instance ? instance->GetComponent<TimelinePlayer>() : nullptr)
        player->Stopped.Unsubscribe(this, &PlayClipAction::OnStopped);
    if (const Ref<SettingsController::MuteOperation> mute = std::exchange(_mute, nullptr))
        _settings->Unmute(mute);
    if (const Ref<MainScreen> screen = _mainScreen)
        screen->SetActive(true);
    if (instance)
        instance->Destroy();
}

void PlayScenarioAction::OnEnter() {
    const CancellationToken visit = BeginVisit();
    // Held in _hidden until OnExit disposes of it, which covers the throw below as well.
    if (const Ref<MainScreen> screen = _windowManager->GetWindow<MainScreen>())
        _hidden = ChangeVisibilityScope(MainScreenElementType::None, MainScreenElementType::All, screen->Elements());
    if (!ScenarioPrefab)
        throw std::invalid_argument("PlayScenarioAction has no ScenarioPrefab");
    // Leaving the state does not withdraw the request from the controller; the token is what makes
    // a late callback do nothing.
    _scenarios->ScheduleScenario(ScenarioPrefab, NameOf(*ScenarioPrefab),
                                 {this, [this, visit] { FinishVisit(visit, FinishEvent); }});
}

void PlayScenarioAction::OnExit() {
    EndVisit();
    _hidden.Dispose();
}

void PlayVideoAction::OnInit() {
    if (IsBlank(Path))
        return;
    // A reference to a setting of the shared bundles, switched off for this load alone and put
    // back on success and on failure. The load is waited for first, so the setting does not change
    // back under it.
    bool& compression = ContentBundles::Current().CompressionEnabled;
    const bool usual = std::exchange(compression, false);
    try {
        _template = Assets::Current().LoadNow<Template>(Path);
        _template.WaitForCompletion();
    } catch (...) {
        compression = usual;
        _template = {};
        throw;
    }
    compression = usual;
}

void PlayVideoAction::OnEnter() {
    const CancellationToken visit = BeginVisit();
    if (LastVideoPlayer())
        DestroyLastVideo();
    if (!_template.IsValid()) {
        Finish();
        return;
    }
    const Ref<SceneObject> instance = _template.Result()->Instantiate(nullptr, _container.Get());
    const Ref<SkippableVideoPlayer> player = instance->GetComponent<SkippableVideoPlayer>();
    // Recorded before the check for a player, so that DestroyLastVideo can still find and remove
    // an instance without one.
    LastVideoPlayer() = instance;
    if (!player)
        throw std::runtime_error("The video " + Path + " has no SkippableVideoPlayer at its root");
    Play(player, visit);
}

Task<> PlayVideoAction::Play(Ref<SkippableVideoPlayer> player, CancellationToken visit) {
    co_await player->PlayAsync();
    FinishVisit(visit);
}

void PlayVideoAction::OnExit() {
    EndVisit();
    // With UnloadOnExit off the video outlives the state, and LastVideoPlayer still refers to it.
    if (UnloadOnExit)
        DestroyLastVideo();
    if (_template.IsValid())
        std::exchange(_template, {}).Release();
}

void PlayVideoAction::DestroyLastVideo() {
    if (const Ref<SceneObject> last = std::exchange(LastVideoPlayer(), nullptr))
        last->Destroy();
    if (_template.IsValid())
        std::exchange(_template, {}).Release();
}

void PlayQuestAction::OnEnter() {
    _quests->TryStartQuests();
}

void PlayQuestAction::OnUpdate() {
    // Also the case when TryStartQuests started nothing; the action then finishes on its first
    // update.
    if (!_player->IsPlaying())
        Finish();
}

void PurchaseQuestStageAction::OnEnter() {
    // Cleared on each entry. A throw below leaves it false, so OnUpdate cannot send FinishEvent
    // for a purchase that was not made.
    _isPurchased = false;
    if (_player->IsPlaying())
        throw std::runtime_error("Can't purchase quest stage while playing");
    const Ref<QuestData> quest = _questsData->FindActiveQuest(QuestId);
    if (!quest)
        throw std::runtime_error("Can't find active quest [" + QuestId + "]");
    // Bought before TryStartQuests, so that the stage is already paid for when the controller
    // looks for quests to start.
    QuestsHelper::PurchaseQuestStage(quest, *_resources, *_quests);
    _isPurchased = true;
    _quests->TryStartQuests();
}

void PurchaseQuestStageAction::OnUpdate() {
    if (_isPurchased && !_player->IsPlaying()) {
        Finish();
        SendEvent(FinishEvent);
    }
}

} // namespace TansyBrook
