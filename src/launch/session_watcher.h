/*
 * Counts launches and measures the time of the running session, and holds the trigger text that is
 * sent with the next pause and return.
 */
#pragma once

#include <string>

#include "runtime/types/inject.h"
#include "services/sessions/session_watcher.h"

namespace TansyBrook {

class IAnalyticsService;
class IKeyValueStorage;
class ITimeProvider;
class PlayerController;

/// Keeps the count of launches in the key-value storage.
class SessionWatcher final : public ISessionWatcher {
public:
    int SessionIndex() const override;
    int SessionTime() const override;
    void Activate() override;
    // Lasts through one pause and the resume after it, which resets it; a second call before then
    // replaces the first.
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
    // Set at each start and moved again at each pause; -1 until the first start, while SessionTime
    // does not read it.
    int _startSessionTime = -1;
    // The time up to the last pause, held in memory alone, so each launch begins at 0.
    int _accumulatedSessionTime = 0;
    bool _activated = false;
};

void InstallSessions(Container& container);

} // namespace TansyBrook
