/*
 * Reveals a label by raising its limit of visible characters from a task. Play starts the task,
 * and both the task's natural end and an early skip go through Complete, which lifts the limit and
 * calls back.
 */
#include "view/text/type_writer_effect.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {

DESCRIBE(TypeWriterEffect, Component) {
    FIELD(DelayBeforeStart);
    FIELD(Delay);
    FIELD(TypeWriteSound);
    FIELD(TypeSoundInterval);
    COMMAND(Complete);
}

void TypeWriterEffect::Validate() const {
    if (!Label())
        throw std::invalid_argument("TypeWriterEffect needs a Text on its node");
    if (TypeWriteSound.IsValid() && TypeSoundInterval < 1)
        throw std::invalid_argument("TypeSoundInterval must be at least 1");
}

Ref<Text> TypeWriterEffect::Label() const {
    return Node()->GetComponent<Text>();
}

void TypeWriterEffect::Play(Callback<void()> onComplete) {
    if (std::exchange(_isPlaying, true))
        return;
    _onComplete = std::move(onComplete);
    // Deactivation cancels this token but leaves _isPlaying set, so Play stays without effect
    // until Complete runs.
    _reveal = CancellationSource::Linked({ActiveToken()});
    Reveal(_reveal.Token());
}

void TypeWriterEffect::Complete() {
    if (!std::exchange(_isPlaying, false))
        return;
    _reveal.Cancel();
    Label()->SetMaxVisibleCharacters(-1);
    // The callback is taken out after the flag is cleared, so it may itself call Play.
    std::exchange(_onComplete, {})();
}

Task<> TypeWriterEffect::Reveal(CancellationToken token) {
    const Ref<Text> label = Label();
    label->SetRichText(true);
    label->SetMaxVisibleCharacters(0);
    co_await Engine::Delay(DelayBeforeStart, token);
    // Stops one short, as Complete shows the last character: with three, the loop shows 1 and 2.
    for (int shown = 1; shown < label->CharacterCount(); ++shown) {
        label->SetMaxVisibleCharacters(shown);
        if (TypeWriteSound.IsValid() && CheckedRemainder(shown, TypeSoundInterval) == 0)
            SoundEngine::PostEvent(TypeWriteSound, Node());
        co_await Engine::Delay(Delay, token);
    }
    Complete();
}

} // namespace TansyBrook
