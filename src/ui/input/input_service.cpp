/*
 * Counts locks on all input and on single keys, and passes pressed keys to their subscribers.
 * Subscriptions sit per key in order of arrival, and Tick walks them backwards until a handler
 * does not skip. The key locks are consulted only in Tick, while the general lock also switches
 * the event system off.
 */
#include "ui/input/input_service.h"

#include "core/logging/log.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"

namespace TansyBrook {

void EngineInputService::SetLocked(bool isLocked) {
    // An unlock without its lock changes nothing, so that the next lock still locks.
    if (!isLocked && _locks == 0)
        throw std::logic_error("Количество анлоков превышает количество локов");
    _locks += isLocked ? 1 : -1;
    EventSystem::Current().SetEnabled(!IsLocked());
}

void EngineInputService::SetLockedKey(KeyCode key, bool isLocked) {
    int& locks = _keyLocks[key];
    if (!isLocked && locks == 0)
        throw std::logic_error("Количество анлоков ключа превышает количество локов");
    locks += isLocked ? 1 : -1;
}

// Entries whose owner is gone are dropped here, when the key next gains a subscriber.
void EngineInputService::AddKeyHandler(KeyCode key, const Ref<Object>& owner, Callback<KeyPressResult()> handler) {
    std::erase_if(_subscriptions[key], [](const Subscription& subscription) { return !subscription.Owner; });
    _subscriptions[key].push_back({owner, std::move(handler)});
}

void EngineInputService::UnsubscribeOnKeyPress(KeyCode key, const Ref<Object>& owner) {
    std::vector<Subscription>& all = _subscriptions[key];
    // The base() of a reverse iterator points one past the found element, hence the std::prev
    // below.
    const auto latest = std::find_if(all.rbegin(), all.rend(), [&](const auto& each) { return each.Owner == owner; });
    if (latest != all.rend())
        all.erase(std::prev(latest.base()));
}

void EngineInputService::Tick() {
    if (IsLocked() || Input::KeyStrokes().empty())
        return;
    // Over a copy: what a handler subscribes or unsubscribes counts from the next frame.
    for (const auto& [key, subscriptions] : std::map(_subscriptions)) {
        // Read live, so a key lock set by a handler already counts for the keys still to come in
        // this pass.
        if (_keyLocks[key] > 0 || !Input::IsKeyPressed(key))
            continue;
        // With A subscribed before B, B is asked first, and A only if B returns Skip. A handler
        // that throws leaves Skip in place.
        KeyPressResult result = KeyPressResult::Skip;
        for (auto each = subscriptions.rbegin(); each != subscriptions.rend() && result == KeyPressResult::Skip;
             ++each) {
            if (each->Owner)
                Log::Guard([&] { result = each->Handler(); });
        }
    }
}

} // namespace TansyBrook
