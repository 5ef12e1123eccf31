/*
 * Plays named clips for small scene components, each of which uses the animation it was given or
 * the one on its own node. Most are triggered by a call; AnimationPlayer instead watches its
 * Playing field every update. The DESCRIBE blocks list the fields and commands of each type by
 * name.
 */
#include "ui/animation/item_animations.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/animation/tweener.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

Ref<ClipState> RestartClip(Animation& animation, std::string_view clip, float speed) {
    if (!animation.HasClip(clip))
        return nullptr;
    Ref<ClipState> state = animation.State(clip);
    state->Speed = speed;
    // Normalized time runs from 0 to 1, so speed -1 begins at 1 and plays back to 0.
    state->SetNormalizedTime(speed < 0 ? 1 : 0);
    animation.Play(clip);
    return state;
}

DESCRIBE(AnimationItem) {
    FIELD(Id);
    FIELD(Clip);
}

DESCRIBE(IndexAnimationItem, Component) {
    FIELD(Animation);
    FIELD(AnimationItems);
    COMMAND(PlayAnimation);
}

void IndexAnimationItem::PlayAnimation(int id) {
    const auto item = std::ranges::find(AnimationItems, id, &AnimationItem::Id);
    if (item == AnimationItems.end())
        return Log::Error(fmt::format("[IndexAnimationItem] Can't find animation with id {}", id),
                          LogMessageImportance::Low);
    const Ref<Engine::Animation> animation = OrOwn(Animation, *this);
    if (!animation->HasClip(item->Clip))
        return Log::Error(fmt::format("[IndexAnimationItem] Null animation with id {}", id), LogMessageImportance::Low);
    animation->Play(item->Clip);
}

DESCRIBE(PulseAnimationController, Component) {
    FIELD(Animation);
    FIELD(Clip);
    COMMAND(Play);
}

DESCRIBE(AnimationPlayer, Component) {
    FIELD(Animation);
    FIELD(Clip);
    FIELD(Playing);
    COMMAND(PlayAnimationPlayer);
}

void AnimationPlayer::Update() {
    // The exchange stores the present value and returns the one from the last update, so only a
    // change gets past, in either direction.
    if (std::exchange(_currentIsPlaying, Playing) == Playing)
        return;
    PlayAnimationPlayer();
    // Both flags are cleared together. Clearing Playing alone would look like a new change at the
    // next update and play the clip again.
    Tweens::After(this, OrOwn(Animation, *this)->State(Clip)->Length(),
                  [this] { Playing = _currentIsPlaying = false; });
}

DESCRIBE(ResetAnimationItem, Component) {
    FIELD(TargetRect);
    FIELD(Scale);
    COMMAND(ResetAnimation);
}

void ResetAnimationItem::ResetAnimation() {
    if (!std::exchange(_wasReset, true))
        (TargetRect ? TargetRect : Node())->SetLocalScale(Scale);
}

} // namespace TansyBrook
