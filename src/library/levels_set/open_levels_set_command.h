#pragma once

#include <string>

#include "core/commands/command.h"

namespace TansyBrook {

class IWindowsService;

/// Shows the offer of a set of pictures that the player composes, and ends when it is gone. A failure is logged.
class OpenLevelsSetCreationWindowCommand final : public IExecutableAsyncCommand {
public:
    /// `openContext` says where the offer was opened from, for its analytics: "levels_feed" or "mall".
    OpenLevelsSetCreationWindowCommand(bool isOpenedAutomatically, std::string openContext)
        : _isOpenedAutomatically(isOpenedAutomatically), _openContext(std::move(openContext)) {}

    Task<> Execute() override;

private:
    Inject<IWindowsService> _windows;
    const bool _isOpenedAutomatically;
    const std::string _openContext;
};

} // namespace TansyBrook
