#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "runtime/tasks/task.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace TansyBrook {

/// A short text that floats up from a world object and fades. Only one is on screen at a time.
class WorldNotification final : public Component {
public:
    static constexpr const char* TemplatePath = "UI/WorldNotification/WorldNotification";

    /// Shows the text over the target for `delay` seconds; while another is shown, the call is dropped.
    static void Show(const std::string& message, Color color, float delay, const Ref<SceneObject>& target);
    /// How many are being shown: 0 or 1.
    static int MessagesCount();

    Ref<WorldNotification> Initialize(const std::string& message, Color color);
    /// Removes it at once.
    void Destroy() { Node()->Destroy(); }

    Weak<Text> TextComponent;
    Weak<CanvasGroup> Group;
    /// How far it rises, in the HUD's units, over its Lifetime of seconds, fading in its last half.
    float Rise = 90;
    float Lifetime = 1.6f;

private:
    static Task<> ShowAsync(std::string message, Color color, float delay, Ref<SceneObject> target);
    void OnStart() override;
};

} // namespace TansyBrook
