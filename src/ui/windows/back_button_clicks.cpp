/*
 * Lets the Escape key act as a click, either on the object's own control or on whatever lies at
 * its position on screen. Both components subscribe while they are enabled and answer Skip when
 * nothing was clicked.
 */
#include "ui/windows/back_button_clicks.h"

#include "binding/scene/on_click_binding.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas.h"
#include "runtime/types/describe.h"
#include "ui/windows/back_button_handler.h"

namespace TansyBrook {

DESCRIBE(ClickOnBackButton, Component) {}

DESCRIBE(RaycastClickOnBackButton, Component) {}

void ClickOnBackButton::OnEnable() {
    _inputService->SubscribeOnKeyPress(KeyCode::Escape, this, &ClickOnBackButton::OnBackKey);
}

void ClickOnBackButton::OnDisable() {
    if (_inputService)
        _inputService->UnsubscribeOnKeyPress(KeyCode::Escape, this);
}

KeyPressResult ClickOnBackButton::OnBackKey() {
    if (!IsRunning() || _backButtonHandler->IsLocked())
        return KeyPressResult::Skip;
    // A missing or disabled binding falls through to the button, so one click at most is made.
    if (const auto binding = Node()->GetComponent<OnClickBinding>(); binding && binding->Enabled())
        binding->OnPointerClick(nullptr);
    else if (const auto button = Node()->GetComponent<Button>(); button && button->Enabled())
        button->Click();
    else
        return KeyPressResult::Skip;
    return KeyPressResult::Processed;
}

// Serves both enabling and disabling: what counts is whether the object runs after the wait, not
// which of them called. Unsubscribing first keeps two calls in one frame from subscribing twice.
Task<> RaycastClickOnBackButton::UpdateSubscription() {
    co_await NextFrame();
    _inputService->UnsubscribeOnKeyPress(KeyCode::Escape, this);
    if (IsRunning())
        _inputService->SubscribeOnKeyPress(KeyCode::Escape, this, &RaycastClickOnBackButton::OnBackKey);
}

KeyPressResult RaycastClickOnBackButton::OnBackKey() {
    // While the event system is off, the key is used up without a click.
    if (!EventSystem::Current().Enabled())
        return KeyPressResult::Processed;
    const auto event = New<PointerEventData>();
    event->Position = LocalToScreenPoint(*Node(), Vector2(0));
    // The hit may be another object lying on top, and the click then goes up from that one instead
    // of from this node.
    const Ref<SceneObject> hit = EventSystem::Current().Raycast(event->Position).Node;
    return Dispatch::Bubble(hit, &IPointerClickHandler::OnPointerClick, event) ? KeyPressResult::Processed
                                                                               : KeyPressResult::Skip;
}

} // namespace TansyBrook
