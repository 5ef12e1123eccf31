/*
 * Builds an HTTP call from a request object and folds the outcome, exceptions included, into a
 * SendResult. A repeated send is a loop over the single send: it writes a longer Timeout into the
 * shared request object, and the single send copies that into the HTTP request. The caller's
 * request therefore keeps the last time-out used. FormatBytes stands apart from this.
 */
#include "services/web/request_manager.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

HttpRequest Describe(RequestType type, const std::string& url, const IRequest& request) {
    switch (type) {
    // These two carry no body, so the request's fields are not read for them.
    case RequestType::Get:
    case RequestType::Head: return {.Method = type, .Url = url};
    case RequestType::Post:
    case RequestType::Put: return HttpRequest::Form(url, request.GetFields(), type);
    }
    // Thrown inside SendAsync's try block, so the caller gets it as a failed result.
    throw std::out_of_range("type");
}

SendResult<> Report(const std::exception& error) {
    Log::Exception(error);
    return SendResult<>::Failed(error.what());
}

} // namespace

Task<SendResult<>> RequestManager::SendAsync(RequestType type, Ref<IRequest> request, CancellationToken) {
    try {
        HttpRequest http = Describe(type, _baseUrl + request->GetEndPoint(), *request);
        http.TimeoutSeconds = request->Timeout;
        const HttpResponse response = co_await Http::Send(std::move(http));
        co_return response.IsSuccess() ? SendResult<>::Succeeded(response.Body) : SendResult<>::Failed(response.Error);
    } catch (const std::exception& error) {
        co_return Report(error);
    }
}

Task<SendResult<>> RequestManager::SendRepeatedlyAsync(RequestType type, Ref<IRequest> request, int step,
                                                       int maxTimeout, CancellationToken token) {
    try {
        // A step of at least 1 makes the time-out grow on each pass, so the loop must end.
        if (step < 1)
            throw std::invalid_argument("The time-out step must be at least a second");
        SendResult<> result;
        int timeout = 0;
        do {
            // The token is looked at between attempts only; one already under way is not
            // interrupted.
            if (token.IsCancelled())
                co_return SendResult<>::Failed("Timeout");
            // With step 5 and maxTimeout 15 the attempts get 5, 10 and 15 seconds. The addition
            // saturates, so a huge step cannot wrap to a negative time-out.
            request->Timeout = timeout = SaturatingAdd(timeout, step);
            // Named with its class to bypass virtual dispatch: RepeatedRequestManager overrides
            // SendAsync to call this method, and would recurse without end.
            result = co_await RequestManager::SendAsync(type, request);
            if (result.IsSucceeded)
                co_return result;
        } while (timeout < maxTimeout);
        Log::Warning(fmt::format("[{}] Request failed. url={}{}", ClassName(), _baseUrl, request->GetEndPoint()));
        co_return SendResult<>::Failed("Timeout: " + result.Error);
    } catch (const std::exception& error) {
        co_return Report(error);
    }
}

std::string Utilities::FormatBytes(int64_t count) {
    static constexpr std::array Units{"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    if (count == 0)
        return "0B";
    double value = static_cast<double>(count);
    size_t unit = 0;
    // 1536 is divided once and gives "1.5 KB". The absolute value lets negative counts scale too,
    // and an int64_t reaches 8 EB at most, so the index stays within Units.
    for (; std::abs(value) >= 1024; value /= 1024)
        ++unit;
    return fmt::format("{:g} {}", RoundHalfToEven(value, 1), Units.at(unit));
}

} // namespace TansyBrook
