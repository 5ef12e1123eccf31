#pragma once

#include <map>
#include <vector>

#include "engine/input/key_code.h"
#include "runtime/objects/event.h"
#include "runtime/types/container.h"
#include "runtime/values/math.h"

namespace TansyBrook {

enum class KeyPressResult {
    /// The press goes no further.
    Processed,
    /// The press goes on to the handler that subscribed before.
    Skip
};

/// Locks the player's input, and hands out key presses. Locks are counted: each needs its own unlock.
class IInputService : public virtual Object {
public:
    virtual bool IsLocked() const = 0;
    /// Stops both touches and keys.
    virtual void SetLocked(bool isLocked) = 0;
    virtual void SetLockedKey(KeyCode key, bool isLocked) = 0;

    /// The latest subscriber is asked first. `handler` is a method of the owner or a lambda.
    template <class Owner, class Handler>
    void SubscribeOnKeyPress(KeyCode key, const Owner& owner, Handler handler) {
        AddKeyHandler(key, owner, {owner, handler});
    }
    /// Removes the owner's latest subscription to the key.
    virtual void UnsubscribeOnKeyPress(KeyCode key, const Ref<Object>& owner) = 0;

private:
    virtual void AddKeyHandler(KeyCode key, const Ref<Object>& owner, Callback<KeyPressResult()> handler) = 0;
};

class EngineInputService : public IInputService, public ITickable {
public:
    bool IsLocked() const final { return _locks > 0; }
    /// These throw when there are more unlocks than locks.
    void SetLocked(bool isLocked) final;
    void SetLockedKey(KeyCode key, bool isLocked) final;
    void UnsubscribeOnKeyPress(KeyCode key, const Ref<Object>& owner) final;
    void Tick() override;

private:
    struct Subscription {
        Weak<Object> Owner;
        Callback<KeyPressResult()> Handler;
    };

    void AddKeyHandler(KeyCode key, const Ref<Object>& owner, Callback<KeyPressResult()> handler) final;

    std::map<KeyCode, std::vector<Subscription>> _subscriptions;
    std::map<KeyCode, int> _keyLocks;
    int _locks = 0;
};

/// Never locks and hands out nothing.
class MockInputService : public IInputService {
public:
    bool IsLocked() const override { return false; }
    void SetLocked(bool) override {}
    void SetLockedKey(KeyCode, bool) override {}
    void UnsubscribeOnKeyPress(KeyCode, const Ref<Object>&) override {}

private:
    void AddKeyHandler(KeyCode, const Ref<Object>&, Callback<KeyPressResult()>) override {}
};

} // namespace TansyBrook
