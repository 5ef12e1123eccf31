#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// The hidden way into the testers' menu, for the settings window, which comes before the menu.
class IDebugUnlock : public virtual Object {
public:
    /// One tap on the hidden control; every sixth opens the access code's screen.
    virtual void TryEnable() = 0;
};

} // namespace TansyBrook
