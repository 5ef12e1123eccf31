#pragma once

#include <string>
#include <vector>

#include "core/collections/sorted_hash_set.h"
#include "defs/painting/core_background_def.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;

struct CoreBackgroundsSave {
    std::vector<std::string> AcquiredBackgrounds;
    std::string CurrentBackground;
};

/// The backgrounds that the player owns, and the one in use.
class CoreBackgroundsData : public virtual Object {
public:
    /// Grants those that are available by default.
    void Initialize();
    /// Falls back to the first that is available by default; none when there is none.
    Ref<CoreBackgroundDef> GetCurrentBackground() const;

    CoreBackgroundsSave Save() const { return {AcquiredBackgrounds.Items(), CurrentBackground}; }
    void Restore(const CoreBackgroundsSave& save);

    std::string CurrentBackground;
    SortedHashSet<std::string> AcquiredBackgrounds;

private:
    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook
