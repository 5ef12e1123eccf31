// The testers' command of the roulettes: every wheel stops on the sector that gives a chosen buff, or spins freely
// again.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "defs/painting/painting_buff_type.h"

namespace TansyBrook {

/// Adds the commands of this file to the menu.
void AddRouletteCheats(CheatList& list);

/// Forces the result of every roulette for the rest of the run; Unknown gives the choice back to chance.
class ForceRouletteResultCheat final : public ICheat {
public:
    explicit ForceRouletteResultCheat(PaintingBuffType result) : Result(result) {}

    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    const PaintingBuffType Result;

private:
    std::vector<std::string> _tags = {"META"};
};

} // namespace TansyBrook
