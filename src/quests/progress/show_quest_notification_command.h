#pragma once

#include "core/commands/command.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class QuestData;
class WindowManager;

/// Puts the quest's note on the main screen, when the main screen is open.
class ShowQuestNotificationCommand final : public IExecutableCommand {
public:
    explicit ShowQuestNotificationCommand(Ref<QuestData> quest) : _quest(std::move(quest)) {}

    void Execute() override;

private:
    Inject<WindowManager, InjectMode::Optional> _windowManager;
    Ref<QuestData> _quest;
};

} // namespace TansyBrook
