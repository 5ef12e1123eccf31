#include "rooms/timeline/dialog_clips.h"

#include <algorithm>

#include "core/service_locator.h"
#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"
#include "model/variables/macro_executor.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/dialogs/npc_dialog_window.h"
#include "rooms/scene/characters.h"
#include "rooms/timeline/bust_staging.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

DESCRIBE(DialogTrack, TimelineTrackAsset) {}

DESCRIBE(DialogAsset, PlayableAsset) {
    FIELD(Position);
    FIELD(Messages);
    FIELD(Localize);
    FIELD(AutoSkipAfterWindowClose);
    FIELD(AutoSkipDurationThreshold);
    FIELD(WaitForReader);
}

DESCRIBE(DialogBehaviour, SkipableBehaviour) {}

DESCRIBE(DialogBubbleClip, PlayableAsset) {
    FIELD(Message);
    FIELD(Localize);
    FIELD(Position);
}

DESCRIBE(DialogBubbleBehaviour, SkipableBehaviour) {}

namespace {

/// A speaker is brought into view at this many world units a second...
constexpr float SpeakerViewSpeed = 5;

/// ...when it stands outside this part of the screen: fractions of its width from the left and of its height from the
/// bottom.
struct SpeakerFrame {
    FloatRange Across;
    FloatRange Up = GalleryCamera::AnyHeight;
};

/// The busts stand on the screen's bottom corners, each reaching a little more than half across the UI's reference
/// width of 1080, to which the UI scales whole. Where the busts of the two sides would meet (a phone held upright), the
/// overlay draws them smaller in the corners and over the dialog panel (`BustsWindow::NarrowScale`), and the speaker
/// stands between them and above their heads, as far as the camera may glide; on a wider screen, clear of the screen's
/// sides and, on a side of its own, of its bust.
SpeakerFrame SpeakerView(SpeakerPosition side) {
    const Vector2 screen(Screen::Size());
    const float scale = std::min(screen.x / 1080.0f, screen.y / 1920.0f);
    if (screen.x > 0 && 620 * scale / screen.x > 0.4f)
        return {{0.41f, 0.59f}, {0.46f, 0.8f}};
    switch (side) {
    case SpeakerPosition::Left: return {{0.58f, 0.88f}};
    case SpeakerPosition::Right: return {{0.12f, 0.42f}};
    default: return {{0.15f, 0.85f}};
    }
}

/// The speaker of the character on the object, else the one on the object itself.
Ref<ISpeaker> SpeakerOn(const SceneObject& node) {
    const Ref<ICharacter> character = node.GetComponent<ICharacter>();
    return character ? character->Speaker() : node.GetComponent<ISpeaker>();
}

std::string LineOf(const std::string& message, bool localize, const Weak<ILocalizationService>& localization) {
    const Ref<ILocalizationService> service = localization;
    return MacroExecutor::Execute(localize && service ? service->Localize(message) : message);
}

} // namespace

Ref<SceneObject> DialogTarget(Object* output, std::string_view clip) {
    if (!output)
        return nullptr;
    const auto node = dynamic_cast<SceneObject*>(output);
    if (!node)
        throw std::invalid_argument(
            fmt::format("A {} clip speaks through a scene object, not {}", clip, output->ToString()));
    return Ref<SceneObject>(node);
}

std::optional<TypeId> DialogTrack::OutputType() const {
    return TypeId::Of<SceneObject>();
}

void DialogTrack::CheckClip(const Engine::TimelineClip& clip) const {
    TrackAsset::CheckClip(clip);
    if (!clip.Asset.Is<DialogAsset>() && !clip.Asset.Is<DialogBubbleClip>())
        throw std::invalid_argument("The dialog track '" + Name + "' takes only dialogs and speech bubbles");
}

void DialogTrack::CheckTimeline(const Engine::TimelineAsset& timeline) const {
    CheckBustStaging(timeline, *this);
}

// The dialog panel.

std::optional<std::string> DialogAsset::Name() const {
    return Messages.empty() ? std::nullopt : std::optional(Messages.front());
}

void DialogAsset::Initialize(DialogBehaviour& behaviour) {
    behaviour.InitializeTimelineClip(TimelineClip());
    behaviour.Position = Position;
    behaviour.Messages = Messages;
    behaviour.Localize = Localize;
    behaviour.AutoSkipAfterWindowClose = AutoSkipAfterWindowClose;
    behaviour.AutoSkipDurationThreshold = AutoSkipDurationThreshold;
    behaviour.WaitForReader = WaitForReader;
}

void DialogBehaviour::OnPlayableCreate(Playable& playable) {
    SkipableBehaviour::OnPlayableCreate(playable);
    _localization = ServiceLocatorHack::TryResolve<ILocalizationService>();
}

void DialogBehaviour::ProcessFirstFrame(Playable&, const FrameData&, Object* output) {
    const Ref<SceneObject> target = DialogTarget(output, "dialog");
    if (!target)
        return;
    const Ref<ICharacter> character = target->GetComponent<ICharacter>();
    std::vector<std::string> pages;
    for (const std::string& message : Messages)
        pages.push_back(LineOf(message, Localize, _localization));
    std::string speakerName;
    Color color = Color::White();
    if (character) {
        const Ref<ILocalizationService> localization = _localization;
        speakerName =
            MacroExecutor::Execute(localization ? localization->Localize(character->Name(), true) : character->Name());
        color = character->Color();
    }
    _ownsPanel = true;
    _window = NpcDialogWindow::Show(NpcDialogWindowData(std::move(pages), Position, std::move(speakerName), color),
                                    {this, &DialogBehaviour::OnWindowClosed});
    if (!character || !IsRuntime())
        return;
    // The speaker is in view as the line comes, so that no line hangs over an empty room: the hero itself, when the
    // track's character speaks for one who is in the room. A hero's voice heard before the hero is in the room has
    // nobody to show, and the camera stays.
    const Ref<SceneObject> speaking = SpeakingObject(target);
    const Ref<SideCharacter> side = speaking->GetComponent<SideCharacter>();
    const Ref<GalleryCamera> camera = ServiceLocatorHack::TryResolve<GalleryCamera>();
    if (camera && !(side && side->Hero)) {
        const auto [across, up] = SpeakerView(Position);
        camera->KeepInView(speaking->Position(), across, up, SpeakerViewSpeed);
    }
    _speaker = SpeakerOn(*speaking);
    if (const Ref<ISpeaker> speaker = _speaker)
        speaker->ShowDialogBubble();
}

void DialogBehaviour::OnWindowClosed() {
    _window = nullptr;
    if (!IsRuntime())
        return;
    HideDialogBubble();
    const Ref<PlayableDirector> director = Director;
    const Engine::TimelineClip* clip = Clip();
    if (!director || !clip)
        return;
    if (AutoSkipAfterWindowClose && clip->End() - director->Time() > AutoSkipDurationThreshold) {
        director->Evaluate();
        director->SetTime(std::min(clip->End(), director->Duration()));
        if (clip->End() >= director->Duration())
            director->Evaluate();
    }
    director->Play();
}

void DialogBehaviour::OnBehaviourPause(Playable& playable, const FrameData& frame) {
    const Ref<PlayableDirector> director = Director;
    // The timeline waits at the clip's end for the reader, when it should.
    if (Ref<NpcDialogWindow>(_window) && director && Clip() && director->Time() >= Clip()->End()) {
        if (IsRuntime() && WaitForReader) {
            director->Pause();
        } else {
            HideDialogBubble();
            CloseWindow();
        }
    }
    SkipableBehaviour::OnBehaviourPause(playable, frame);
}

void DialogBehaviour::OnFinish() {
    SkipableBehaviour::OnFinish();
    HideDialogBubble();
    CloseWindow();
}

void DialogBehaviour::OnPlayableDestroy(Playable& playable) {
    SkipableBehaviour::OnPlayableDestroy(playable);
    CloseWindow();
}

void DialogBehaviour::CloseWindow() {
    _window = nullptr;
    // A finish may come again later, when another dialog has the panel.
    if (std::exchange(_ownsPanel, false))
        NpcDialogWindow::DestroyWindow();
}

void DialogBehaviour::HideDialogBubble() {
    if (const Ref<ISpeaker> speaker = std::exchange(_speaker, nullptr))
        speaker->HideDialogBubble();
}

// The speech bubble.

void DialogBubbleClip::Initialize(DialogBubbleBehaviour& behaviour) {
    behaviour.InitializeTimelineClip(TimelineClip());
    behaviour.Message = Message;
    behaviour.Localize = Localize;
    behaviour.Position = Position;
}

void DialogBubbleBehaviour::OnPlayableCreate(Playable& playable) {
    SkipableBehaviour::OnPlayableCreate(playable);
    _localization = ServiceLocatorHack::TryResolve<ILocalizationService>();
}

void DialogBubbleBehaviour::ProcessFirstFrame(Playable&, const FrameData&, Object* output) {
    const Ref<SceneObject> target = DialogTarget(output, "speech bubble");
    if (!target)
        return;
    const Ref<ISpeaker> speaker = SpeakerOn(*SpeakingObject(target));
    _speaker = speaker;
    if (speaker)
        _speechId = speaker->StartSpeak(LineOf(Message, Localize, _localization), Position);
}

void DialogBubbleBehaviour::OnBehaviourPause(Playable& playable, const FrameData& frame) {
    SkipableBehaviour::OnBehaviourPause(playable, frame);
    StopSpeak();
}

void DialogBubbleBehaviour::OnFinish() {
    SkipableBehaviour::OnFinish();
    StopSpeak();
}

void DialogBubbleBehaviour::StopSpeak() {
    const Ref<ISpeaker> speaker = _speaker;
    if (speaker && !_speechId.IsEmpty())
        speaker->StopSpeak(std::exchange(_speechId, Guid()));
}

} // namespace TansyBrook
