#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>

#include "runtime/objects/event.h"

namespace Engine {

/// How a cancelled task ends. Nobody has to catch it: left unobserved, it is not logged.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was cancelled") {}
};

namespace Detail {
struct CancellationState;
}

/// The observing side of a cancellation. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const;
    void ThrowIfCancelled() const;
    /// Calls back when the token is cancelled, or at once if it already is.
    void Register(const Callback<void()>& callback) const;

private:
    friend class CancellationSource;

    std::shared_ptr<Detail::CancellationState> _state;
};

/// The cancelling side. Copies share one state, and dropping a source cancels nothing.
class CancellationSource {
public:
    CancellationSource();
    /// A source that is also cancelled when any of the tokens is.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    void Cancel() const;
    /// Cancels what runs under the current token and returns a fresh one: "the latest request wins".
    CancellationToken Restart();

private:
    CancellationToken _token;
};

} // namespace Engine
