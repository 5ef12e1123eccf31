// Tutorial actions over the player's input: a lock on all of it, or on one key (the back key, say). A lesson that
// locks in one state unlocks in a later one; whatever its machine still holds when it stops is given back then.
#pragma once

#include <map>

#include "engine/graphs/state_machine.h"
#include "engine/input/key_code.h"
#include "quests/tutorial/actions/tutorial_action.h"

namespace TansyBrook {

/// The input locks that one state machine's actions took and did not give back. When the machine stops (it ends, is
/// cancelled or destroyed) they are given back, so no lesson leaves the player locked out.
class HeldInputLocks final : public MachineLedger {
public:
    static Ref<HeldInputLocks> Of(StateMachine& fsm) { return MachineLedger::Of<HeldInputLocks>(fsm); }

    /// Adds or removes one lock on all input. An unlock the machine does not hold goes to the input service as it is.
    void SetLocked(bool locked);
    void SetLockedKey(KeyCode key, bool locked);

private:
    void ReleaseAll() override;

    int _locks = 0;
    std::map<KeyCode, int> _keyLocks;
};

/// Adds or removes one lock on a key, and finishes.
class LockInputKeyAction final : public FsmStateAction {
public:
    void OnEnter() override;

    KeyCode Key = KeyCode::Escape;
    bool Locked = true;
};

/// Adds or removes one lock on all input, touches and keys, and finishes.
class LockInputSystemAction final : public FsmStateAction {
public:
    void OnEnter() override;

    bool Locked = true;
};

} // namespace TansyBrook
