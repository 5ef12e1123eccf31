/*
 * Keeps the viewed and the owned skin ids in two lists that act as sets in order of arrival, since
 * additions go through Append, which skips an id already there. Owning a skin drops it from the
 * viewed list. Restore uses Append too, so duplicates in a save shrink to their first place.
 */
#include "model/heroes/wardrobe_data.h"

#include <algorithm>

#include "defs/game_def.h"
#include "defs/heroes/wardrobe_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(WardrobeSave) {
    FIELD(ViewedItems);
    FIELD(OwnedItems);
}

DESCRIBE(WardrobeData, Context) {}

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

void Append(std::vector<std::string>& list, const std::string& id) {
    if (!Contains(list, id))
        list.push_back(id);
}

void Remove(std::vector<std::string>& list, const std::string& id) {
    std::erase(list, id);
}

} // namespace

const WardrobeDef& WardrobeData::Def() const {
    return *_gameDef->Wardrobe;
}

bool WardrobeData::IsItemOwned(const std::string& skinId) const {
    return Contains(_owned, skinId);
}

bool WardrobeData::IsItemViewed(const std::string& skinId) const {
    return Contains(_viewed, skinId);
}

// Ownership is not looked at: a skin already owned can still be put on the viewed list.
void WardrobeData::SetItemViewed(const std::string& skinId, bool isViewed) {
    if (isViewed)
        Append(_viewed, skinId);
    else
        Remove(_viewed, skinId);
}

void WardrobeData::SetItemOwned(const std::string& skinId, bool isOwned) {
    if (isOwned) {
        // Runs for a skin already owned too, so a repeated call clears a later viewed mark.
        RemoveItemViewData(skinId);
        Append(_owned, skinId);
    } else {
        Remove(_owned, skinId);
    }
}

void WardrobeData::RemoveItemViewData(const std::string& skinId) {
    Remove(_viewed, skinId);
}

WardrobeSave WardrobeData::Save() const {
    return {.ViewedItems = _viewed, .OwnedItems = _owned};
}

void WardrobeData::Restore(const WardrobeSave& save) {
    _viewed.clear();
    _owned.clear();
    for (const std::string& id : save.ViewedItems.value_or(std::vector<std::string>{}))
        Append(_viewed, id);
    // The lists are restored independently, so an id saved in both stays in both.
    for (const std::string& id : save.OwnedItems.value_or(std::vector<std::string>{}))
        Append(_owned, id);
}

} // namespace TansyBrook
