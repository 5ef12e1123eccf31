#pragma once

#include <initializer_list>

#include "core/queues/initialization_queue.h"
#include "engine/scene/component.h"
#include "runtime/types/container.h"
#include "runtime/values/guid.h"

namespace TansyBrook {

class LaunchScreen;
struct FunnelEventKey;

/// The game's conductor: it starts the game up, and afterwards answers game events with queues of steps
/// (docs/startup.md). The tables of steps are in start_up_queues.cpp and event_queues.cpp, and what runs them in
/// event_hooks.cpp.
class Application final : public Component {
public:
    using Queue = Ref<InitializationQueue>;

    // The tables of steps; each call builds its queue anew. start_up_queues.cpp:
    Queue CreateLoadingQueue();
    Queue CreatePrepareQueue();

    // event_queues.cpp:
    Queue CreateStartWindowsQueue();
    Queue CreatePlayCoreQueue();
    Queue CreateStartCoreQueue();
    Queue CreateEndCoreQueue();
    Queue CreateQuitCoreQueue();
    Queue CreateQuitCoreWindowsQueue();
    Queue CreateCancelConsentQueue();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnQuit();
    Task<> Initialize();
    void ReportStart();
    static void ConfigureGraphics();
    Task<> RestoreLanguage();
    void RegisterWindowResolvers();
    void ShowLaunchScreen();
    void FollowLoading(const Queue& loading);
    void ReportLoadingStep(const std::string& name);

    /// Reports steps of the onboarding funnel that come before the main screen.
    void Funnel(std::initializer_list<FunnelEventKey> steps) const;

    // event_hooks.cpp
    void SubscribeToGameEvents();
    void SubscribeToLobby();
    void OnCancelConsent();

    Queue NewQueue(std::string name) const { return _container->Create<InitializationQueue>(false, std::move(name)); }
    void Raise(std::string_view globalEvent) const;
    template <class T>
    Ref<T> Service() const {
        return _container->Resolve<T>();
    }

    Inject<Container> _container;
    Task<> _timeSync;
    Weak<LaunchScreen> _launchScreen;
    Queue _playCore;
    Queue _startCore;
    Queue _endCore;
    Queue _quitCore;
    /// Only while it runs.
    Queue _cancelConsentQueue;
    /// Taken at the head of a queue of windows, so that a later step can tell whether any was shown.
    Guid _windowsVisibilityMark;
    int _currentTaskIndex = -1;
};

} // namespace TansyBrook
