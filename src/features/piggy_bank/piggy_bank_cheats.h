#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ICheatablePiggyBankController;
class IPiggyBankController;

/// Adds the piggy bank's commands to the menu; the amounts to set are read from the definitions as it is built.
void AddPiggyBankCheats(CheatList& list);

/// The piggy bank's commands close the menu and act half a second of real time later, once it has gone.
class PiggyBankCheat : public ICheat {
public:
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() final;

protected:
    virtual void Apply() = 0;

private:
    Task<> Later();
    std::vector<std::string> _tags = {"Events"};
};

class AddGoldToPiggyBankCheat final : public PiggyBankCheat {
public:
    explicit AddGoldToPiggyBankCheat(int amount) : Amount(amount) {}
    std::string Name() const override;

    int Amount;

private:
    void Apply() override;
    Inject<IPiggyBankController> _controller;
};

class SetGoldInPiggyBankCheat final : public PiggyBankCheat {
public:
    explicit SetGoldInPiggyBankCheat(int amount) : Amount(amount) {}
    std::string Name() const override;

    int Amount;

private:
    void Apply() override;
    Inject<ICheatablePiggyBankController> _controller;
};

class ResetGoldInPiggyBankCheat final : public PiggyBankCheat {
public:
    std::string Name() const override { return "Reset gold in Piggy Bank"; }

private:
    void Apply() override;
    Inject<ICheatablePiggyBankController> _controller;
};

} // namespace TansyBrook
