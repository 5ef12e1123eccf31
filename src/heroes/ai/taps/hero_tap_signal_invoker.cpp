/*
 * Turns a tap on the hero's collider into a named signal with the hero as both sender and
 * receiver, once it has checked that the agent still exists and runs and that no interface lies
 * under the pointer.
 */
#include "heroes/ai/taps/hero_tap_signal_invoker.h"

#include "engine/scene/scene_object.h"
#include "heroes/ai/hero_agent.h"
#include "heroes/ai/taps/pointer_over_ui.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(HeroTapSignalInvoker, Component) {
    FIELD(Signal);
}

void HeroTapSignalInvoker::OnCreate() {
    _agent = Node()->GetComponent<HeroAgent>();
}

void HeroTapSignalInvoker::OnColliderTap() {
    const Ref<HeroAgent> agent = _agent;
    if (!agent || Signal.empty() || !agent->IsRunning() || TapUtils::IsPointerOverUI())
        return;
    const Ref<SceneObject> hero = agent->Node();
    Engine::BtSignal::Named(Signal)->Invoke({.Sender = hero, .Receiver = hero, .Global = false});
}

} // namespace TansyBrook
