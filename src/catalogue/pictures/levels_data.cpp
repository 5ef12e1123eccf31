/*
 * Keeps the pictures in the order they were added, with a map for lookup by id and a list for each
 * tag that is built on first request. Add empties the tag lists, since a new picture may belong in
 * one.
 */
#include "catalogue/pictures/levels_data.h"

#include <fmt/format.h>

#include "runtime/text/text.h"

namespace TansyBrook {

void LevelsData::Add(int idx, Ref<LevelDef> def, std::string data, std::string file) {
    if (_byId.contains(def->Id))
        throw std::invalid_argument(fmt::format("There is already a picture with the id '{}'", def->Id));
    _levels.push_back(New<LevelData>(idx, def, std::move(data), std::move(file)));
    _byId.emplace(def->Id, _levels.back());
    _byTag.clear();
}

Ref<LevelData> LevelsData::GetLevel(const std::string& id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

Ref<LevelData> LevelsData::GetLevel(int idx) const {
    // Add does not check indexes for duplicates, so the first picture added with this one is
    // found.
    const auto found = std::ranges::find(_levels, idx, &LevelData::Idx);
    return found == _levels.end() ? nullptr : *found;
}

const LevelList& LevelsData::GetLevelsWithTag(const std::string& tag) const {
    // All blank tags share one entry. The returned reference holds only until the next Add, which
    // clears the map.
    const auto [entry, isNew] = _byTag.try_emplace(IsBlank(tag) ? "" : tag);
    LevelList& tagged = entry->second;
    if (isNew) {
        std::ranges::copy_if(_levels, std::back_inserter(tagged),
                             [&](const Ref<LevelData>& level) { return level->Def->CompareTag(tag); });
        std::ranges::stable_sort(tagged, {}, &LevelData::Idx);
    }
    return tagged;
}

} // namespace TansyBrook
