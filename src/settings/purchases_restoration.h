#pragma once

#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// The store's restore of earlier purchases, as the settings reach it. The store's installer binds it.
class IPurchasesRestoration : public virtual Object {
public:
    virtual bool CanRestorePurchases() const = 0;
    /// Calls one of the two once the store has answered, then shows the result and ends when it is closed.
    virtual Task<> RestorePurchasesAsync(Callback<void()> onSuccess, Callback<void()> onFailure) = 0;
};

} // namespace TansyBrook
