/*
 * Fetches the present time over HTTP or NTP and reports it as a result that holds a time, an error
 * or neither. The HTTP source makes one request, the NTP source runs one background worker per
 * server and polls them from its coroutine, and the parallel source races other sources against
 * each other. RequestTime wraps any of them for callers that want callbacks. Cancellation travels
 * down through tokens, and for the NTP workers through a flag in the state they share.
 */
#include "core/time/network_time.h"

#include <chrono>
#include <mutex>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/net/http.h"
#include "engine/net/ntp.h"
#include "runtime/tasks/time.h"

namespace TansyBrook {
namespace {

// Each stage that fails returns its own message, so an unsuccessful answer is not searched for a
// date even if it carries one.
TimeRequestResult ReadDateHeader(const HttpResponse& response, const std::string& url) {
    const auto tagged = [](const std::string& text) { return "[HttpNetworkTimeService] " + text; };
    if (!response.IsSuccess())
        return TimeRequestResult(tagged(fmt::format("Network error with endpoint '{}': {}", url, response.Error)));
    const std::string header = FindHeader(response.Headers, "date");
    if (header.empty())
        return TimeRequestResult(tagged(fmt::format("DateHeader is null.\nResponseCode: {}", response.Status)));
    Log::Trace(tagged(fmt::format("Date header received {} from {}", header, url)));
    const std::optional<DateTime> time = DateTime::TryParseHttp(header);
    return time ? TimeRequestResult(*time) : TimeRequestResult(tagged("Can't parse header " + header));
}

/// What the threads of one NTP request share with it.
class NtpRace {
public:
    explicit NtpRace(float seconds) : _timeout(seconds) {}

    void Ask(const std::string& server, int port, const std::atomic<bool>& stop) {
        // The query gets this test to learn when to give up: the game stops the worker, the
        // request has ended, another server has answered, or the time is up. It calls Winner,
        // which takes the mutex, so the lock below must not be held yet.
        const std::optional<DateTime> time = QueryNtpServer(server, port, [&] {
            return stop || IsAbandoned || Winner() || std::chrono::steady_clock::now() - _start > _timeout;
        });
        const std::lock_guard lock(_mutex);
        // A failed query leaves an answer from another server in place.
        if (time)
            _winner = time;
    }
    std::optional<DateTime> Winner() {
        const std::lock_guard lock(_mutex);
        return _winner;
    }

    std::atomic<bool> IsAbandoned = false;

private:
    // Set when the race is made, so all workers share one time limit however late their threads
    // start.
    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    const std::chrono::duration<float> _timeout;
    std::mutex _mutex;
    std::optional<DateTime> _winner;
};

} // namespace

TimeRequestResult TimeRequestResult::Combine(const std::vector<TimeRequestResult>& results) {
    TimeRequestResult combined;
    combined._errorMessage = fmt::format("Combined {} TimeRequestResults.\n", results.size());
    // Messages are numbered from 0 in the order of the results. An error beside a time still makes
    // the combined result invalid, since IsValid wants a time and no errors.
    for (int index = 0; const TimeRequestResult& result : results) {
        if (!combined._time)
            combined._time = result._time;
        combined._hasErrors |= result._hasErrors;
        combined._errorMessage += fmt::format("[{}]: {}\n", index++, result._errorMessage);
    }
    return combined;
}

Task<> INetworkTimeService::RequestTime(Callback<void(DateTime)> onSuccess, Callback<void()> onFail) {
    // Stays without a time if the request throws, which leads to onFail. The callbacks run outside
    // the try, so an exception of theirs is not taken for a failed request.
    TimeRequestResult result;
    try {
        result = co_await RequestTimeAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    if (result.IsValid())
        onSuccess(result.Time());
    else
        onFail();
}

Task<TimeRequestResult> HttpNetworkTimeService::RequestTimeAsync(CancellationToken token) {
    try {
        const HttpRequest request{.Method = HttpMethod::Head, .Url = _url, .TimeoutSeconds = _timeoutSeconds};
        co_return ReadDateHeader(co_await Http::Send(request, token), _url);
    } catch (const OperationCancelled&) {
        // A cancelled request counts as no answer, not as an error.
        co_return TimeRequestResult::Empty();
    } catch (const std::exception& error) {
        co_return TimeRequestResult(Log::Describe(error));
    }
}

Task<TimeRequestResult> NtpNetworkTimeService::RequestTimeAsync(CancellationToken token) {
    // Shared with the workers, which may still be running after this coroutine has ended.
    const auto race = std::make_shared<NtpRace>(_timeoutSeconds);
    // Tells the workers to give up on every way out, including a failure to start one of them
    // after others are running.
    const Finally stopWorkers([&] { race->IsAbandoned = true; });
    try {
        for (const std::string& server : _servers) {
            // The server and port are copied, so a worker does not depend on this service staying
            // alive.
            RunInBackground([race, server, port = _port.value_or(NtpPort)](const std::atomic<bool>& stop) {
                race->Ask(server, port, stop);
            });
        }
    } catch (const std::exception& error) {
        co_return TimeRequestResult(Log::Describe(error));
    }
    const double deadline = Time::SinceStartup() + _timeoutSeconds;
    // Looks once per frame, which keeps the wait off the workers' threads and notices cancellation
    // between frames.
    while (!race->Winner() && !token.IsCancelled() && Time::SinceStartup() < deadline)
        co_await NextFrame();
    // Asked again after the loop, so an answer that arrived just as the deadline passed still
    // counts.
    const std::optional<DateTime> time = race->Winner();
    co_return time ? TimeRequestResult(*time) : TimeRequestResult::Empty();
}

Task<TimeRequestResult> ParallelNetworkTimeService::RequestTimeAsync(CancellationToken token) {
    // Cancelling this source stops the requests made here without cancelling the caller's token; a
    // cancelled caller stops them too.
    const CancellationSource others = CancellationSource::Linked({token});
    std::vector<Task<TimeRequestResult>> requests;
    requests.reserve(_sources.size());
    for (const Ref<INetworkTimeService>& source : _sources)
        requests.push_back(source->RequestTimeAsync(others.Token()));

    // Works on a copy of the list, from which invalid answers are erased one by one. The full list
    // keeps its order for the combined report.
    for (auto pending = requests; !pending.empty();) {
        const auto finished = pending.begin() + co_await WhenAny({pending.begin(), pending.end()});
        if (const TimeRequestResult result = finished->Result(); result.IsValid()) {
            others.Cancel();
            co_return result;
        }
        pending.erase(finished);
    }

    // Reached when no source gave a valid answer. With no sources at all the report has neither a
    // time nor an error.
    std::vector<TimeRequestResult> results;
    results.reserve(requests.size());
    for (const Task<TimeRequestResult>& request : requests)
        results.push_back(request.Result());
    co_return TimeRequestResult::Combine(results);
}

} // namespace TansyBrook
