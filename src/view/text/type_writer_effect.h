#pragma once

#include "engine/audio/sound_reference.h"
#include "engine/scene/component.h"
#include "runtime/tasks/task.h"

namespace Engine {
class Text;
}

namespace TansyBrook {

/// Reveals the text of its object a character at a time. The hidden rest keeps its place, so the lines never move.
class TypeWriterEffect final : public Component {
public:
    /// Does nothing while it is playing. Deactivation halts it, but only Complete ends it.
    void Play(Callback<void()> onComplete = {});
    /// Shows the whole text and calls back, if it is playing.
    void Complete();
    bool IsPlaying() const { return _isPlaying; }

    void Validate() const override;

    float DelayBeforeStart = 1;
    /// Seconds between characters.
    float Delay = 0.01f;
    SoundEventReference TypeWriteSound;
    /// Characters from one sound to the next.
    int TypeSoundInterval = 10;

private:
    Ref<Text> Label() const;
    Task<> Reveal(CancellationToken token);

    Callback<void()> _onComplete;
    CancellationSource _reveal;
    bool _isPlaying = false;
};

} // namespace TansyBrook
