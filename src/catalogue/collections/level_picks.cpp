/*
 * Picks pictures at random, either a number of them or as many as a budget of cells allows. Each
 * pick is struck off before the next draw, so none repeats.
 */
#include "catalogue/collections/level_picks.h"

#include "runtime/values/random.h"

namespace TansyBrook::LevelPicks {

LevelList Draw(LevelList candidates, int count) {
    LevelList picks;
    // The signed size makes a negative count give an empty list instead of turning into a huge
    // one.
    while (std::ssize(picks) < count && !candidates.empty()) {
        const auto pick = candidates.begin() + Random::Shared().Index(candidates.size());
        picks.push_back(*pick);
        candidates.erase(pick);
    }
    return picks;
}

LevelList DrawWithinBudget(const LevelList& candidates, int budget) {
    LevelList picks;
    std::vector<bool> taken(candidates.size());
    const auto cells = [&](size_t index) { return candidates[index]->Def->SegmentsCount; };
    while (budget > 0 && picks.size() < candidates.size()) {
        size_t index = Random::Shared().Index(candidates.size());
        // Steps past taken pictures and wraps at the end; the loop condition leaves at least one
        // free, so this ends.
        while (taken[index])
            index = (index + 1) % candidates.size();
        if (cells(index) > budget && !picks.empty()) {
            index = 0;
            while (index < candidates.size() && (taken[index] || cells(index) >= budget))
                ++index;
            if (index == candidates.size())
                break;
        }
        taken[index] = true;
        picks.push_back(candidates[index]);
        // A first pick of 250 cells on a budget of 100 leaves -150, which ends the loop with that
        // one picture.
        budget -= cells(index);
    }
    return picks;
}

} // namespace TansyBrook::LevelPicks
