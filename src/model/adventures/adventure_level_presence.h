#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Whether an adventure level is on screen, for the features before adventures that behave otherwise while one is.
class IAdventureLevelPresence : public virtual Object {
public:
    virtual bool IsAdventureLoaded() const = 0;
};

} // namespace TansyBrook
