#pragma once

#include <vector>

#include "defs/restriction_def.h"

namespace TansyBrook {

/// How many returns from a picture pass before the tracking prompt may come again on play, where its conditions pass.
struct IdfaCoreExitsDef : virtual Object {
    int Amount = 0;
    RestrictionList Restrictions;
};

/// When the game asks the player for permission to track (docs/tracking_prompt.md).
struct IdfaDef : virtual Object {
    /// The device's own prompt at start-up, with no explanation first.
    RestrictionList ShowOnStartRestrictions;
    /// The mascot and the explanation, then the device's prompt, as a picture is started.
    RestrictionList ShowOnPlayRestrictions;
    /// The first entry whose conditions pass sets the returns to wait after an explanation was shown.
    std::vector<Ref<IdfaCoreExitsDef>> IdfaCoreExits;
};

} // namespace TansyBrook
