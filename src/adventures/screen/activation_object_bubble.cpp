/*
 * Runs the stored action at most once, on a tap or a direct Click, and then destroys the scene
 * node; Close drops the action and destroys the node only.
 */
#include "adventures/screen/activation_object_bubble.h"

#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"

namespace TansyBrook {

DESCRIBE(ActivationObjectBubble, SceneComponentElement) {
    COMMAND(Click);
    COMMAND(Close);
}

Ref<ActivationObjectBubble> ActivationObjectBubble::Initialize(Action action) {
    _lockCounter = 0;
    _isLocked = false;
    _action = std::move(action);
    return this;
}

void ActivationObjectBubble::OnPointerClick(const Ref<PointerEventData>&) {
    SoundEngine::PostEvent(SoundIds::EVENTS::UICOMMON_BUTTONDOWN, Node());
    Click();
}

// Because the action is emptied before it runs, a Click or Close made from inside it finds nothing
// left to run.
void ActivationObjectBubble::Click() {
    // The action may close the level's windows and this bubble with them, so it is taken out first.
    if (const Action action = std::exchange(_action, nullptr))
        action();
    // The action may already have taken the node away, hence the check.
    if (const Ref<SceneObject> node = Node())
        node->Destroy();
    OnClick.Raise();
}

void ActivationObjectBubble::Close() {
    _action = nullptr;
    if (const Ref<SceneObject> node = Node())
        node->Destroy();
}

void ActivationObjectBubble::SetLocked(bool locked) {
    _lockCounter += locked ? 1 : -1;
    // After true, true, false the counter is 1 and the bubble is still locked; a second false
    // brings 0 and frees it.
    _isLocked = _lockCounter > 0;
}

} // namespace TansyBrook
