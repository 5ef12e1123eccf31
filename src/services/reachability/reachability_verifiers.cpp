/*
 * Finds out whether the network is usable by sending HEAD requests to known servers. The two
 * concrete verifiers just fill in _address during Setup and inherit the request itself from
 * WebInternetReachabilityVerifier. The proxy asks them one after the other and stops at the first
 * success. Exceptions other than a cancellation leave the web verifier and are logged by the
 * proxy, which then moves on.
 */
#include "services/reachability/reachability_verifiers.h"

#include "core/logging/log.h"
#include "runtime/text/pattern.h"
#include "standins/bundles/local_bundle_server.h"
#include "standins/server/local_server.h"

namespace TansyBrook {

Task<bool> WebInternetReachabilityVerifier::Verify(CancellationToken token) {
    // An empty address means there is nobody to ask, so no request is sent.
    if (_address.empty())
        co_return false;
    try {
        const HttpResponse response = co_await Http::Send({.Method = HttpMethod::Head, .Url = _address}, token);
        // Status 0 stands for no answer. A 404 or a 500 still proves that the server was reached
        // and gives true.
        co_return response.Status != 0;
    } catch (const OperationCancelled&) {
        co_return false;
    }
}

void ContentServerInternetReachabilityVerifier::Setup() {
    // Keeps scheme, host and port and drops the rest: host:8080/a/b?c becomes host:8080/. The
    // match stops before the first slash, so exactly one is added. A content URL that is not http
    // or https leaves _address empty, and Verify then answers false.
    if (const auto origin = Pattern("^https?://[^/?#]+", Pattern::Case::Ignored).Find(ContentUrl(*_server)))
        _address = origin->Text() + '/';
}

void PublicSiteInternetReachabilityVerifier::Setup() {
    _address = _server->ConfiguredUrl("ReachabilityUrl", LocalServer::TimePath);
}

Task<bool> ProxyInternetReachabilityVerifier::Verify(CancellationToken token) {
    for (const Ref<IInternetReachabilityVerifier>& verifier : _verifiers) {
        // A cancelled verifier answers false just like an unreachable server; this check keeps the
        // next one from being started after the caller has given up.
        if (token.IsCancelled())
            break;
        try {
            if (co_await verifier->Verify(token))
                co_return true;
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    co_return false;
}

void InstallReachability(Container& container) {
    const auto make = [](Container& owner) {
        // The order in the list is the order of asking: the public site is tried when the content
        // server gave no success.
        return owner.Create<ProxyInternetReachabilityVerifier>(
            ProxyInternetReachabilityVerifier::Verifiers{owner.Create<ContentServerInternetReachabilityVerifier>(),
                                                         owner.Create<PublicSiteInternetReachabilityVerifier>()});
    };
    container.BindFactory<IInternetReachabilityVerifier>(make).Transient();
}

} // namespace TansyBrook
