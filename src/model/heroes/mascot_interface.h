// What the flows before the heroes ask of the guide character drawn over the screens; the mascot binds it.
#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// The one guide character of the run.
class IMascot : public virtual Object {
public:
    /// Starts it leaving, without waiting; a hidden one stays as it is.
    virtual void Hide() = 0;
};

} // namespace TansyBrook
