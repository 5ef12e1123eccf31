/*
 * Remembers which decor store items the player has viewed, as a list of ids in the order they were
 * marked, and passes that list through the mall's save.
 */
#include "model/mall/mall_data.h"

#include <algorithm>

#include "defs/game_def.h"
#include "defs/mall/mall_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(DecorStoreSave) {
    FIELD(ViewedItems);
}

DESCRIBE(MallSave) {
    FIELD(DecorStoreSave);
}

DESCRIBE(MallData) {}

bool DecorStoreData::IsItemViewed(const std::string& itemId) const {
    return std::ranges::find(_viewed, itemId) != _viewed.end();
}

void DecorStoreData::SetItemViewed(const std::string& itemId, bool viewed) {
    auto found = std::ranges::find(_viewed, itemId);
    if (!viewed) {
        // Unmarking an item that was never marked does nothing; erasing the end iterator would be
        // undefined.
        if (found != _viewed.end())
            _viewed.erase(found);
    } else if (found == _viewed.end()) {
        // Added only when absent, so marking an item twice leaves one entry and a single erase is
        // enough to unmark it.
        _viewed.push_back(itemId);
    }
}

void DecorStoreData::RemoveItemViewData(const std::string& itemId) {
    SetItemViewed(itemId, false);
}

DecorStoreSave DecorStoreData::Save() const {
    return {_viewed};
}

void DecorStoreData::Restore(const TansyBrook::DecorStoreSave& save) {
    // An absent list in the save therefore means that nothing has been viewed.
    _viewed.clear();
    if (save.ViewedItems)
        _viewed = *save.ViewedItems;
}

const MallDef& MallData::Def() const {
    return *_gameDef->Mall;
}

MallSave MallData::Save() const {
    return {DecorStoreData.Save()};
}

void MallData::Restore(const std::optional<MallSave>& save) {
    // No mall save at all leaves the viewed items as they are, while a mall save without a decor
    // store part clears them.
    if (save)
        DecorStoreData.Restore(save->DecorStoreSave.value_or(TansyBrook::DecorStoreSave{}));
}

} // namespace TansyBrook
