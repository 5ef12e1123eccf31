#pragma once

#include "runtime/objects/event.h"

namespace TansyBrook {

/// The readiness of the mobile back end, which serves the remote configuration and takes analytics and crash reports.
class IBackendApplication : public virtual Object {
public:
    virtual bool IsReady() const = 0;

    /// Raised once, when it becomes ready. Test IsReady first: it may be ready from the start.
    Event<> OnReady;
};

/// On a desktop the back end depends on nothing, so it is ready at once.
class BackendApplication : public IBackendApplication {
public:
    bool IsReady() const override { return true; }
};

} // namespace TansyBrook
