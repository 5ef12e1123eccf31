// The testers' commands of the device's identity: the tracking question, and the ids that the back end knows this
// installation by, copied for the developer.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CommandExecutor;
class INativeToasts;
class Installations;
class PushMessaging;

/// Adds the commands of this file to the menu.
void AddIdentityCheats(CheatList& list);

/// Asks the tracking question again, whatever the conditions and the device's answer so far.
class RequestIdfaCheat final : public ICheat {
public:
    std::string Name() const override { return "Request Idfa"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<CommandExecutor> _commands;
    std::vector<std::string> _tags = {"DEV"};
};

/// Copies the push registration token, once one has arrived.
class FirebaseRegistrationTokenCheat final : public ICheat {
public:
    std::string Name() const override { return "Copy Firebase Registration Token"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<PushMessaging> _messaging;
    Inject<INativeToasts> _toasts;
    std::vector<std::string> _tags = {"DEV"};
};

/// Copies the id of this installation, as the back end's installations service gives it.
class FirebaseInstallationIdCheat final : public ICheat {
public:
    std::string Name() const override { return "Copy Firebase Installation Id"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override { CopyId(); }

private:
    Task<> CopyId();

    Inject<Installations> _installations;
    Inject<INativeToasts> _toasts;
    std::vector<std::string> _tags = {"DEV"};
};

} // namespace TansyBrook
