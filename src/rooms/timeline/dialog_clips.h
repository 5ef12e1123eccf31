// The clips in which characters talk: a dialog in the panel at the bottom of the screen, and a line in a bubble over
// the character. Both sit on a dialog track bound to the speaking character's object.
#pragma once

#include <string>
#include <vector>

#include "rooms/dialogs/speaker_position.h"
#include "rooms/timeline/skipable_behaviour.h"
#include "rooms/timeline/timeline_clip_asset.h"
#include "runtime/values/guid.h"

namespace TansyBrook {

class DialogBehaviour;
class DialogBubbleBehaviour;
class ILocalizationService;
class ISpeaker;
class NpcDialogWindow;

/// Bound to the object of the character who speaks.
class DialogTrack final : public TimelineTrackAsset {
public:
    std::optional<TypeId> OutputType() const override;
    void CheckClip(const Engine::TimelineClip& clip) const override;
    /// While the content is checked: each line's speaker has their bust in view and lit (bust_staging.h).
    void CheckTimeline(const Engine::TimelineAsset& timeline) const override;
};

/// Lines in the dialog panel, which the player reads and closes.
class DialogAsset final : public TimelineClipAsset<DialogBehaviour> {
public:
    /// The first line.
    std::optional<std::string> Name() const override;

    SpeakerPosition Position = SpeakerPosition::Left;
    std::vector<std::string> Messages{"Test"};
    /// The lines are localisation keys.
    bool Localize = false;
    /// Closing the panel early jumps to the clip's end...
    bool AutoSkipAfterWindowClose = true;
    /// ...when more than this is left of the clip, in seconds.
    float AutoSkipDurationThreshold = 0.1f;
    /// The timeline waits at the clip's end until the player has closed the panel; without it the panel closes there
    /// and the timeline plays on, as for lines told over a scene that asks nothing of the player.
    bool WaitForReader = true;

protected:
    void Initialize(DialogBehaviour& behaviour) override;
};

/// Opens the panel on its first frame; the timeline waits at the clip's end until the player has closed it, unless
/// it need not wait for the reader.
class DialogBehaviour final : public SkipableBehaviour {
public:
    SpeakerPosition Position = SpeakerPosition::Left;
    std::vector<std::string> Messages;
    bool Localize = false;
    bool AutoSkipAfterWindowClose = true;
    float AutoSkipDurationThreshold = 0.1f;
    bool WaitForReader = true;

    /// The panel it opened and the player has not closed yet.
    Ref<NpcDialogWindow> Window() const { return _window; }

protected:
    void OnPlayableCreate(Playable& playable) override;
    void OnPlayableDestroy(Playable& playable) override;
    void ProcessFirstFrame(Playable&, const FrameData&, Object* output) override;
    void OnBehaviourPause(Playable& playable, const FrameData& frame) override;
    void OnFinish() override;

private:
    void OnWindowClosed();
    void HideDialogBubble();
    void CloseWindow();

    Weak<ILocalizationService> _localization;
    Weak<NpcDialogWindow> _window;
    /// Of the character who speaks, while its dialog bubble may show.
    Weak<ISpeaker> _speaker;
    /// Until it has released the panel it opened.
    bool _ownsPanel = false;
};

/// A line in a bubble over the character, for the length of the clip.
class DialogBubbleClip final : public TimelineClipAsset<DialogBubbleBehaviour> {
public:
    std::optional<std::string> Name() const override { return Message; }

    std::string Message = "Test";
    bool Localize = false;
    SpeakerPosition Position = SpeakerPosition::Left;

protected:
    void Initialize(DialogBubbleBehaviour& behaviour) override;
};

class DialogBubbleBehaviour final : public SkipableBehaviour {
public:
    std::string Message;
    bool Localize = false;
    SpeakerPosition Position = SpeakerPosition::Left;

    /// The id of the speech bubble it shows; empty when none.
    Guid SpeechId() const { return _speechId; }

protected:
    void OnPlayableCreate(Playable& playable) override;
    void ProcessFirstFrame(Playable&, const FrameData&, Object* output) override;
    void OnBehaviourPause(Playable& playable, const FrameData& frame) override;
    void OnFinish() override;

private:
    void StopSpeak();

    Weak<ILocalizationService> _localization;
    Weak<ISpeaker> _speaker;
    Guid _speechId;
};

/// The object a dialog track is bound to: none for no binding, and an error for anything but a scene object.
Ref<SceneObject> DialogTarget(Object* output, std::string_view clip);

} // namespace TansyBrook
