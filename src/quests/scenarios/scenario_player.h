// Puts a cutscene on the screen: the quest screen over it, the rooms locked, the template made, played and taken away.
#pragma once

#include <string>

#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace Engine {
class Template;
}

namespace TansyBrook {

class GalleryRaycaster;
class IHeroesController;
class IHeroesStage;
class IWindowsService;
class QuestScreen;
class Scenario;
class SkipTrackDispatcher;

/// A scenario's template with the id its instance gets: its content key, or its name.
struct ScenarioTemplate {
    Ref<Template> Source;
    std::string Id;
};

/// Told the id of the cutscene that starts or ends: its quest's, or its template's name.
using ScenarioPlayingDelegate = Event<std::string>;

/// Plays one cutscene at a time, for a run that it prepares and releases.
class IScenarioPlayer : public virtual Object {
public:
    /// Shows the quest screen and locks the rooms. A failure is logged.
    virtual Task<> PrepareForPlaying() = 0;
    /// Takes the quest screen away and unlocks the rooms. A failure is logged.
    virtual Task<> ReleaseFromPlaying() = 0;
    /// Throws when there is no template; a failure passes to the caller.
    virtual Task<> PlayAsync(ScenarioTemplate scenario) = 0;
    /// A failure is logged, and the task ends as if the cutscene had played.
    virtual Task<> PlayAsync(ScenarioTemplate scenario, std::string questId) = 0;

    ScenarioPlayingDelegate OnScenarioStarted;
    ScenarioPlayingDelegate OnScenarioEnded;
};

class ScenarioPlayer final : public IScenarioPlayer {
public:
    Task<> PrepareForPlaying() override;
    Task<> ReleaseFromPlaying() override;
    Task<> PlayAsync(ScenarioTemplate scenario) override;
    Task<> PlayAsync(ScenarioTemplate scenario, std::string questId) override;

private:
    Task<> Prepare();
    Task<> Release();
    Task<> Play(ScenarioTemplate scenario, std::string questId, bool isQuest);
    void SetRoomsLocked(bool locked);

    Inject<Container> _container;
    Inject<IWindowsService> _windows;
    Inject<SkipTrackDispatcher> _skips;
    OptionalInject<GalleryRaycaster> _raycaster;
    OptionalInject<IHeroesController> _heroes;
    OptionalInject<IHeroesStage> _heroesStage;
    /// While a run holds it.
    Ref<QuestScreen> _questScreen;
    bool _roomsLocked = false;
};

/// Plays a single cutscene by itself, for those who hold its template, such as a tutorial's action. Every such player
/// shows the same quest screen.
class BaseScenarioPlayer : public virtual Object {
public:
    /// None, changing nothing, without a template; otherwise the instance, while it plays.
    Ref<Scenario> Play(const ScenarioTemplate& scenario, Callback<void()> onEnd = {});
    /// Stops however the cutscene ended; a failure then passes to the caller.
    Task<> PlayAsync(ScenarioTemplate scenario);
    /// Nothing when none plays.
    void Skip();
    const Ref<Scenario>& Playing() const { return _playing; }

protected:
    void Setup() override;
    virtual void OnPlay() {}
    virtual void OnStop() {}

private:
    Ref<Scenario> PreparePlay(const ScenarioTemplate& scenario);
    void Stop();
    Task<> PlayInstance(Ref<Scenario> scenario);

    Inject<Container> _container;
    Inject<IWindowsService> _windows;
    Inject<SkipTrackDispatcher> _skips;
    OptionalInject<GalleryRaycaster> _raycaster;
    Ref<Scenario> _playing;
    bool _roomsLocked = false;
};

/// Makes the scenario's instance through the container and gives it the template's id. Throws when its root has no
/// Scenario.
Ref<Scenario> InstantiateScenario(Container& container, const ScenarioTemplate& scenario);

} // namespace TansyBrook
