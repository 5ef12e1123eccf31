#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "runtime/types/container.h"

namespace TansyBrook {

/// Hands work from other threads to the main one.
class IThreadDispatcher : public virtual Object {
public:
    /// Runs the action in the next frame, in the order of the calls. References to objects are counted without a lock,
    /// so an action made on another thread must not capture a Ref or a Weak.
    virtual void Call(std::function<void()> action) = 0;
};

/// Drains its queue once a frame. An action that throws leaves the rest for the next frame.
class MainThreadDispatcher final : public IThreadDispatcher, public ITickable {
public:
    void Call(std::function<void()> action) override;
    void Tick() override;
    void Dispose() override;

private:
    /// Empty when the queue is.
    std::function<void()> TakeNext();

    std::mutex _mutex;
    std::deque<std::function<void()>> _queue;
};

} // namespace TansyBrook
