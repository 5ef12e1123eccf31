#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/tasks/task.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

/// The outcome of asking for network time: a time, an error, or neither when the request was cancelled.
class TimeRequestResult {
public:
    TimeRequestResult() = default;
    explicit TimeRequestResult(DateTime time) : _time(time) {}
    explicit TimeRequestResult(std::string errorMessage) : _hasErrors(true), _errorMessage(std::move(errorMessage)) {}

    static TimeRequestResult Empty() { return {}; }
    static TimeRequestResult Invalid() { return TimeRequestResult(std::string()); }
    /// The first time among the results, an error if any has one, and a list of their messages.
    static TimeRequestResult Combine(const std::vector<TimeRequestResult>& results);

    bool IsValid() const { return !_hasErrors && _time; }
    /// In UTC; the earliest date there is when no time came.
    DateTime Time() const { return _time.value_or(DateTime()); }
    bool HasErrors() const { return _hasErrors; }
    const std::string& ErrorMessage() const { return _errorMessage; }

private:
    std::optional<DateTime> _time;
    bool _hasErrors = false;
    std::string _errorMessage;
};

/// A source of time that the player cannot set. A request always ends, and reports failure in its result.
class INetworkTimeService : public virtual Object {
public:
    virtual Task<TimeRequestResult> RequestTimeAsync(CancellationToken token = {}) = 0;
    /// The same, reporting through one of the callbacks.
    Task<> RequestTime(Callback<void(DateTime)> onSuccess, Callback<void()> onFail);
};

/// Reads the Date header of the answer to a HEAD request.
class HttpNetworkTimeService final : public INetworkTimeService {
public:
    HttpNetworkTimeService(std::string url, double timeoutSeconds)
        : _url(std::move(url)), _timeoutSeconds(timeoutSeconds) {}

    Task<TimeRequestResult> RequestTimeAsync(CancellationToken token = {}) override;

private:
    std::string _url;
    double _timeoutSeconds;
};

/// Asks NTP servers, all at once. When none answers in time the result is empty.
class NtpNetworkTimeService final : public INetworkTimeService {
public:
    NtpNetworkTimeService(std::vector<std::string> servers, float timeoutSeconds, std::optional<int> port = {})
        : _servers(std::move(servers)), _timeoutSeconds(timeoutSeconds), _port(port) {}

    Task<TimeRequestResult> RequestTimeAsync(CancellationToken token = {}) override;

private:
    std::vector<std::string> _servers;
    float _timeoutSeconds;
    std::optional<int> _port;
};

/// Asks several sources at once; the first valid answer wins and cancels the rest.
class ParallelNetworkTimeService final : public INetworkTimeService {
public:
    explicit ParallelNetworkTimeService(std::vector<Ref<INetworkTimeService>> sources) : _sources(std::move(sources)) {}

    Task<TimeRequestResult> RequestTimeAsync(CancellationToken token = {}) override;

private:
    std::vector<Ref<INetworkTimeService>> _sources;
};

} // namespace TansyBrook
