#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/events/handlers.h"
#include "runtime/types/inject.h"

namespace Engine {
class Text;
}

namespace TansyBrook {

class ILocalizationService;

/// A short message that rises over a tapped thing of the world and fades; its template's clip ends by destroying it.
/// One at a time: a message asked for within the delay of the last is dropped.
class WorldNotification final : public Component {
public:
    static constexpr std::string_view ResourcePath = "UI/WorldNotification/WorldNotification";

    /// Over the target; the next one can come after `delay` seconds.
    static void Show(const std::string& message, Color color, float delay, const Ref<SceneObject>& target);
    /// How many are being shown: 0 or 1.
    static int MessagesCount();

    Ref<WorldNotification> Initialize(const std::string& message, Color color);
    void Destroy();

    Weak<Text> TextComponent;
};

/// Shows its message over its object when a finger taps it; a tap with more fingers on the screen, or the end of a
/// drag, says nothing. The press goes on to whatever is above, so an item still answers the tap its own way.
class ShowMessageOnClick final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>& event) override;

    /// A key of the texts.
    std::string MessageKey;
    Engine::Color Color = Engine::Color::White();
    /// Seconds before another message can show.
    float Delay = 2;

private:
    Inject<ILocalizationService> _localization;
};

} // namespace TansyBrook
