/*
 * Makes a character's bubbles through the HUD, anchored at its speech point, and keeps only weak
 * references to them, since other code may destroy them first. StartSpeak and StopSpeak are a pair
 * joined by an id, whereas SpeakAsync times its own bubble and does not enter it in the map.
 * Clearing speech bubbles reaches beyond this speaker, so every later use of a stored bubble
 * checks that it still exists.
 */
#include "heroes/speech/speaker.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "rooms/world_ui/bubbles.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "ui/hud/hud.h"

namespace TansyBrook {

DESCRIBE(Speaker, Component) {
    FIELD(SpeechPoint);
    COMMAND(ShowDialogBubble);
    COMMAND(HideDialogBubble);
}

Ref<SceneObject> Speaker::Anchor() const {
    const Ref<SceneObject> point = SpeechPoint;
    return point ? point : Ref<SceneObject>(Node());
}

void Speaker::ShowDialogBubble() {
    // A living emotion bubble blocks the dialog bubble too, and a second call while one is up
    // changes nothing.
    if (Ref<TansyBrook::DialogBubble>(_dialogBubble) || Ref<TansyBrook::EmotionBubble>(_emotionBubble))
        return;
    const Ref<TansyBrook::DialogBubble> bubble = HUD::Create<TansyBrook::DialogBubble>(DialogBubblePath, Anchor());
    _dialogBubble = bubble;
    bubble->Show();
}

void Speaker::HideDialogBubble() {
    if (const Ref<TansyBrook::DialogBubble> bubble = _dialogBubble)
        bubble->Destroy();
}

Guid Speaker::StartSpeak(std::string text, SpeakerPosition position) {
    const std::string_view path =
        position == SpeakerPosition::Right ? MirroredSpeechBubblePath : DefaultSpeechBubblePath;
    const Ref<SpeechBubble> bubble = HUD::Create<SpeechBubble>(path, Anchor())->Initialize(text);
    const Guid id = Guid::NewGuid();
    // Each call adds a bubble of its own, so several can be open until their ids are stopped.
    _speeches.Add(id, bubble);
    return id;
}

void Speaker::StopSpeak(Guid id) {
    const Weak<SpeechBubble>* found = _speeches.Find(id);
    if (!found) {
        Log::Error(fmt::format("Failed to find speech bubble with id={} ({})", id.ToString(), Node()->Path()));
        return;
    }
    // The bubble may be gone already, for example through DestroyAll; its entry is removed all the
    // same.
    if (const Ref<SpeechBubble> bubble = *found)
        bubble->Destroy();
    _speeches.Remove(id);
}

void Speaker::SpawnEmotionBubble(const Ref<Sprite>& picture, float scale) {
    SpeechBubble::DestroyAll();
    const Ref<TansyBrook::EmotionBubble> bubble = HUD::Create<TansyBrook::EmotionBubble>(EmotionBubblePath, Anchor());
    _emotionBubble = bubble;
    bubble->Node()->SetLocalScale(Vector3(scale));
    bubble->SetSprite(picture);
}

void Speaker::Speak(std::string text, float duration, bool removeBubbles) {
    SpeakAsync(std::move(text), duration, removeBubbles);
}

Task<> Speaker::SpeakAsync(std::string text, float duration, bool removeBubbles, CancellationToken token) {
    // Speak drops the returned task, so a failure has to be caught and logged here to be noticed.
    try {
        if (removeBubbles)
            SpeechBubble::DestroyAll();
        // Tested after the clearing, so an empty text with removeBubbles set still takes the old
        // bubbles away.
        if (text.empty())
            co_return;
        const Weak<SpeechBubble> bubble =
            HUD::Create<SpeechBubble>(DefaultSpeechBubblePath, Anchor())->Initialize(text);
        // Counts down by frame time: a duration of 3 at 0.5 seconds a frame waits six frames. Zero
        // or less skips the wait.
        for (float left = duration; left > 0 && !token.IsCancelled(); left -= Time::Delta())
            co_await NextFrame();
        // Cancelling also ends here and removes the bubble early.
        if (const Ref<SpeechBubble> shown = bubble; shown && duration > 0)
            shown->Destroy();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
