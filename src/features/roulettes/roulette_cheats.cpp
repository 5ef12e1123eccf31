/*
 * Offers testers a menu command for each listed buff and hands the chosen one to
 * RouletteController, whose static setting is read at the next draw.
 */
#include "features/roulettes/roulette_cheats.h"

#include "core/cheats/cheat_menu.h"
#include "features/roulettes/roulette_controller.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

void AddRouletteCheats(CheatList& list) {
    using enum PaintingBuffType;
    // Unknown becomes the reset command, since Name and RouletteController both treat it as no
    // forced result.
    for (const PaintingBuffType result : {BrushBooster, SearchBooster, PixelBucks, GoldMultiplier, Unknown})
        list.Add<ForceRouletteResultCheat>(CheatSlot::ForceRouletteResult, result);
}

std::string ForceRouletteResultCheat::Name() const {
    if (Result == PaintingBuffType::Unknown)
        return "Force Roulette Reset";
    return "Force Roulette to " + EnumName(Result);
}

void ForceRouletteResultCheat::Execute() {
    RouletteController::SetForcedResult(Result);
    CheatMenu::Close();
}

} // namespace TansyBrook
