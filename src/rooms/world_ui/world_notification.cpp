/*
 * Shows one short message at a time over an object of the world, and lets a tapped object ask for
 * one. Show raises a per-game count and starts a coroutine that creates the widget, waits out the
 * delay and lowers the count again. The count therefore measures the delay, not how long the
 * widget lives.
 */
#include "rooms/world_ui/world_notification.h"

#include "engine/input/input.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/graphics/text.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/task.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "ui/hud/hud.h"

namespace TansyBrook {

namespace {

struct ShownNotifications {
    int Count = 0;
};

// Takes its text by value and its target weakly, because the coroutine outlives the call to Show
// and the references passed to it.
Task<> ShowNotification(std::string message, Color color, float delay, Weak<SceneObject> target) {
    // However the showing fails, the next message must not be shut out for good.
    const Finally lower([] { --GameLocal<ShownNotifications>().Count; });
    HUD::Create<WorldNotification>(WorldNotification::ResourcePath, target)->Initialize(message, color);
    co_await Delay(delay);
}

} // namespace

DESCRIBE(WorldNotification, Component) {
    FIELD(TextComponent);
    COMMAND(Destroy);
}

void WorldNotification::Show(const std::string& message, Color color, float delay, const Ref<SceneObject>& target) {
    int& count = GameLocal<ShownNotifications>().Count;
    if (count >= 1)
        return;
    // Raised before the coroutine starts, so that a showing that fails at once lowers a count that
    // is already up.
    count = 1;
    ShowNotification(message, color, delay, target);
}

int WorldNotification::MessagesCount() {
    return GameLocal<ShownNotifications>().Count;
}

Ref<WorldNotification> WorldNotification::Initialize(const std::string& message, Color color) {
    TextComponent->SetText(message);
    TextComponent->SetColor(color);
    return this;
}

void WorldNotification::Destroy() {
    Node()->DestroyNow();
}

DESCRIBE(ShowMessageOnClick, Component) {
    FIELD(MessageKey);
    FIELD(Color);
    FIELD(Delay);
}

void ShowMessageOnClick::OnPointerDown(const Ref<PointerEventData>& event) {
    // Starts at the parent, so the event moves on upwards without coming back to this component.
    if (const Ref<SceneObject> parent = Node()->Parent())
        Dispatch::Bubble(parent, &IPointerDownHandler::OnPointerDown, event);
}

void ShowMessageOnClick::OnPointerUp(const Ref<PointerEventData>& event) {
    // Checks for at most one touch rather than exactly one, so a count of zero passes too.
    if (Input::TouchCount() <= 1 && !event->Dragging)
        WorldNotification::Show(_localization->Localize(MessageKey), Color, Delay, Node());
    if (const Ref<SceneObject> parent = Node()->Parent())
        Dispatch::Bubble(parent, &IPointerUpHandler::OnPointerUp, event);
}

} // namespace TansyBrook
