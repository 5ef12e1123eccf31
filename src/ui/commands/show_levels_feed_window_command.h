#pragma once

#include "core/commands/command.h"

namespace TansyBrook {

class IWindowsService;

/// Opens the picture library, with every control locked until it is fully shown.
class ShowLevelsFeedWindowCommand final : public IExecutableAsyncCommand {
public:
    Task<> Execute() override;

private:
    Inject<IWindowsService> _windows;
};

// TODO(monetisation): the commands that open the store's windows: RestorePurchasesCommand, ShowIapWindowCommand,
// ShowNotEnoughCoinsDialogCommand and ShowNotEnoughResourcesWindowCommand.
// TODO(quests): ShowQuestNotificationCommand.

} // namespace TansyBrook
