/*
 * Fetches the time from the network, asking again after each invalid answer, and sets the game
 * clock from it.
 */
#include "app/steps/sync_time_task.h"

#include "core/logging/log.h"
#include "core/time/date_time_utility.h"
#include "core/time/network_time.h"
#include "core/time/time_provider.h"
#include "notices/simple_notices.h"
#include "runtime/text/format.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> SyncTimeTask::RunAsync(Any, ProgressCallback) {
    try {
        // The offset is added before the conversion, so the whole game clock is shifted: an offset
        // of 2 puts it 7200 seconds ahead of network time.
        const DateTime time = (co_await TryGetNetworkTimeAsync()).AddHours(_hoursOffset);
        _timeProvider->SyncTime(DateTimeUtility::ToUnixTime(time));
        Log::Trace(Format("[SyncTimeTask] utcDateTime={0} (local {1})", time, time.ToLocalTime()));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<DateTime> SyncTimeTask::TryGetNetworkTimeAsync() {
    // There is no limit to the tries. Only a valid answer or an exception leaves the loop, and the
    // exception ends in the handler of RunAsync.
    while (true) {
        const TimeRequestResult result = co_await _networkTimeService->RequestTimeAsync();
        if (result.IsValid())
            co_return result.Time();
        Log::Error(result.ErrorMessage(), LogMessageImportance::Low);
        // The window must be gone before another of its class can open.
        co_await _windows->GetScreen<NoInternetWindow>("STT")->CreateActivateAndWaitWhileVisible();
    }
}

} // namespace TansyBrook
