#pragma once

#include "core/commands/command_handler.h"
#include "painting/gameplay/finish_game_command.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class LobbyController;

/// Ends the game as completed, shows the complete screen and returns to the meta game.
class FinishGameSuccessCommandHandler final : public CommandHandler<FinishGameSuccessCommand> {
    void Handle(Ref<FinishGameSuccessCommand> command) override;

    Inject<Container> _container;
    LazyInject<LobbyController> _lobby;
};

/// Ends the game as failed and returns to the meta game.
class FinishGameFailCommandHandler final : public CommandHandler<FinishGameFailCommand> {
    void Handle(Ref<FinishGameFailCommand> command) override;

    Inject<Container> _container;
    LazyInject<LobbyController> _lobby;
};

} // namespace TansyBrook
