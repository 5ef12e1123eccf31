/*
 * Asks the quests each frame whether a prehistory is due and passes the answer to the button only
 * when it changes, releasing the lock on disabling.
 */
#include "main_screen/prehistory_due_lock.h"

#include "engine/scene/scene_object.h"
#include "model/quests/quests_data.h"
#include "runtime/types/describe.h"
#include "ui/elements/scene_elements.h"

namespace TansyBrook {

DESCRIBE(PrehistoryDueLock, Component) {}

void PrehistoryDueLock::OnStart() {
    _button = Node()->GetComponent<ButtonElement>();
}

void PrehistoryDueLock::OnDisable() {
    Hold(false);
}

void PrehistoryDueLock::Update() {
    const Ref<QuestsData> quests = _quests.Get();
    Hold(quests && quests->IsAnyPrehistoryDue());
}

void PrehistoryDueLock::Hold(bool locked) {
    if (_isHeld == locked)
        return;
    const Ref<ButtonElement> button = _button;
    // Leaves _isHeld as it was, so that a later Update tries again.
    if (!button)
        return;
    _isHeld = locked;
    button->SetLocked(locked);
}

} // namespace TansyBrook
