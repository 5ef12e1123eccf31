/*
 * Puts screens up for cutscene clips and takes them down. The asset copies the template key to its
 * behaviour, which instantiates the screen on the first frame, looks up the component it needs and
 * destroys the screen on finish. A canvas then takes the clip's weight as its alpha each frame,
 * while a quest note is given its localised text and pauses the director until its close callback
 * plays it again.
 */
#include "rooms/timeline/screen_clips.h"

#include <fmt/format.h>

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "core/service_locator.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

DESCRIBE(UIControlTrack, TimelineTrackAsset) {}

DESCRIBE(ShowCanvasScreenBehaviour, SkipableBehaviour) {}
DESCRIBE(ShowQuestNoteScreenBehaviour, SkipableBehaviour) {}

DESCRIBE(ShowCanvasScreenAsset, PlayableAsset) {
    FIELD(screenReference);
}

DESCRIBE(ShowQuestNoteScreenAsset, PlayableAsset) {
    FIELD(screenReference);
    FIELD(localizationKey);
}

void UIControlTrack::CheckClip(const Engine::TimelineClip& clip) const {
    TrackAsset::CheckClip(clip);
    if (!dynamic_cast<const IShowScreenAsset*>(clip.Asset.Get()))
        throw std::invalid_argument("The screen track '" + Name + "' takes only screen clips");
}

Ref<SceneObject> InstantiateScreen(const std::string& key, const Weak<PlayableDirector>& director) {
    // An empty key is never passed to the loader, but ends in the same error as a template that
    // fails to load. The log names the director's node, or nothing if that is gone.
    const Ref<SceneObject> screen =
        key.empty() ? nullptr
                    : AddressablesUtils::Instantiate(key, WindowsLayer(), ServiceLocatorHack::ActiveContainer());
    if (!screen) {
        const Ref<PlayableDirector> owner = director;
        Log::Error(fmt::format("Не указан или не добавлен в бандлы экран '{}' ({})", key,
                               owner && owner->Node() ? owner->Node()->Name() : std::string()));
    }
    return screen;
}

void DestroyScreen(const Weak<SceneObject>& screen) {
    if (const Ref<SceneObject> alive = screen)
        AddressablesUtils::Destroy(alive);
}

void ShowCanvasScreenBehaviour::ProcessEveryFrame(Playable&, const FrameData& frame, Object*) {
    if (const Ref<Engine::CanvasGroup> group = behaviour)
        group->SetAlpha(frame.Weight);
}

void ShowQuestNoteScreenAsset::Initialize(ShowQuestNoteScreenBehaviour& behaviour) {
    ShowScreenAsset::Initialize(behaviour);
    const Ref<ILocalizationService> service = ServiceLocatorHack::Resolve<ILocalizationService>();
    // Throws before any text is looked up, so a behaviour is never set up with a note that lacks
    // its text for want of the service.
    if (!service)
        throw std::logic_error("A quest note needs the localisation service");
    localization = service;
    behaviour.text = service->Localize(localizationKey);
}

void ShowQuestNoteScreenBehaviour::OnScreenObjectInstantiated(const Ref<SceneObject>& screen) {
    ShowScreenBehaviour::OnScreenObjectInstantiated(screen);
    const Ref<IQuestNoteScreen> note = behaviour;
    questNoteScreen = note;
    if (!note) {
        Log::Error(fmt::format("The screen '{}' has no note component", _screenReference));
        // Returns before the pause below: with no note there is no close callback to play the
        // director again, and the cutscene would stay held.
        return;
    }
    // The director is looked up when the note closes, not captured here, so one that has gone by
    // then is left alone.
    note->Initialize(text, {this, [this] {
                                if (const Ref<PlayableDirector> director = Director)
                                    director->Play();
                            }});
    if (IsRuntime())
        if (const Ref<PlayableDirector> director = Director)
            director->Pause();
}

} // namespace TansyBrook
