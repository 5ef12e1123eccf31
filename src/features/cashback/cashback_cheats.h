#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ICheatableCashbackController;
class ITimeProvider;

/// Adds the cashback's commands to the menu.
void AddCashbackCheats(CheatList& list);

/// Starts a cashback period, or ends the one that is active; the controller ignores what does not apply.
class SwitchCashbackCheat final : public ICheat {
public:
    explicit SwitchCashbackCheat(bool start) : _start(start) {}
    std::string Name() const override { return _start ? "Start Cashback" : "End Cashback"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    bool _start;
    Inject<ICheatableCashbackController> _controller;
    std::vector<std::string> _tags = {"Events"};
};

/// Moves the end of the active period to this many seconds from now.
class SetCashbackRemainingTimeCheat final : public ICheat {
public:
    explicit SetCashbackRemainingTimeCheat(int seconds) : _seconds(seconds) {}
    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    int _seconds;
    Inject<ICheatableCashbackController> _controller;
    Inject<ITimeProvider> _time;
    std::vector<std::string> _tags = {"Events"};
};

} // namespace TansyBrook
