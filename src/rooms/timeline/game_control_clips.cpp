/*
 * Lets a cutscene act on the game through services found at the moment a clip plays. Assets copy
 * their settings into behaviours, and the behaviours do the work in their play, frame, finish or
 * skip callbacks. Clips that need an answer or a moment hold the cutscene by pausing the director
 * or setting the graph's speed to 0, and each such path, failures included, has to set it going
 * again. One-shot clips keep a played flag, while the costume and weather clips keep a done flag
 * so that a late finish does not overwrite what came after.
 */
#include "rooms/timeline/game_control_clips.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "core/service_locator.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "model/quests/tutorials_interface.h"
#include "model/scenes/scenes_data.h"
#include "model/variables/tutorial_step_event.h"
#include "model/variables/variables_controller.h"
#include "notices/input_name_window.h"
#include "notices/meta_notices.h"
#include "rooms/slots_controller.h"
#include "rooms/timeline/video_clips.h"
#include "rooms/weather/weather_controller.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

/// The onboarding's naming steps belong to the onboarding without a timer or energy.
bool SendsOnboardingSteps() {
    return !AbTestsData::TIMER() && !AbTestsData::ENERGY();
}

void SendOnboardingStep(FunnelEventKey key) {
    if (SendsOnboardingSteps())
        ServiceLocatorHack::Resolve<IFunnelAnalyticsService>()->Send(key);
}

Ref<AnimalNames> Names() {
    return ServiceLocatorHack::Resolve<IScenesData>()->AnimalNames();
}

/// Pauses the director of the graph that plays the clip and gives it.
Weak<PlayableDirector> PauseDirector(Playable& playable) {
    PlayableDirector& director = playable.Graph().Director();
    director.Pause();
    return Ref<PlayableDirector>(&director);
}

// A director destroyed in the meantime leaves nothing to resume, so the call does nothing.
void PlayDirector(const Weak<PlayableDirector>& weak) {
    if (const Ref<PlayableDirector> director = weak)
        director->Play();
}

/// The name window's title, which says whose name it asks for; a character the texts have no title for gets the
/// plain one.
std::string NameTitleKey(HeroType hero) {
    switch (hero) {
    case HeroType::Cat: return "ui.inputname.title.cat";
    case HeroType::Dog: return "ui.inputname.title.dog";
    default: return "ui.inputname.title";
    }
}

} // namespace

DESCRIBE(GameControlTrack, TimelineTrackAsset) {}

DESCRIBE(CheckTutorialAsset, PlayableAsset) {}
DESCRIBE(CheckTutorialBehaviour, PlayableBehaviour) {}

DESCRIBE(InputNameAsset, PlayableAsset) {
    FIELD(TargetAnimalType);
}
DESCRIBE(InputNameBehaviour, PlayableBehaviour) {}

DESCRIBE(SetNameAsset, PlayableAsset) {
    FIELD(TargetAnimalType);
    FIELD(LocalizationKey);
}
DESCRIBE(SetNameBehaviour, PlayableBehaviour) {}

DESCRIBE(SendTutorialStepEventAsset, PlayableAsset) {
    FIELD(TutorialId);
    FIELD(Step);
}
DESCRIBE(SendTutorialStepEventBehaviour, PlayableBehaviour) {}

DESCRIBE(SetHeroSkinAsset, PlayableAsset) {
    FIELD(Hero);
    FIELD(SkinId);
    FIELD(ResetToDefaultOnFinish);
}
DESCRIBE(SetHeroSkinBehaviour, SkipableBehaviour) {}

DESCRIBE(SetSlotItemAsset, PlayableAsset) {
    FIELD(SlotId);
    FIELD(ItemId);
}
DESCRIBE(SetSlotItemBehaviour, PlayableBehaviour) {}

DESCRIBE(SetVariableAsset, PlayableAsset) {
    FIELD(Id);
    FIELD(Value);
}
DESCRIBE(SetVariableBehaviour, PlayableBehaviour) {}

DESCRIBE(PreviewItemAsset, PlayableAsset) {
    FIELD(InnerName);
    FIELD(Item);
    FIELD(Description);
}
DESCRIBE(PreviewItemBehaviour, PlayableBehaviour) {}

DESCRIBE(WeatherControlAsset, PlayableAsset) {
    FIELD(From);
    FIELD(To);
}
DESCRIBE(WeatherControlBehaviour, SkipableBehaviour) {}

void GameControlTrack::CheckClip(const Engine::TimelineClip& clip) const {
    TrackAsset::CheckClip(clip);
    const PlayableAsset* asset = clip.Asset.Get();
    // A new kind of clip for this track must be added to this list, or the track refuses it. A
    // null asset fails every cast and is refused as well.
    const bool isGameControl =
        dynamic_cast<const CheckTutorialAsset*>(asset) || dynamic_cast<const InputNameAsset*>(asset) ||
        dynamic_cast<const SetNameAsset*>(asset) || dynamic_cast<const SendTutorialStepEventAsset*>(asset) ||
        dynamic_cast<const SetHeroSkinAsset*>(asset) || dynamic_cast<const SetSlotItemAsset*>(asset) ||
        dynamic_cast<const SetVariableAsset*>(asset) || dynamic_cast<const PreviewItemAsset*>(asset) ||
        dynamic_cast<const WeatherControlAsset*>(asset) || dynamic_cast<const VideoAsset*>(asset);
    if (!isGameControl)
        throw std::invalid_argument("The game control track '" + Name + "' takes only clips that change the game");
}

void CheckTutorialBehaviour::OnBehaviourPlay(Playable&, const FrameData&) {
    // The flag is never reset, so a loop or a rewind that plays the same behaviour again starts no
    // second tutorial.
    if (std::exchange(_isPlayed, true))
        return;
    ServiceLocatorHack::Resolve<ITutorials>()->TryFindAndStartTutorial(TutorialPlacement::All);
}

void InputNameAsset::Initialize(InputNameBehaviour& behaviour) {
    behaviour.TargetAnimalType = TargetAnimalType;
}

void InputNameBehaviour::OnBehaviourPlay(Playable& playable, const FrameData&) {
    // The runtime test comes first, so playing outside the runtime does not use up the one allowed
    // run. The director is paused only after both tests pass; a replay therefore never leaves the
    // cutscene held.
    if (!SkipableBehaviour::IsRuntime() || std::exchange(IsPlayed, true))
        return;
    Run(PauseDirector(playable));
}

// The caller drops the task, so errors are handled in here. On success the director stays paused
// when this ends: it is OnNameChosen that resumes it, through the _director member, as the
// window's callback carries only the name.
Task<> InputNameBehaviour::Run(Weak<PlayableDirector> director) {
    _director = director;
    try {
        SendOnboardingStep(FunnelShortcuts::Onboarding::CutsceneCattalkEnd);
        // With the remote flag off, the window is given an empty default name.
        const std::string defaultName = UseDefaultAnimalNames->Get() ? Names()->GetName(TargetAnimalType) : "";
        const auto window = ServiceLocatorHack::Resolve<IWindowsService>()->GetScreen<InputNameWindow>(
            NameTitleKey(TargetAnimalType), Callback<void(std::string)>(this, &InputNameBehaviour::OnNameChosen), false,
            defaultName);
        co_await window->CreateAndActivateAsync();
    } catch (const std::exception& error) {
        // A cutscene must not wait for a window that never came.
        Log::Exception(error);
        // Any failure above lands here, including a missing service or a failed name lookup, and
        // the cutscene plays on without a new name.
        PlayDirector(_director);
    }
}

void InputNameBehaviour::OnNameChosen(std::string name) {
    // Declared before the work so that its destructor resumes the director on every way out, even
    // when sending the step or storing the name throws.
    const Finally playOn([this] { PlayDirector(_director); });
    SendOnboardingStep(FunnelShortcuts::Onboarding::CatnameChosen);
    Names()->SetName(TargetAnimalType, std::move(name));
}

void SetNameAsset::Initialize(SetNameBehaviour& behaviour) {
    behaviour.TargetAnimalType = TargetAnimalType;
    behaviour.LocalizationKey = LocalizationKey;
}

void SetNameBehaviour::OnBehaviourPlay(Playable& playable, const FrameData&) {
    if (!SkipableBehaviour::IsRuntime() || std::exchange(IsPlayed, true))
        return;
    Run(PauseDirector(playable));
}

// Does without a window what InputNameBehaviour does with one. The director is a parameter, so it
// lives in the coroutine's own frame and is still there after the delay.
Task<> SetNameBehaviour::Run(Weak<PlayableDirector> director) {
    try {
        Names()->SetName(TargetAnimalType,
                         ServiceLocatorHack::Resolve<ILocalizationService>()->Localize(LocalizationKey));
        // Both onboarding steps are sent together, as no player input separates them. They follow
        // the naming, so if the text or the name fails, neither is sent.
        SendOnboardingStep(FunnelShortcuts::Onboarding::CutsceneCattalkEnd);
        SendOnboardingStep(FunnelShortcuts::Onboarding::CatnameChosen);
    } catch (const std::exception& error) {
        // The cutscene plays on, with the name it had.
        Log::Exception(error);
    }
    // Stands after the try block so that success and failure share it; C++ does not allow co_await
    // inside a catch handler.
    co_await Delay(0.1);
    PlayDirector(director);
}

void SendTutorialStepEventAsset::Initialize(SendTutorialStepEventBehaviour& behaviour) {
    behaviour.TutorialId = TutorialId;
    behaviour.Step = Step;
}

void SendTutorialStepEventBehaviour::OnBehaviourPlay(Playable&, const FrameData&) {
    // One report per behaviour: playing the clip again sends nothing.
    if (std::exchange(IsPlayed, true))
        return;
    ServiceLocatorHack::Resolve<IAnalyticsService>()->SendEvent<TutorialStepEvent>(Step, TutorialId, false);
}

std::optional<std::string> SetHeroSkinAsset::Name() const {
    return fmt::format("SetHeroSkin {}-{}", EnumName(Hero), SkinId);
}

void SetHeroSkinAsset::Initialize(SetHeroSkinBehaviour& behaviour) {
    // Outside the runtime HeroSkins stays empty, and Dress then does nothing, so authoring a
    // cutscene changes no costume.
    if (SkipableBehaviour::IsRuntime())
        // The heroes bind it; without them the clip dresses nobody.
        behaviour.HeroSkins = ServiceLocatorHack::TryResolve<IHeroSkins>();
    behaviour.InitializeTimelineClip(TimelineClip());
    behaviour.Hero = Hero;
    behaviour.SkinId = SkinId;
    behaviour.ResetToDefaultOnFinish = ResetToDefaultOnFinish;
}

// Clearing the flag lets a clip that is played again, after a finish or a skip, dress the hero and
// restore it once more.
void SetHeroSkinBehaviour::ProcessFirstFrame(Playable&, const FrameData&, Object*) {
    _isDone = false;
    Dress(false);
}

void SetHeroSkinBehaviour::OnFinish() {
    SkipableBehaviour::OnFinish();
    // Without ResetToDefaultOnFinish the costume simply stays. With it, the flag makes the return
    // to the default happen once for each start of the clip.
    if (ResetToDefaultOnFinish && !std::exchange(_isDone, true))
        Dress(true);
}

// Goes straight to the state the clip would have left, whether or not it had begun: the default
// skin if it resets, otherwise SkinId. The flag is set first so that a finish arriving afterwards
// changes nothing.
void SetHeroSkinBehaviour::OnSkip() {
    _isDone = true;
    Dress(ResetToDefaultOnFinish);
}

// The last argument stays false, so a cutscene's costume is not set as the hero's default, and
// DefaultSkin can still give the one to go back to.
void SetHeroSkinBehaviour::Dress(bool toDefault) const {
    if (const Ref<IHeroSkins> skins = HeroSkins)
        skins->SetSkin(Hero, toDefault ? skins->DefaultSkin(Hero) : SkinId, false);
}

void SetSlotItemAsset::Initialize(SetSlotItemBehaviour& behaviour) {
    behaviour.SlotId = SlotId;
    behaviour.ItemId = ItemId;
}

void SetSlotItemBehaviour::OnBehaviourPlay(Playable&, const FrameData&) {
    if (!SkipableBehaviour::IsRuntime())
        return;
    const auto slots = ServiceLocatorHack::Resolve<SlotsController>();
    // The slot is unlocked before the item goes in. SlotId serves only this call; the install is
    // given the item alone. No played flag guards the two, so both run again on every start.
    slots->UnlockSlot(SlotId);
    slots->InstallSlotItem(ItemId);
}

void SetVariableAsset::Initialize(SetVariableBehaviour& behaviour) {
    behaviour.Id = Id;
    behaviour.Value = Value;
}

void SetVariableBehaviour::OnBehaviourPlay(Playable&, const FrameData&) {
    // Has no played flag: a clip that starts again writes the value again, over whatever was set
    // in between.
    if (SkipableBehaviour::IsRuntime())
        ServiceLocatorHack::Resolve<VariablesController>()->SetVariable(Id, Value);
}

std::optional<std::string> PreviewItemAsset::Name() const {
    // Shows just the last part of the path: "items/garden/lamp" gives "Preview lamp". Empty parts
    // are dropped, so a trailing slash does no harm, and an empty Item gives "Preview " alone.
    const std::vector<std::string> segments = Split(Item, '/', SplitOptions::RemoveEmpty);
    return "Preview " + (segments.empty() ? std::string() : segments.back());
}

void PreviewItemAsset::Initialize(PreviewItemBehaviour& behaviour) {
    behaviour.InnerName = InnerName;
    behaviour.Item = Item;
    behaviour.Description = Description;
}

void PreviewItemBehaviour::OnBehaviourPlay(Playable& playable, const FrameData&) {
    if (!SkipableBehaviour::IsRuntime() || std::exchange(IsPlayed, true))
        return;
    _graph = &playable.Graph();
    _director = Ref<PlayableDirector>(&playable.Graph().Director());
    // Holds the cutscene by speed rather than by pausing the director, so only OnClaimed, which
    // sets the speed back to 1, lets it go on. The graph and director are stored beforehand
    // because OnClaimed needs both.
    _graph->SetRootSpeed(0);
    try {
        const auto texts = ServiceLocatorHack::Resolve<ILocalizationService>();
        // An empty Item is allowed: the window then gets its texts and no object.
        const Ref<SceneObject> item = Item.empty() ? nullptr : AddressablesUtils::Instantiate(Item);
        ServiceLocatorHack::Resolve<IWindowsService>()
            ->GetScreen<PreviewItemWindow>(texts->Localize(InnerName), item, texts->Localize(Description),
                                           Callback<void()>(this, &PreviewItemBehaviour::OnClaimed))
            ->CreateAndActivateAsync();
    } catch (const std::exception& error) {
        // A frozen cutscene with no window to thaw it would never end.
        Log::Exception(error);
        OnClaimed();
    }
}

void PreviewItemBehaviour::OnClaimed() const {
    // The graph goes with its director, and a new one starts at full speed.
    const Ref<PlayableDirector> director = _director;
    // The raw graph pointer is compared before it is used. If the director is gone or now has
    // another graph, the stored pointer is left alone.
    if (director && director->Graph() == _graph)
        _graph->SetRootSpeed(1);
}

void WeatherControlAsset::Initialize(WeatherControlBehaviour& behaviour) {
    behaviour.InitializeTimelineClip(TimelineClip());
    behaviour.From = From;
    behaviour.To = To;
}

void WeatherControlBehaviour::OnPlayableCreate(Playable& playable) {
    SkipableBehaviour::OnPlayableCreate(playable);
    // The weather may be absent; the reference is then empty and the frame, finish and skip steps
    // all do nothing.
    _weatherController = ServiceLocatorHack::TryResolve<WeatherController>();
}

void WeatherControlBehaviour::ProcessFirstFrame(Playable&, const FrameData&, Object*) {
    _isDone = false;
}

void WeatherControlBehaviour::ProcessEveryFrame(Playable&, const FrameData& frame, Object*) {
    const Ref<WeatherController> weather = _weatherController;
    if (!weather || _isDone)
        return;
    // The clamp keeps the hour between From and To. From 15 to 24, a weight of 0.5 gives 15 + 9 *
    // 0.5 = 19.5. The path is a straight line with no wrap at midnight: from 22 to 6 the hour runs
    // backwards, and a weight of 0.25 gives 18.
    const float weight = std::clamp(frame.Weight, 0.0f, 1.0f);
    const float hour = static_cast<float>(From) + static_cast<float>(To - From) * weight;
    // The threshold is the smallest positive float, so in effect any difference counts. The test
    // spares the controller a repeated call while the weight holds still.
    if (std::abs(weather->Hour() - hour) > std::numeric_limits<float>::denorm_min())
        weather->SetHour(hour);
}

void WeatherControlBehaviour::OnFinish() {
    SkipableBehaviour::OnFinish();
    ApplyLastHour();
}

void WeatherControlBehaviour::OnSkip() {
    ApplyLastHour();
}

// Shared by finish and skip, and sets the hour to To exactly, whatever weight the last frame had.
// Whichever comes first does the work; the other finds the flag set, until ProcessFirstFrame
// clears it.
void WeatherControlBehaviour::ApplyLastHour() {
    const Ref<WeatherController> weather = _weatherController;
    // The controller is tested first, so the flag is not used up when there is no weather to set.
    if (weather && !std::exchange(_isDone, true))
        weather->SetHour(static_cast<float>(To));
}

} // namespace TansyBrook
