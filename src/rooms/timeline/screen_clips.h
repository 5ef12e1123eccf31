// Clips that put a screen up for their length: a canvas that fades in and out with the clip, or a quest note that
// holds the cutscene until the player closes it (docs/cutscenes.md).
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "rooms/timeline/quest_note.h"
#include "rooms/timeline/skipable_behaviour.h"
#include "rooms/timeline/timeline_clip_asset.h"

namespace TansyBrook {

class ILocalizationService;

class UIControlTrack final : public TimelineTrackAsset {
public:
    void CheckClip(const Engine::TimelineClip& clip) const override;
};

/// A clip asset that shows a screen: the key of its template.
class IShowScreenAsset {
public:
    virtual const std::string& ScreenReference() const = 0;

protected:
    ~IShowScreenAsset() = default;
};

/// None, with an error, when the key is empty or its template cannot be made.
Ref<SceneObject> InstantiateScreen(const std::string& key, const Weak<PlayableDirector>& director);
void DestroyScreen(const Weak<SceneObject>& screen);

/// Makes the screen of its reference on the clip's first frame and takes it away when the clip finishes, is skipped
/// or its graph goes. S is the screen's component that the clip works with.
template <class S>
class ShowScreenBehaviour : public SkipableBehaviour {
public:
    /// The template's key.
    std::string _screenReference;
    Weak<SceneObject> _screenObject;
    Weak<S> behaviour;

protected:
    virtual void OnScreenObjectInstantiated(const Ref<SceneObject>& screen) { behaviour = screen->GetComponent<S>(); }

    void ProcessFirstFrame(Playable&, const FrameData&, Object*) override {
        if (Ref<SceneObject>(_screenObject))
            return;
        if (const Ref<SceneObject> screen = InstantiateScreen(_screenReference, Director)) {
            _screenObject = screen;
            OnScreenObjectInstantiated(screen);
        }
    }
    void OnFinish() override {
        SkipableBehaviour::OnFinish();
        DestroyScreen(_screenObject);
        _screenObject = nullptr;
        behaviour = nullptr;
    }
};

/// A clip asset of screen behaviour B, which works with the screen's component S.
template <class B, class S>
class ShowScreenAsset : public TimelineClipAsset<B>, public IShowScreenAsset {
public:
    const std::string& ScreenReference() const override { return screenReference; }

    std::string screenReference;

protected:
    void Initialize(B& behaviour) override {
        behaviour.InitializeTimelineClip(this->TimelineClip());
        behaviour._screenReference = screenReference;
    }
};

/// Its canvas group follows the clip's weight, so the screen fades in and out with the clip's eases.
class ShowCanvasScreenBehaviour final : public ShowScreenBehaviour<Engine::CanvasGroup> {
protected:
    void ProcessEveryFrame(Playable&, const FrameData& frame, Object*) override;
};

class ShowCanvasScreenAsset final : public ShowScreenAsset<ShowCanvasScreenBehaviour, Engine::CanvasGroup> {
public:
    Engine::ClipCaps Caps() const override { return Engine::ClipCaps::Blending | Engine::ClipCaps::Extrapolation; }
};

/// Shows the note with its text and holds the cutscene until the note is closed.
class ShowQuestNoteScreenBehaviour final : public ShowScreenBehaviour<IQuestNoteScreen> {
public:
    Weak<IQuestNoteScreen> questNoteScreen;
    std::string text;

protected:
    void OnScreenObjectInstantiated(const Ref<SceneObject>& screen) override;
};

class ShowQuestNoteScreenAsset final : public ShowScreenAsset<ShowQuestNoteScreenBehaviour, IQuestNoteScreen> {
public:
    std::string localizationKey;
    Weak<ILocalizationService> localization;

protected:
    void Initialize(ShowQuestNoteScreenBehaviour& behaviour) override;
};

} // namespace TansyBrook
