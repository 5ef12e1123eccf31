#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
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
    /// Real seconds for the whole exchange, but for a stepped game's request to a server of its own (ServeInGame).
    /// There is always a limit: 0 or less means the default.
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

/// The longest that a stepped game waits for a server of its own; see ServeInGame.
inline constexpr double InGamePatienceSeconds = 600;

/// Says whether a request goes to a server that this game runs itself, and is answered as soon as the machine lets
/// it rather than held on purpose, as a fault that a test makes holds it.
using InGameServer = std::function<bool(const std::string& url)>;

/// Adds a server that this game runs itself, until the game ends. A stepped game's clock stands still while a frame
/// waits for its requests, so only a slow machine can make such a server late, and that should not change how the game
/// goes on: a request to it there waits for the answer as long as the machine takes, up to InGamePatienceSeconds,
/// whatever time-out the request names. Elsewhere, and for a request held on purpose, the time-outs stand.
void ServeInGame(InGameServer server);

} // namespace Http
} // namespace Engine
