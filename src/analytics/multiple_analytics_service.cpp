/*
 * Passes each call on to the added services and joins their answers into one. Marketing mode is
 * checked anew on each send, so switching it on also stops services that are already active.
 */
#include "analytics/multiple_analytics_service.h"

#include <algorithm>

#include "core/cheats/cheat_mode.h"

namespace TansyBrook {

void MultipleAnalyticsService::Initialize() {
    for (const auto& service : _services)
        service->Initialize();
}

void MultipleAnalyticsService::SetActive(bool isActive) {
    // Marketing mode keeps the back ends off until the game restarts, whoever asks for them.
    isActive = isActive && !CheatMode::IsForMarketing();
    for (const auto& service : _services)
        service->SetActive(isActive);
}

bool MultipleAnalyticsService::CanSend(const Ref<IEvent>& event) const {
    if (CheatMode::IsForMarketing())
        return false;
    return std::ranges::any_of(_services, [&](const auto& service) { return service->CanSend(event); });
}

Task<bool> MultipleAnalyticsService::SendEventAsync(Ref<IEvent> event) {
    if (CheatMode::IsForMarketing())
        co_return false;
    // Counted before the first wait, and even if no service takes the event.
    ++_sentEventsCount;
    std::vector<Task<bool>> sends;
    for (const auto& service : _services) {
        if (service->CanSend(event))
            sends.push_back(service->SendEventAsync(event));
    }
    // WhenAll gets its own list, so the tasks in sends can still be read for their results below.
    co_await WhenAll({sends.begin(), sends.end()});
    // Raised once all sends are done, even if they failed.
    EventSent.Raise(event);
    // One success is enough; with no sends the answer is false.
    co_return std::ranges::any_of(sends, &Task<bool>::Result);
}

void MultipleAnalyticsService::ClearUserData() {
    for (const auto& service : _services)
        service->ClearUserData();
}

void MultipleAnalyticsService::Dispose() {
    for (const auto& service : _services)
        service->Dispose();
}

} // namespace TansyBrook
