/*
 * Puts scenario templates into the scene, plays them and clears up afterwards, in two ways.
 * ScenarioPlayer splits the work: PrepareForPlaying shows the quest screen and locks the rooms,
 * PlayAsync calls follow, and ReleaseFromPlaying undoes the preparation. BaseScenarioPlayer does
 * all of it around a single cutscene and ends in Stop, using one quest screen shared through
 * GameLocal. Both make their instances with InstantiateScenario, and each keeps its own flag for
 * the room lock, so that it unlocks only after locking.
 */
#include "quests/scenarios/scenario_player.h"

#include <stdexcept>

#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "model/heroes/heroes_controller_interface.h"
#include "quests/scenarios/quest_controller.h"
#include "quests/screens/quest_screens.h"
#include "rooms/camera/gallery_raycaster.h"
#include "rooms/timeline/skip_control.h"
#include "runtime/objects/game_local.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "ui/windows/windows_service.h"
#include "view/scenarios/scenario.h"

namespace TansyBrook {

namespace {

Ref<QuestScreen> MakeQuestScreen(IWindowsService& windows, SkipTrackDispatcher& skips) {
    return windows.GetScreen<QuestScreen>(skips.CanSkipProperty, Callback<void()>(&skips, [&skips] { skips.Skip(); }));
}

} // namespace

Ref<Scenario> InstantiateScenario(Container& container, const ScenarioTemplate& scenario) {
    if (!scenario.Source)
        throw std::invalid_argument("No scenario template");
    const Ref<SceneObject> root = scenario.Source->Instantiate(nullptr, Ref<Container>(&container));
    const Ref<Scenario> instance = root->GetComponent<Scenario>();
    // The caller gets nothing to destroy when this throws, so the new object is removed here
    // first.
    if (!instance) {
        root->Destroy();
        throw std::runtime_error("The template " + scenario.Source->Key() + " has no Scenario on its root");
    }
    instance->SetId(scenario.Id);
    return instance;
}

Task<> ScenarioPlayer::PrepareForPlaying() {
    try {
        co_await Prepare();
    } catch (const OperationCancelled&) {
        throw;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// The rooms are locked before the first wait, not once the screen is up. A screen still held from
// an earlier call is activated again, not made anew.
Task<> ScenarioPlayer::Prepare() {
    SetRoomsLocked(true);
    if (_heroes)
        _heroes->SetAIActivity(false);
    if (!_questScreen) {
        _questScreen = MakeQuestScreen(*_windows, *_skips);
        co_await _questScreen->CreateAsync();
    }
    _questScreen->Activate();
    co_await _questScreen->UntilVisible();
}

Task<> ScenarioPlayer::ReleaseFromPlaying() {
    try {
        co_await Release();
    } catch (const OperationCancelled&) {
        throw;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

Task<> ScenarioPlayer::Release() {
    // The rooms come back once the quest screen has gone, and also when it fails to go.
    const Finally unlock([this] {
        SetRoomsLocked(false);
        if (_heroes)
            _heroes->SetAIActivity(true);
    });
    // The member is emptied before the wait, so a Prepare that comes meanwhile makes a new screen
    // and does not reuse the one going away.
    if (const Ref<QuestScreen> screen = std::exchange(_questScreen, nullptr)) {
        screen->Destroy();
        co_await screen->UntilDestroyed();
    }
}

// The flag follows real calls on the raycaster: a repeated request is dropped, and without a
// raycaster the flag stays as it was.
void ScenarioPlayer::SetRoomsLocked(bool locked) {
    if (_roomsLocked == locked || !_raycaster)
        return;
    _raycaster->SetLocked(locked);
    _roomsLocked = locked;
}

Task<> ScenarioPlayer::PlayAsync(ScenarioTemplate scenario) {
    if (!scenario.Source)
        throw std::invalid_argument("PlayAsync needs a scenario template");
    // Read before the template is moved away; it serves as the id in the start and end events.
    const std::string name = scenario.Source->Key();
    co_await Play(std::move(scenario), name, false);
}

Task<> ScenarioPlayer::PlayAsync(ScenarioTemplate scenario, std::string questId) {
    try {
        co_await Play(std::move(scenario), std::move(questId), true);
    } catch (const OperationCancelled&) {
        throw;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// A cutscene that throws while playing has raised OnScenarioStarted but does not raise
// OnScenarioEnded.
Task<> ScenarioPlayer::Play(ScenarioTemplate scenario, std::string questId, bool isQuest) {
    if (_heroes)
        _heroes->ClearSockets();
    if (_heroesStage)
        _heroesStage->ClearAnimatorSlots();
    const Ref<Scenario> instance = InstantiateScenario(*_container, scenario);
    // The weak reference lets a node that is already gone be skipped. This runs after
    // OnScenarioEnded, so its listeners are called before the removal.
    const Finally destroy([node = Weak(instance->Node().Get())] {
        if (const Ref<SceneObject> root = node)
            root->Destroy();
    });
    // The id has to be in place before PlayAsync, as markers on the timeline may need it.
    if (isQuest && !IsBlank(questId)) {
        if (const Ref<QuestController> receiver = instance->Node()->GetComponent<QuestController>())
            receiver->Initialize(questId);
    }
    OnScenarioStarted.Raise(questId);
    co_await instance->PlayAsync();
    OnScenarioEnded.Raise(questId);
}

namespace {

/// The one quest screen of every BaseScenarioPlayer; the latest made replaces the one before.
struct SharedQuestScreen {
    // Empty until the first Setup, hence the checks before each use.
    Ref<QuestScreen> Screen;
};

} // namespace

void BaseScenarioPlayer::Setup() {
    // The one it replaces would stay among the windows, with everything in it, for the rest of the game.
    if (const Ref<QuestScreen> replaced =
            std::exchange(GameLocal<SharedQuestScreen>().Screen, MakeQuestScreen(*_windows, *_skips)))
        replaced->Destroy();
}

// The template is instantiated last, so a throw there comes with the screen shown and the rooms
// locked; both callers answer it with Stop.
Ref<Scenario> BaseScenarioPlayer::PreparePlay(const ScenarioTemplate& scenario) {
    if (const Ref<QuestScreen>& screen = GameLocal<SharedQuestScreen>().Screen)
        screen->SetActive(true);
    if (!_roomsLocked && _raycaster) {
        _raycaster->SetLocked(true);
        _roomsLocked = true;
    }
    return InstantiateScenario(*_container, scenario);
}

Ref<Scenario> BaseScenarioPlayer::Play(const ScenarioTemplate& scenario, Callback<void()> onEnd) {
    if (!scenario.Source)
        return nullptr;
    // Stop is called by hand here, because on success the cutscene may outlive this call and the
    // end callback does the stopping.
    try {
        _playing = PreparePlay(scenario);
    } catch (...) {
        Stop();
        throw;
    }
    OnPlay();
    // Kept apart from _playing, which Stop empties: should the end callback run before Play
    // returns, there is still an instance to return.
    const Ref<Scenario> playing = _playing;
    playing->Play({this, [this, onEnd = std::move(onEnd)] {
                       // Stop goes first, so that onEnd may start another cutscene on this player
                       // without having it torn down.
                       Stop();
                       if (onEnd)
                           onEnd();
                   }});
    return playing;
}

Task<> BaseScenarioPlayer::PlayAsync(ScenarioTemplate scenario) {
    // Set up before PreparePlay, so a failure there is cleaned up too; OnStop then runs with no
    // OnPlay before it. An empty template throws here, where Play returns null.
    const Finally stop([this] { Stop(); });
    _playing = PreparePlay(scenario);
    OnPlay();
    co_await PlayInstance(_playing);
}

Task<> BaseScenarioPlayer::PlayInstance(Ref<Scenario> scenario) {
    co_await scenario->PlayAsync();
}

// With nothing playing it still hides the shared screen and calls OnStop. The screen is hidden,
// not destroyed, as other players use it.
void BaseScenarioPlayer::Stop() {
    if (const Ref<Scenario> playing = std::exchange(_playing, nullptr)) {
        if (const Ref<SceneObject> root = playing->Node())
            root->Destroy();
    }
    if (const Ref<QuestScreen>& screen = GameLocal<SharedQuestScreen>().Screen)
        screen->SetActive(false);
    if (std::exchange(_roomsLocked, false) && _raycaster)
        _raycaster->SetLocked(false);
    OnStop();
}

void BaseScenarioPlayer::Skip() {
    if (_playing)
        _playing->Skip();
}

} // namespace TansyBrook
