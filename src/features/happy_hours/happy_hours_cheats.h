#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class HappyHoursData;
class IHappyHoursController;
class ITimeProvider;

/// Adds the happy hours' commands to the menu.
void AddHappyHoursCheats(CheatList& list);

/// Ends the run that goes and lets every run start again, with no analytics and no end event.
class ClearHappyHoursCheat final : public ICheat {
public:
    std::string Name() const override { return "Clear Happy Hours"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<HappyHoursData> _data;
    std::vector<std::string> _tags = {"Events"};
};

class StartHappyHoursCheat final : public ICheat {
public:
    std::string Name() const override { return "Start Happy Hours"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<IHappyHoursController> _controller;
    std::vector<std::string> _tags = {"Events"};
};

/// Moves the end of the run that goes to this many seconds from now; below 1 it ends at the controller's next tick.
class SetHappyHoursRemainingTimeCheat final : public ICheat {
public:
    explicit SetHappyHoursRemainingTimeCheat(int seconds) : _seconds(seconds) {}
    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    int _seconds;
    Inject<HappyHoursData> _data;
    Inject<ITimeProvider> _time;
    std::vector<std::string> _tags = {"Events"};
};

} // namespace TansyBrook
