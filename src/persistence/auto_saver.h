#pragma once

#include "runtime/types/inject.h"

namespace TansyBrook {

class IApplicationEventProvider;
class IGameStateController;
class PlayerController;

/// Once enabled, saves locally whenever the game is paused or quits.
class AutoSaver final : public virtual Object {
public:
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    void Dispose() override;

private:
    void Setup() override;
    void OnApplicationPause(bool isPaused);
    void OnApplicationQuit();

    Inject<IApplicationEventProvider> _events;
    Inject<IGameStateController> _controller;
    Inject<PlayerController> _player;
    bool _isEnabled = false;
};

} // namespace TansyBrook
