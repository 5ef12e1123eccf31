#pragma once

#include "runtime/types/inject.h"
#include <string>

namespace TansyBrook {

class IAnalyticsService;
class IKeyValueStorage;
class ITimeProvider;
class PlayerController;

/// Counts launches and foreground time, and tells the player model and analytics when a session starts and ends.
class ISessionWatcher : public virtual Object {
public:
    /// How many launches this installation has had.
    virtual int SessionIndex() const = 0;
    /// Seconds in the foreground since this launch.
    virtual int SessionTime() const = 0;
    /// Starts the first session, once the game clock is set.
    virtual void Activate() = 0;
    /// Says why the game is about to be left ("ad", "inapp"); it labels the next end and the start after it.
    virtual void UseTriggerOnce(std::string trigger) = 0;
    virtual void ResetTrigger() = 0;
};

class SessionWatcher final : public ISessionWatcher {
public:
    int SessionIndex() const override;
    int SessionTime() const override;
    void Activate() override;
    void UseTriggerOnce(std::string trigger) override { _trigger = std::move(trigger); }
    void ResetTrigger() override { _trigger = DefaultTrigger; }
    const std::string& Trigger() const { return _trigger; }

private:
    static constexpr const char* DefaultTrigger = "hide";

    void Setup() override;
    void OnPauseChanged(bool isPaused);
    void StartSession(const std::string& trigger);
    void EndSession(const std::string& trigger);

    Inject<IKeyValueStorage> _storage;
    Inject<ITimeProvider> _time;
    Inject<PlayerController> _playerController;
    /// Lazy, since analytics reads the session for every event.
    LazyInject<IAnalyticsService> _analytics;
    std::string _trigger = DefaultTrigger;
    int _startSessionTime = -1;
    int _accumulatedSessionTime = 0;
    bool _activated = false;
};

void InstallSessions(Container& container);

} // namespace TansyBrook
