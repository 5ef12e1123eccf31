#pragma once

#include <map>
#include <unordered_map>

#include "catalogue/pictures/level_data.h"

namespace TansyBrook {

/// The catalogue: every picture that the game has, whether or not the player owns it.
class LevelsData : public virtual Object {
public:
    const LevelList& Levels() const { return _levels; }
    /// Throws, adding nothing, when the id is taken. `file` is where `data` was read, for the log.
    void Add(int idx, Ref<LevelDef> def, std::string data, std::string file = {});

    // Both give none when there is no such picture.
    Ref<LevelData> GetLevel(const std::string& id) const;
    Ref<LevelData> GetLevel(int idx) const;
    /// In the order of their indexes. A blank tag gives the untagged ones.
    const LevelList& GetLevelsWithTag(const std::string& tag) const;

private:
    LevelList _levels;
    std::unordered_map<std::string, Ref<LevelData>> _byId;
    mutable std::map<std::string, LevelList> _byTag;
};

} // namespace TansyBrook
