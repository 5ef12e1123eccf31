/*
 * Declares three cheat menu commands for the daily bonus, each a small object with a name, tags
 * and an action. Two work on the controller and differ in what they touch: one moves the dates,
 * the other the count of taken days. The third goes straight to the window service.
 */
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ICheatableDailyBonusController;
class INativeToasts;
class IWindowsService;

/// Adds the daily bonus's commands to the menu.
void AddDailyBonusCheats(CheatList& list);

// Makes the waiting day ready at once by moving its dates back; a day that is already ready keeps
// its dates.
class SetDailyBonusReadyCheat final : public ICheat {
public:
    std::string Name() const override { return "Set DailyBonus to Ready state"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    // The cheat interface is injected, as SetReady and Skip are not part of IDailyBonusController.
    Inject<ICheatableDailyBonusController> _controller;
    // Kept as a member because Tags returns a reference to it.
    std::vector<std::string> _tags = {"META"};
};

/// Takes one bonus without its reward; the menu stays, so it may be tapped again.
class SkipDailyBonusCheat final : public ICheat {
public:
    std::string Name() const override { return "Skip Daily Bonus"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<ICheatableDailyBonusController> _controller;
    Inject<INativeToasts> _toasts;
    std::vector<std::string> _tags = {"META"};
};

// Opens the calendar in whatever state it is, before the first take too, which
// TryDisplayDailyBonus refuses to do.
class ShowDailyBonusesWindowCheat final : public ICheat {
public:
    std::string Name() const override { return "Show DailyBonusesWindow"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<IWindowsService> _windows;
    std::vector<std::string> _tags = {"UI"};
};

} // namespace TansyBrook
