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

// TODO(monetisation/in_apps): the commands that open the store's windows: RestorePurchasesCommand,
// ShowIapWindowCommand, ShowNotEnoughCoinsDialogCommand, and ShowNotEnoughResourcesWindowCommand, which opens the
// no-stars dialog for stars and the bank for gold.
// TODO(quests/progress): ShowQuestNotificationCommand, which puts a note on the main screen by AddQuestNotification.

} // namespace TansyBrook
