/*
 * Runs a command by looking up a handler for its runtime type and passing the command to it. The
 * handlers share one list, searched first for an exact type and then, in list order, for one that
 * accepts the command through a base class.
 */
#include "core/commands/command_executor.h"

#include <algorithm>

#include "core/logging/log.h"

namespace TansyBrook {
namespace {

template <class Executable>
class ExecutableCommandHandler final : public CommandHandler<Executable> {
    void Handle(Ref<Executable> command) override { command->Execute(); }
};

auto FindExact(std::vector<Ref<ICommandHandler>>& handlers, const std::type_info& type) {
    return std::ranges::find_if(handlers, [&](const auto& handler) { return handler->Type() == type; });
}

} // namespace

void CommandExecutor::Setup() {
    // These two go in first, so a handler for another base class is tried after them.
    SetHandler<ExecutableCommandHandler<IExecutableCommand>>();
    SetHandler<ExecutableCommandHandler<IExecutableAsyncCommand>>();
}

void CommandExecutor::Execute(const Ref<ICommand>& command) {
    ICommand& target = *command;
    auto found = FindExact(_handlers, typeid(target));
    if (found == _handlers.end())
        found = std::ranges::find_if(_handlers, [&](const auto& handler) { return handler->Accepts(target); });
    if (found == _handlers.end())
        return Log::Error("There is no registered handlers for command " + target.ClassName(),
                          LogMessageImportance::Low);
    // This reference keeps the handler alive if the command replaces it through SetHandler while
    // running.
    const Ref<ICommandHandler> handler = *found;
    handler->Handle(target);
}

void CommandExecutor::SetHandler(Ref<ICommandHandler> handler) {
    // Replacing in place keeps the handler's rank in the search by base.
    if (const auto earlier = FindExact(_handlers, handler->Type()); earlier != _handlers.end())
        *earlier = std::move(handler);
    else
        _handlers.push_back(std::move(handler));
}

void InstallCommandExecutor(Container& container) {
    container.Bind<CommandExecutor>();
}

} // namespace TansyBrook
