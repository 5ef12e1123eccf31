// The steps that ask the player for permission to track, at start-up and as a picture is started.
#pragma once

#include <string>

#include "core/commands/command.h"
#include "core/queues/async_initialization_task.h"
#include "features/idfa/idfa_commands.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameStateController;
class IAdvertisingIdProvider;
class IWindowsService;
class IdfaController;
class Mascot;
class PlayerData;

/// Asks the device's question and, with the player's permission, hands the advertising id to the save and the save
/// server.
class AskIdfaTask : public AsyncInitializationTask {
protected:
    Task<> AskIdfaNativeAsync();
    /// The explanation first; the device's question only when the player goes on. The counter of returns is set
    /// again in any case.
    Task<> AskIdfaAsync(std::string templatePath);

    Inject<IdfaController> _controller;
    Inject<IWindowsService> _windows;
    Inject<IAdvertisingIdProvider> _advertisingId;
    Inject<PlayerData> _player;
    Inject<GameStateController> _gameState;
    bool _isAccepted = false;
};

/// The device's question with no explanation, where the start-up conditions let it come.
class AskIdfaOnStartTask final : public AskIdfaTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;
};

/// The mascot and the explanation as a picture is started, where the conditions let them come; forced, whatever they
/// say.
class AskIdfaOnPlayTask final : public AskIdfaTask {
public:
    explicit AskIdfaOnPlayTask(bool isForced = false) : _isForced(isForced) {}

    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<Mascot> _mascot;
    bool _isForced;
};

} // namespace TansyBrook
