#pragma once

#include "engine/net/http.h"
#include "services/web/request.h"
#include "services/web/send_result.h"

namespace TansyBrook {

using RequestType = HttpMethod;

/// Sends requests to one server. Nothing here throws: every failure is a result.
class IRequestManager : public virtual Object {
public:
    virtual const std::string& BaseURL() const = 0;

    /// One attempt, which runs to its end whatever the token says.
    virtual Task<SendResult<>> SendAsync(RequestType type, Ref<IRequest> request, CancellationToken token = {}) = 0;
    /// Tries again at once after a failure, each time with `step` more seconds of time-out, up to `maxTimeout`.
    virtual Task<SendResult<>> SendRepeatedlyAsync(RequestType type, Ref<IRequest> request, int step, int maxTimeout,
                                                   CancellationToken token = {}) = 0;

    // The same, reading the answer as T. One that cannot be read is a failure, and is not asked for again.
    template <class T>
    Task<SendResult<T>> SendAsync(RequestType type, Ref<IRequest> request, CancellationToken token = {}) {
        co_return SendResult<T>::FromJson(co_await SendAsync(type, request, token));
    }
    template <class T>
    Task<SendResult<T>> SendRepeatedlyAsync(RequestType type, Ref<IRequest> request, int step, int maxTimeout,
                                            CancellationToken token = {}) {
        co_return SendResult<T>::FromJson(co_await SendRepeatedlyAsync(type, request, step, maxTimeout, token));
    }
};

/// Sends over HTTP; the certificate of an HTTPS server is always checked.
class RequestManager : public IRequestManager {
public:
    explicit RequestManager(std::string baseUrl) : _baseUrl(std::move(baseUrl)) {}

    using IRequestManager::SendAsync;
    using IRequestManager::SendRepeatedlyAsync;

    const std::string& BaseURL() const override { return _baseUrl; }
    Task<SendResult<>> SendAsync(RequestType type, Ref<IRequest> request, CancellationToken token = {}) override;
    Task<SendResult<>> SendRepeatedlyAsync(RequestType type, Ref<IRequest> request, int step, int maxTimeout,
                                           CancellationToken token = {}) override;

private:
    std::string _baseUrl;
};

/// A manager whose every send is a repeated one.
class RepeatedRequestManager final : public RequestManager {
public:
    RepeatedRequestManager(int baseTimeout, int maxTimeout, std::string baseUrl)
        : RequestManager(std::move(baseUrl)), _baseTimeout(baseTimeout), _maxTimeout(maxTimeout) {}

    using RequestManager::SendAsync;

    Task<SendResult<>> SendAsync(RequestType type, Ref<IRequest> request, CancellationToken token = {}) override {
        return SendRepeatedlyAsync(type, request, _baseTimeout, _maxTimeout, token);
    }

private:
    int _baseTimeout;
    int _maxTimeout;
};

namespace Utilities {

/// "1.5 KB".
std::string FormatBytes(int64_t count);

} // namespace Utilities
} // namespace TansyBrook
