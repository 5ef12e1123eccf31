#pragma once

#include <concepts>
#include <vector>

#include "core/commands/command_handler.h"
#include "runtime/types/container.h"

namespace TansyBrook {

/// The command bus: makes commands in its container and runs them.
///
///     _commands->Execute<OpenShopCommand>(tab);
///     const bool bought = co_await _commands->ExecuteAsync<BuyCommand>(product);
class CommandExecutor final : public virtual Object {
public:
    /// Makes a command for someone to run later.
    template <std::derived_from<ICommand> T, class... Args>
    Ref<T> Create(Args&&... args) {
        return _container->Create<T>(std::forward<Args>(args)...);
    }

    /// Hands the command to the handler of its exact type, or else to the first registered for one of its bases; those
    /// of the executable commands come first. The task of an asynchronous command is dropped.
    void Execute(const Ref<ICommand>& command);
    template <std::derived_from<ICommand> T, class... Args>
    Ref<T> Execute(Args&&... args) {
        const Ref<T> command = Create<T>(std::forward<Args>(args)...);
        Execute(Ref<ICommand>(command));
        return command;
    }

    /// Starts an asynchronous command, with no handler in between, and returns its task.
    template <int&... Deduced, class T>
    auto ExecuteAsync(const Ref<T>& command) {
        return command->Execute();
    }
    template <std::derived_from<ICommand> T, class... Args>
    auto ExecuteAsync(Args&&... args) {
        return ExecuteAsync(Create<T>(std::forward<Args>(args)...));
    }

    /// Replaces any earlier handler of the same type.
    void SetHandler(Ref<ICommandHandler> handler);
    template <std::derived_from<ICommandHandler> T>
    void SetHandler() {
        SetHandler(_container->Create<T>());
    }

private:
    void Setup() override;

    Inject<Container> _container;
    std::vector<Ref<ICommandHandler>> _handlers;
};

/// Gives a container an executor of its own, whose commands see that container's services.
void InstallCommandExecutor(Container& container);

} // namespace TansyBrook
