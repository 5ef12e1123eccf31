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

/// Starts or ends a cashback period; the controller ignores what does not apply.
class CashbackCheat : public ICheat {
public:
    const std::vector<std::string>& Tags() const override { return _tags; }

protected:
    ICheatableCashbackController& Controller() const { return *_controller; }

private:
    Inject<ICheatableCashbackController> _controller;
    std::vector<std::string> _tags = {"Events"};
};

/// Starts a cashback period, unless one is active.
class StartCashbackCheat final : public CashbackCheat {
public:
    std::string Name() const override { return "Start Cashback"; }
    void Execute() override;
};

/// Ends the active cashback period.
class EndCashbackCheat final : public CashbackCheat {
public:
    std::string Name() const override { return "End Cashback"; }
    void Execute() override;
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
