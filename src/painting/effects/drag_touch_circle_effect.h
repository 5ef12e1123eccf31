#pragma once

#include <optional>

#include "camera/effects/effect.h"
#include "engine/animation/tweener.h"
#include "engine/audio/sound_reference.h"
#include "runtime/types/inject.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace TansyBrook {

class IHapticsService;

/// The ring under the finger while it paints by dragging. Its node has a CanvasGroup, and its first child pulses.
class DragTouchCircleEffect final : public Effect {
public:
    /// Two stored flags, both on by default.
    struct Configuration {
        /// The ring only flashes at the start of a drag.
        static bool IsTemporary();
        static void SetIsTemporary(bool value);
        /// A temporary ring flashes again in a new colour.
        static bool RestartOnColorChange();
        static void SetRestartOnColorChange(bool value);
    };

    DragTouchCircleEffect& SetColor(Color color);
    DragTouchCircleEffect& SetParent(const Ref<SceneObject>& parent);
    DragTouchCircleEffect& SetPosition(Vector3 worldPosition);
    DragTouchCircleEffect& SetScale(float scale);
    /// For a change of the selected colour during a drag.
    void ChangeColor(std::optional<Color> color);

    void Show() { ShowAsync(); }
    void Hide() { HideAsync(); }
    Task<> ShowTemporary();
    // Each cuts the running one short.
    Task<> ShowAsync();
    Task<> HideAsync();

    AnimationCurve ShowAnimation = Ease::Linear;
    AnimationCurve HideAnimation = Ease::Linear;
    float AnimationDuration = 0.225f;
    Weak<Image> Target;
    SoundEventReference TouchDragOnSound;
    SoundEventReference TouchDragOffSound;

private:
    void Setup() override;
    Task<> AnimateAsync(bool hiding, CancellationToken token);
    void ApplyState(float value, bool hiding);
    void Pulse();

    Inject<IHapticsService> _haptics;
    Weak<CanvasGroup> _canvasGroup;
    Weak<SceneObject> _scaleTarget;
    CancellationSource _animation;
    Tweener _pulse;
};

} // namespace TansyBrook
