#pragma once

#include <string>
#include <vector>

#include "runtime/tasks/task.h"
#include "runtime/types/container.h"

namespace TansyBrook {

class LocalServer;

/// Asks whether an outside server can be reached right now.
class IInternetReachabilityVerifier : public virtual Object {
public:
    /// The caller bounds the wait: a cancellation answers false.
    virtual Task<bool> Verify(CancellationToken token) = 0;
};

/// Sends a HEAD request. Any answer will do, even an error status.
class WebInternetReachabilityVerifier : public IInternetReachabilityVerifier {
public:
    explicit WebInternetReachabilityVerifier(std::string address = {}) : _address(std::move(address)) {}
    Task<bool> Verify(CancellationToken token) override;

protected:
    std::string _address;
};

/// Asks the server that the bundles come from.
class ContentServerInternetReachabilityVerifier final : public WebInternetReachabilityVerifier {
    void Setup() override;

    Inject<LocalServer> _server;
};

/// Asks the site that the setting ReachabilityUrl names.
class PublicSiteInternetReachabilityVerifier final : public WebInternetReachabilityVerifier {
    void Setup() override;

    Inject<LocalServer> _server;
};

/// Asks several verifiers in turn, until one succeeds. One that fails is logged and passed over.
class ProxyInternetReachabilityVerifier final : public IInternetReachabilityVerifier {
public:
    using Verifiers = std::vector<Ref<IInternetReachabilityVerifier>>;

    explicit ProxyInternetReachabilityVerifier(Verifiers verifiers) : _verifiers(std::move(verifiers)) {}
    Task<bool> Verify(CancellationToken token) override;

private:
    Verifiers _verifiers;
};

void InstallReachability(Container& container);

} // namespace TansyBrook
