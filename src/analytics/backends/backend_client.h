#pragma once

#include "core/logging/log.h"
#include "runtime/types/inject.h"
#include "standins/backend/backend_application.h"

namespace TansyBrook {

/// A user of the mobile back end, which may do nothing until that is ready.
class BackendClient : public virtual Object {
protected:
    /// Calls Start now, or as soon as the back end is ready. Once that has succeeded this does nothing.
    void StartWhenReady() {
        if (_isInitialized)
            return;
        _backend->OnReady.Unsubscribe(this, &BackendClient::StartWhenReady);
        if (_backend->IsReady())
            _isInitialized = Log::Guard([this] { Start(); });
        else
            _backend->OnReady.Subscribe(this, &BackendClient::StartWhenReady);
    }
    virtual void Start() {}
    bool IsInitialized() const { return _isInitialized; }

private:
    Inject<IBackendApplication> _backend;
    bool _isInitialized = false;
};

} // namespace TansyBrook
