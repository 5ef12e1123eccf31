/*
 * A source and its tokens share one CancellationState, whose flag turns true once and never back.
 * Cancelling sets the flag, then cancels the linked states, then runs the callbacks. A state
 * refers weakly to the states it cancels, while they hold it strongly. Nothing here takes a lock,
 * so a state must stay on one thread.
 */
#include "runtime/tasks/cancellation.h"

#include <vector>

#include "runtime/objects/console.h"

namespace Engine {

struct Detail::CancellationState {
    bool IsCancelled = false;
    std::vector<Callback<void()>> Callbacks;
    std::vector<std::weak_ptr<CancellationState>> Linked;
    /// Keeps a chain of links whole when the source in its middle is dropped.
    std::vector<std::shared_ptr<CancellationState>> Causes;

    void Cancel() {
        // The flag goes up before anything is called, so a callback that cancels again returns
        // here, and one that registers another runs it at once instead of adding it to a list
        // already taken.
        if (std::exchange(IsCancelled, true))
            return;
        for (const auto& link : std::exchange(Linked, {})) {
            if (const auto state = link.lock())
                state->Cancel();
        }
        for (const Callback<void()>& callback : std::exchange(Callbacks, {}))
            Console::Guard(callback);
    }
};

bool CancellationToken::IsCancelled() const {
    return _state && _state->IsCancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled())
        throw OperationCancelled();
}

void CancellationToken::Register(const Callback<void()>& callback) const {
    if (IsCancelled()) {
        callback();
    } else if (_state) {
        // Empty callbacks are swept out on each registration, so that they do not pile up on a
        // long-lived token.
        std::erase_if(_state->Callbacks, [](const Callback<void()>& earlier) { return !earlier; });
        _state->Callbacks.push_back(callback);
    }
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<Detail::CancellationState>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    for (const CancellationToken& token : tokens) {
        if (token.IsCancelled()) {
            source.Cancel();
        } else if (token._state) {
            std::erase_if(token._state->Linked, [](const auto& link) { return link.expired(); });
            token._state->Linked.push_back(source._token._state);
            source._token._state->Causes.push_back(token._state);
        }
    }
    return source;
}

void CancellationSource::Cancel() const {
    // Through a copy: a callback may replace this source.
    std::shared_ptr(_token._state)->Cancel();
}

CancellationToken CancellationSource::Restart() {
    const CancellationSource fresh;
    // This source holds the fresh state before the old callbacks run, so work they start under its
    // token is not cancelled with the old.
    std::exchange(*this, fresh).Cancel();
    return fresh.Token();
}

} // namespace Engine
