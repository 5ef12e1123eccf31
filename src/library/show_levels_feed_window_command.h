#pragma once

#include "core/commands/command.h"
#include "defs/records/resource_type.h"

namespace TansyBrook {

class CommandExecutor;
class IWindowsService;

/// Opens the picture library, with every control locked until it is fully shown.
class ShowLevelsFeedWindowCommand final : public IExecutableAsyncCommand {
public:
    Task<> Execute() override;

private:
    Inject<IWindowsService> _windows;
};

/// Tells a player who lacks stars how to earn them, and opens the bank for one who lacks gold. Any other resource
/// is an error to the caller.
class ShowNotEnoughResourcesWindowCommand final : public IExecutableCommand {
public:
    explicit ShowNotEnoughResourcesWindowCommand(ResourceType type) : _type(type) {}

    void Execute() override;

private:
    Inject<CommandExecutor> _commands;
    Inject<IWindowsService> _windows;
    ResourceType _type;
};

} // namespace TansyBrook
