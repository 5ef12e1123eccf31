#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IWindowsService;
class RateUsData;

/// Adds the rate-us prompt's commands to the menu.
void AddRateUsCheats(CheatList& list);

/// Changes the prompt's record, then closes the menu. Nothing is saved until the game's next save.
class RateUsCheatBase : public ICheat {
public:
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() final;

protected:
    virtual void Change(RateUsData& data) = 0;

private:
    Inject<RateUsData> _data;
    std::vector<std::string> _tags = {"META"};
};

/// As if the player had never been asked.
class ResetRateUsCheat final : public RateUsCheatBase {
public:
    std::string Name() const override { return "RateUs: Reset"; }

private:
    void Change(RateUsData& data) override;
};

/// The last request counts as made with another version of the game.
class MarkLastVersionAsChangedRateUsCheat final : public RateUsCheatBase {
public:
    std::string Name() const override { return "RateUs: Mark version as changed"; }

private:
    void Change(RateUsData& data) override;
};

/// Moves the last request some days back. A player never asked stays so.
class SimulateDaysPassedRateUsCheat : public RateUsCheatBase {
protected:
    explicit SimulateDaysPassedRateUsCheat(int days) : _days(days) {}

private:
    void Change(RateUsData& data) final;

    int _days;
};

class Simulate1DayPassedRateUsCheat final : public SimulateDaysPassedRateUsCheat {
public:
    Simulate1DayPassedRateUsCheat() : SimulateDaysPassedRateUsCheat(1) {}
    std::string Name() const override { return "RateUs: Simulate 1 day passed"; }
};

class Simulate7DayPassedRateUsCheat final : public SimulateDaysPassedRateUsCheat {
public:
    Simulate7DayPassedRateUsCheat() : SimulateDaysPassedRateUsCheat(7) {}
    std::string Name() const override { return "RateUs: Simulate 7 days passed"; }
};

/// Shows the prompt at once, whatever its restrictions; it counts as a request.
class ShowRateUsWindowCheat final : public ICheat {
public:
    std::string Name() const override { return "Show RateUs Window"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<IWindowsService> _windows;
    std::vector<std::string> _tags = {"UI"};
};

} // namespace TansyBrook
