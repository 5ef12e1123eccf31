// What a character says in the room: lines in speech bubbles, the dialog bubble of a cutscene's dialog and emotions,
// each a widget of the HUD over the character's head.
#pragma once

#include <string>

#include "rooms/scene/characters.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "runtime/values/ordered_map.h"

namespace Engine {
class Sprite;
}

namespace TansyBrook {

class DialogBubble;
class EmotionBubble;
class SpeechBubble;

/// The bubbles of one hero or side character.
class Speaker final : public Component, public ISpeaker {
public:
    static constexpr std::string_view DefaultSpeechBubblePath = "UI/Bubbles/SpeechBubble/SpeechBubble";
    static constexpr std::string_view MirroredSpeechBubblePath = "UI/Bubbles/SpeechBubble/SpeechBubbleMirrored";
    static constexpr std::string_view DialogBubblePath = "UI/Bubbles/DialogBubble/DialogBubble";
    static constexpr std::string_view EmotionBubblePath = "UI/Bubbles/EmotionBubble/EmotionBubble";

    void ShowDialogBubble() override;
    void HideDialogBubble() override;
    Guid StartSpeak(std::string text, SpeakerPosition position) override;
    /// Removes that bubble at once; an unknown id is logged.
    void StopSpeak(Guid id) override;
    /// Removes the speech bubbles of every character first. The emotion goes by itself.
    void SpawnEmotionBubble(const Ref<Sprite>& picture, float scale = 1);
    /// SpeakAsync, not waited for.
    void Speak(std::string text, float duration, bool removeBubbles);
    /// Shows the text for `duration` seconds, or until cancelled; with no duration the bubble stays until something
    /// else removes it. With `removeBubbles` every character's speech bubbles go first. Failures are logged.
    Task<> SpeakAsync(std::string text, float duration, bool removeBubbles, CancellationToken token = {});

    Ref<TansyBrook::DialogBubble> DialogBubble() const { return _dialogBubble; }
    /// The last one made.
    Ref<TansyBrook::EmotionBubble> EmotionBubble() const { return _emotionBubble; }
    /// The bubbles that StartSpeak made, by their ids.
    const OrderedMap<Guid, Weak<SpeechBubble>>& Speeches() const { return _speeches; }

    /// Over the character's head; the bubbles follow it on the screen. Its own object when not set.
    Weak<SceneObject> SpeechPoint;

private:
    Ref<SceneObject> Anchor() const;

    Weak<TansyBrook::DialogBubble> _dialogBubble;
    Weak<TansyBrook::EmotionBubble> _emotionBubble;
    OrderedMap<Guid, Weak<SpeechBubble>> _speeches;
};

} // namespace TansyBrook
