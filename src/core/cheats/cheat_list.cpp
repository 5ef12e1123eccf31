/*
 * Puts the collected commands in menu order and logs those that could not be made.
 */
#include "core/cheats/cheat_list.h"

#include <algorithm>

#include "core/logging/log.h"

namespace TansyBrook {

std::vector<Ref<ICheat>> CheatList::InMenuOrder() const {
    std::vector<Entry> entries = _entries;
    // Stability keeps the order of adding within a slot: A in ClearSaves, B in SkipTutorial, C in
    // ClearSaves gives B, A, C.
    std::ranges::stable_sort(entries, {}, &Entry::Slot);
    std::vector<Ref<ICheat>> cheats;
    cheats.reserve(entries.size());
    for (Entry& entry : entries)
        cheats.push_back(std::move(entry.Cheat));
    return cheats;
}

void CheatList::Refuse(const std::exception& error) {
    Log::Warning("[Cheats] A command was left out of the menu: " + Log::Describe(error));
}

} // namespace TansyBrook
