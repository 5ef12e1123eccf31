/*
 * Shows the bubble that follows the finger and reports the stage the stroke has reached.
 * Initialize has to come first, as it stores the config and builds the dots; after that SetStage
 * drives everything, and acts only when the stage changes. Leaving NoStage springs the bubble out,
 * each new stage refreshes dots, icon, particles and sound, and a return to NoStage hides the
 * bubble with a launch effect.
 */
#include "painting/rockets/rocket_indicator.h"

#include "engine/animation/particles/particle_system.h"
#include "engine/animation/tweens.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/canvas.h"
#include "painting/mechanics/target_rocket_def.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"
#include "ui/images/addressable_image.h"

namespace TansyBrook {

namespace {

constexpr float SpringDistance = 100;
constexpr float SpringSeconds = 1.5f;
constexpr float FlashSeconds = 0.1f;

template <class T>
const T& ForStage(const std::vector<T>& values, int stage) {
    // With three values, stage 5 takes index 2 and stage -1 takes index 0. The size is cast before
    // 1 is taken off, so an empty list gives -1 and not a huge unsigned number, and CheckedAt gets
    // that index.
    return CheckedAt(values, std::min(std::max(stage, 0), static_cast<int>(values.size()) - 1));
}

} // namespace

DESCRIBE(TargetRocketStateIndicatorDotView, Component) {
    FIELD(InactiveDot);
    FIELD(ActiveDot);
    FIELD(GraphicsToColorize);
    FIELD(StageColors);
}

void TargetRocketStateIndicatorDotView::SetActive(bool isActive) {
    ActiveDot->SetActive(isActive);
    InactiveDot->SetActive(!isActive);
}

void TargetRocketStateIndicatorDotView::SetStage(int stage) {
    for (const Weak<Graphic>& graphic : GraphicsToColorize)
        graphic->SetColor(ForStage(StageColors, stage));
}

DESCRIBE(TargetRocketStateIndicatorPresenter, Effect) {
    FIELD(RocketStageDotTemplate);
    FIELD(RocketStageDotsRoot);
    FIELD(BubbleTransform);
    FIELD(BubbleObject);
    FIELD(BubbleBackground);
    FIELD(BubbleContainer);
    FIELD(TakeoffPositionTransform);
    FIELD(Icon);
    FIELD(Particles);
    FIELD(ImageChangeParticles);
    FIELD(RocketLaunchParticles);
}

void TargetRocketStateIndicatorPresenter::OnCreate() {
    // Read before ShowBubble first moves the container, because later its position may be mirrored
    // or in mid-spring.
    _restPosition = BubbleContainer->LocalPosition();
}

void TargetRocketStateIndicatorPresenter::Initialize(const Ref<TargetRocketConfigDef>& config) {
    _config = config;
    // Set directly and not through SetStage, so that starting over does not play the launch
    // particles.
    _stage = NoStage;
    BubbleObject->SetActive(false);
    for (const auto& dot : std::exchange(_dots, {}))
        dot->Node()->DestroyNow();
    while (_dots.size() < config->Datas.size())
        _dots.push_back(RocketStageDotTemplate->Instantiate(RocketStageDotsRoot)
                            ->GetComponent<TargetRocketStateIndicatorDotView>());
}

void TargetRocketStateIndicatorPresenter::SetStage(int stage) {
    const int previous = std::exchange(_stage, stage);
    if (stage == previous)
        return;
    if (stage == NoStage)
        return HideBubble();
    // The bubble must be in place before ShowStage fills it. Later stages skip this, so the bubble
    // does not spring out again.
    if (previous == NoStage)
        ShowBubble();
    ShowStage();
}

Vector2 TargetRocketStateIndicatorPresenter::GetTakeoffScreenPosition() const {
    return LocalToScreenPoint(*TakeoffPositionTransform, {0, 0});
}

void TargetRocketStateIndicatorPresenter::FollowFinger() {
    // The pointer is in screen pixels and the anchor in canvas units: at a scale factor of 2,
    // pixel 300 becomes 150.
    BubbleTransform->SetAnchoredPosition(Input::PointerPosition() / Node()->GetComponent<Canvas>()->ScaleFactor());
}

/// On the side of the finger that has more room.
void TargetRocketStateIndicatorPresenter::ShowBubble() {
    // On a screen 1000 wide, a finger at 700 gives -1, so the bubble goes to the left. A rest
    // position of (50, 80) then becomes (-50, 80), and the spring starts from (50, -20).
    const Vector3 side(Input::PointerPosition().x > Screen::Size().x / 2.0f ? -1 : 1, 1, 1);
    // Placed before it is activated, so that it does not appear where the finger was last time.
    FollowFinger();
    BubbleObject->SetActive(true);
    BubbleBackground->SetLocalScale(side);
    BubbleContainer->SetLocalPosition((_restPosition - Vector3(SpringDistance, SpringDistance, 0)) * side);
    _spring.Kill();
    _spring = Tweens::MoveLocal(BubbleContainer, _restPosition * side, SpringSeconds).SetEase(Ease::OutElastic);
    ForStage(Particles, 0)->Play();
}

void TargetRocketStateIndicatorPresenter::HideBubble() {
    BubbleObject->SetActive(false);
    // The burst takes the container's position, mirrored or not, so it appears where the bubble
    // was.
    RocketLaunchParticles->Node()->SetPosition(BubbleContainer->Position());
    RocketLaunchParticles->Play();
}

void TargetRocketStateIndicatorPresenter::ShowStage() {
    // With three dots the row shows for stages 0 and 1 and hides at stage 2, the last.
    RocketStageDotsRoot->SetActive(_stage < std::ssize(_dots) - 1);
    for (int index = 0; index < std::ssize(_dots); ++index) {
        // Every dot takes the colour of the current stage, not of its own index; the index only
        // decides whether it is lit.
        _dots[index]->SetStage(_stage);
        _dots[index]->SetActive(index <= _stage);
    }

    Icon->ReplaceSprite(CheckedAt(_config->Datas, _stage)->IconPath);
    // The old flash ends first, or two would pull at the same scale and alpha. Two yoyo loops go
    // out and back, so each tween ends where it began, and the whole flash lasts 0.4 seconds.
    _iconFlash.Kill(true);
    _iconFlash = Sequence(this)
                     .Append(Tweens::Scale(Icon->Node(), 1.4f, FlashSeconds).SetLoops(2, LoopType::Yoyo))
                     .Append(Tweens::Fade(Ref<Graphic>(Icon), 0.3f, FlashSeconds).SetLoops(2, LoopType::Yoyo));
    ForStage(Particles, _stage)->Play();
    if (_config->UseSwitchIndicatorParticles)
        ImageChangeParticles->Play();
    // Set before the event is posted, so that the sound starts with the new stage's value.
    SoundEngine::SetRTPCValue(SoundIds::GAME_PARAMETERS::RTPC_CORE_ROCKET_STAGE, _stage);
    SoundEngine::PostEvent(SoundIds::EVENTS::CORE_ROCKET_STAGE, Node());
}

} // namespace TansyBrook
