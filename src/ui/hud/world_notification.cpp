/*
 * Puts a short text over a world object through the HUD and animates it away. Show lets a message
 * through only when the count is zero, and ShowAsync creates the widget and lowers the count after
 * the delay. Once started, the widget runs its own tweens and then destroys itself.
 */
#include "ui/hud/world_notification.h"

#include "core/logging/log.h"
#include "engine/animation/tweens.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "ui/hud/hud.h"

namespace TansyBrook {

DESCRIBE(WorldNotification, Component) {
    FIELD(TextComponent);
    FIELD(Group);
    FIELD(Rise);
    FIELD(Lifetime);
    COMMAND(Destroy);
}

namespace {

struct ShownNotifications {
    int Count = 0;
};

} // namespace

int WorldNotification::MessagesCount() {
    return GameLocal<ShownNotifications>().Count;
}

void WorldNotification::Show(const std::string& message, Color color, float delay, const Ref<SceneObject>& target) {
    if (MessagesCount() >= 1)
        return;
    // Set before the coroutine starts, so a second call finds the place taken at once.
    GameLocal<ShownNotifications>().Count = 1;
    ShowAsync(message, color, delay, target);
}

Task<> WorldNotification::ShowAsync(std::string message, Color color, float delay, Ref<SceneObject> target) {
    // A failure is logged and goes no further, so the count still comes down below; otherwise
    // every later message would be dropped.
    try {
        HUD::Create<WorldNotification>(TemplatePath, target)->Initialize(message, color);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Lets go of the target, so that the wait does not keep it alive.
    target = nullptr;
    co_await Delay(delay);
    --GameLocal<ShownNotifications>().Count;
}

Ref<WorldNotification> WorldNotification::Initialize(const std::string& message, Color color) {
    TextComponent->SetText(message);
    TextComponent->SetColor(color);
    return this;
}

// The text rises from where the follower puts the widget, and the notification goes when it has faded.
void WorldNotification::OnStart() {
    // Moves the text inside the widget, because the follower keeps setting the position of the
    // widget's own node. With a Lifetime of 1.6 the fade starts at 0.8 seconds and ends together
    // with the rise.
    const Ref<SceneObject> text = TextComponent->Node();
    Tweens::MoveAnchored(text, text->AnchoredPosition() + Vector2(0, Rise), Lifetime).SetEase(Ease::OutCubic);
    if (Group)
        Tweens::Fade(Ref(Group), 0, Lifetime / 2).SetDelay(Lifetime / 2);
    Tweens::After(this, Lifetime, [this] { Destroy(); });
}

} // namespace TansyBrook
