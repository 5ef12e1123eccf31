#pragma once

#include <string>

#include "core/commands/command.h"
#include "defs/records/resource_type.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IWindowsService;

/// Opens the resource's mini shop, and ends when that begins to close. An error is logged.
class PurchaseResourceCommand final : public IExecutableAsyncCommand {
public:
    PurchaseResourceCommand(ResourceType type, std::string context) : _type(type), _context(std::move(context)) {}

    Task<> Execute() override;

private:
    Inject<IWindowsService> _windows;
    const ResourceType _type;
    const std::string _context;
};

} // namespace TansyBrook
