#include "quests/tutorial/actions/input_actions.h"

#include <functional>

#include "core/logging/log.h"
#include "core/service_locator.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "ui/input/input_service.h"

namespace TansyBrook {

DESCRIBE(HeldInputLocks, MachineLedger) {}

DESCRIBE(LockInputKeyAction, FsmStateAction) {
    FIELD(Key);
    FIELD(Locked);
}

DESCRIBE(LockInputSystemAction, FsmStateAction) {
    FIELD(Locked);
}

namespace {

/// One lock more or less in `held`: an unlock beyond what is held goes to the service all the same, which refuses it
/// unless someone else holds a lock.
void Change(int& held, bool locked, const std::function<void()>& apply) {
    apply();
    if (locked)
        ++held;
    else if (held > 0)
        --held;
}

} // namespace

void HeldInputLocks::SetLocked(bool locked) {
    Change(_locks, locked, [&] { ServiceLocatorHack::Resolve<IInputService>()->SetLocked(locked); });
}

void HeldInputLocks::SetLockedKey(KeyCode key, bool locked) {
    Change(_keyLocks[key], locked, [&] { ServiceLocatorHack::Resolve<IInputService>()->SetLockedKey(key, locked); });
}

void HeldInputLocks::ReleaseAll() {
    const int locks = std::exchange(_locks, 0);
    const std::map<KeyCode, int> keyLocks = std::exchange(_keyLocks, {});
    if (locks == 0 && keyLocks.empty())
        return;
    const Ref<IInputService> input = ServiceLocatorHack::TryResolve<IInputService>();
    if (!input)
        return;
    for (int index = 0; index < locks; ++index)
        Log::Guard([&] { input->SetLocked(false); });
    for (const auto& [key, count] : keyLocks)
        for (int index = 0; index < count; ++index)
            Log::Guard([&] { input->SetLockedKey(key, false); });
}

// A refused unlock is logged, and the lesson goes on.
void LockInputKeyAction::OnEnter() {
    Log::Guard([&] { HeldInputLocks::Of(Fsm())->SetLockedKey(Key, Locked); });
    Finish();
}

void LockInputSystemAction::OnEnter() {
    Log::Guard([&] { HeldInputLocks::Of(Fsm())->SetLocked(Locked); });
    Finish();
}

} // namespace TansyBrook
