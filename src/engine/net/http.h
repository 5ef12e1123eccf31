#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/tasks/task.h"
#include "runtime/text/encoding.h"

namespace Engine {

enum class HttpMethod { Get, Head, Post, Put };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first header of that name, in any letter case; empty when there is none.
std::string FindHeader(const HttpHeaders& headers, std::string_view name);

/// How far a download has come; it may be read while the request runs.
struct HttpProgress {
    std::atomic<int64_t> Received = 0;
    /// Zero until the server has said.
    std::atomic<int64_t> Total = 0;

    float Fraction() const { return Total > 0 ? static_cast<float>(Received) / static_cast<float>(Total) : 0; }
};

struct HttpRequest {
    static constexpr double DefaultTimeoutSeconds = 60;

    /// A request whose body is a URL-encoded form.
    static HttpRequest Form(std::string url, const FormFields& fields, HttpMethod method = HttpMethod::Post);

    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    HttpHeaders Headers;
    std::string Body;
    /// Real seconds for the whole exchange. There is always a limit: 0 or less means the default.
    double TimeoutSeconds = DefaultTimeoutSeconds;
    /// A longer answer fails instead of filling the memory.
    size_t MaxResponseBytes = 256 << 20;
    std::shared_ptr<HttpProgress> Progress;
};

struct HttpResponse {
    bool IsSuccess() const { return Error.empty(); }

    /// Zero when no answer came.
    int Status = 200;
    HttpHeaders Headers;
    std::string Body;
    /// What went wrong: the connection, the time-out, or a status of 400 or above.
    std::string Error;
};

namespace Http {

/// Sends an HTTP or HTTPS request in the background, checking certificates and following redirects. Every failure is
/// in the response; only a cancellation throws. The game's teardown aborts the request.
Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

} // namespace Http
} // namespace Engine
