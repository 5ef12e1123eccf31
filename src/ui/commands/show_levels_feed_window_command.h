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

// TODO(monetisation/in_apps): the commands that open the store's windows: RestorePurchasesCommand, ShowIapWindowCommand
// and ShowNotEnoughCoinsDialogCommand.
// TODO(monetisation/shop): ShowNotEnoughResourcesWindowCommand.
// TODO(quests/progress): ShowQuestNotificationCommand, which puts a note on the main screen by AddQuestNotification.

} // namespace TansyBrook
