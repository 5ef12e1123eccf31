#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

class INetworkTimeService;
class ITimeProvider;
class IWindowsService;

/// Sets the game clock from network time. Until a server answers it shows the no-internet window and asks again;
/// any other failure is logged and leaves the clock as it was.
class SyncTimeTask final : public AsyncInitializationTask {
public:
    explicit SyncTimeTask(int hoursOffset) : _hoursOffset(hoursOffset) {}
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Task<DateTime> TryGetNetworkTimeAsync();

    Inject<IWindowsService> _windows;
    Inject<ITimeProvider> _timeProvider;
    LazyInject<INetworkTimeService> _networkTimeService;
    int _hoursOffset;
};

} // namespace TansyBrook
