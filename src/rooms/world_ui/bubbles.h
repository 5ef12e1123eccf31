// The bubbles over the story's characters, and the arrow over what a hint points at.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "runtime/tasks/task.h"

namespace Engine {
class Animation;
class Animator;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace TansyBrook {

/// Shows while its animator's "IsVisible" is on, and goes once it has had `HidingTime` to hide.
class DialogBubble final : public Component {
public:
    static constexpr std::string_view ResourcePath = "UI/Bubbles/DialogBubble/DialogBubble";

    void Show();
    /// Hides and then destroys the bubble, once however often it is asked; returns at once.
    void Destroy();
    bool IsDestroying() const { return _isDestroying; }

    Weak<Engine::Animator> Animator;
    /// Seconds.
    float HidingTime = 0.3f;

private:
    Task<> HideAndDestroy();

    bool _isDestroying = false;
};

/// A face over a character; with a lifetime it plays its "Hiding" clip when that is over and then goes.
class EmotionBubble final : public Component {
public:
    static constexpr std::string_view ResourcePath = "UI/Bubbles/EmotionBubble/EmotionBubble";

    /// Into every image.
    void SetSprite(const Ref<Sprite>& sprite);

    std::vector<Weak<Image>> Images;
    /// Plays "Hiding" when its time is over.
    Weak<Engine::Animation> Animation;
    /// Seconds it shows; 0 keeps it.
    float Lifetime = 0;
    /// Seconds of hiding before it goes.
    float HidingTime = 0.3f;

private:
    void OnStart() override;
    Task<> ShowAndDestroy();
};

/// An arrow that points down at a target. It stands over the other widgets of the HUD pinned to the same target, as the
/// price bubble that a hint opens on an obstacle, so that it never hides what they say.
class PointerBubble final : public Component {
public:
    static constexpr std::string_view ResourcePath = "UI/Bubbles/PointerBubble/PointerBubble";

    /// Where the arrow stands inside the widget, under whatever it stands over.
    void SetOffset(Vector3 offset);
    void Close();
    void Destroy() { Close(); }

    Weak<SceneObject> Root;
    /// Between the arrow and a widget under it, in the HUD's units.
    float Gap = 12;

private:
    void LateUpdate() override { Place(); }
    void Place();

    /// The arrow's own place in the widget, taken from the template until it is set.
    std::optional<Vector3> _offset;
};

/// Makes pointers, at most one at a time.
class PointerBubbleFactory final : public virtual Object {
public:
    /// Closes the last pointer first.
    Ref<PointerBubble> Create(const Ref<SceneObject>& target);
    void CloseActive();

private:
    Weak<PointerBubble> _activePointer;
};

/// What a character says. Every speech bubble that exists is known until it is destroyed.
class SpeechBubble final : public Component {
public:
    static constexpr std::string_view ResourcePath = "UI/Bubbles/SpeechBubble/SpeechBubble";
    /// For a speaker on the right.
    static constexpr std::string_view MirroredResourcePath = "UI/Bubbles/SpeechBubble/SpeechBubbleMirrored";

    Ref<SpeechBubble> Initialize(const std::string& message);
    void Destroy();
    static void DestroyAll();
    static std::vector<Ref<SpeechBubble>> SpawnedBubbles();

    Weak<Text> MessageText;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace TansyBrook
