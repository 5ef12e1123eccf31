#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class LootBoxesController;

/// Adds the menu's openings of the free pictures' box.
void AddLootBoxCheats(CheatList& list);

/// Opens the free pictures' box a number of times in one go, each opening given, counted, reported and saved as usual.
class ActivateSmallLootboxCheat final : public ICheat {
public:
    explicit ActivateSmallLootboxCheat(int count) : _count(count) {}
    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    int _count;
    std::vector<std::string> _tags = {"Core"};
    Inject<LootBoxesController> _lootBoxes;
};

} // namespace TansyBrook
