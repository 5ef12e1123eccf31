// Small pieces that the rooms' templates carry: a press with plain events, a message that floats up on a click, and
// the layout of a picture frame.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/events/handlers.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace Engine {
class Renderer;
class SpriteRenderer;
class Text;
} // namespace Engine

namespace TansyBrook {

/// Reports a one-finger press as it goes down.
class PressDetector final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>&) override {}

    Event<const Ref<PointerEventData>&> OnPress;
};

/// Lays out a picture frame: its moulding, the mount inside it, the picture and the glass, for a size in world units.
class CanvasFrameEditor final : public Component {
public:
    void Apply();
    void SetFrameColor(Engine::Color color);
    /// Clamped to between half and ten times the default; gives the width used.
    float SetFrameWidth(float width);
    void SetPasspartoutColor(Engine::Color color);
    /// Zero hides the mount; clamped to between a tenth and ten times the default. Gives the width used.
    float SetPasspartoutWidth(float width);
    void SetBackgroundColor(Engine::Color color);
    void SetSize(Vector2 size);
    float GetFrameWidth() const;
    float GetPasspartoutWidth() const;

    Engine::Color FrameColor = Engine::Color::White();
    float FrameWidth = 0.038f;
    Engine::Color PasspartoutColor = Engine::Color::White();
    float PasspartoutWidth = 0.294f;
    Engine::Color BackgroundColor{0, 0, 1, 1};
    Vector2 Size{1, 1};
    /// Lays the whole frame out when it is made; otherwise only its colour is applied then.
    bool AutoUpdate = false;
    /// The widths at a scale of 1.
    float DefaultFrameWidth = 0.038f;
    float DefaultPasspartoutWidth = 0.294f;

    Weak<SpriteRenderer> Background;
    Weak<SpriteRenderer> Image;
    Weak<SpriteRenderer> Passepartout;
    Weak<SpriteRenderer> Glass;
    Weak<Text> NumberText;
    Weak<Renderer> FrameRenderer;
    float TopOffset = 0;
    float LeftOffset = 0;
    Weak<SceneObject> FrameRoot;
    Weak<SceneObject> LeftDown;
    Weak<SceneObject> LeftUp;
    Weak<SceneObject> RightDown;
    Weak<SceneObject> RightUp;

private:
    void OnCreate() override;
};

} // namespace TansyBrook
