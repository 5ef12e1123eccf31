/*
 * Drives the small widgets that hang over things in a room, from appearing to being destroyed.
 * Dialog and emotion bubbles end through coroutines that hide, wait and then destroy the node;
 * their callers drop the tasks, so failures are logged inside. The pointer recomputes its place at
 * each LateUpdate, and its factory keeps a weak reference to the last one so that it can be closed
 * before the next is made. Speech bubbles enter a per-game list when created and leave it when
 * destroyed, which is how DestroyAll finds them.
 */
#include "rooms/world_ui/bubbles.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator/animator.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "ui/hud/hud.h"

namespace TansyBrook {

DESCRIBE(DialogBubble, Component) {
    FIELD(Animator);
    FIELD(HidingTime);
    COMMAND(Show);
    COMMAND(Destroy);
}

void DialogBubble::Show() {
    Animator->SetBool("IsVisible", true);
}

void DialogBubble::Destroy() {
    // A second request during the hiding delay must not start a second coroutine on the same node.
    if (_isDestroying)
        return;
    _isDestroying = true;
    HideAndDestroy();
}

Task<> DialogBubble::HideAndDestroy() {
    try {
        Animator->SetBool("IsVisible", false);
        co_await Delay(HidingTime);
        // Looked up only after the wait, because the node may have been destroyed in the meantime.
        if (const Ref<SceneObject> node = Node())
            node->Destroy();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

DESCRIBE(EmotionBubble, Component) {
    FIELD(Images);
    FIELD(Animation);
    FIELD(Lifetime);
    FIELD(HidingTime);
}

void EmotionBubble::OnStart() {
    // A lifetime of zero or less starts no countdown. With a lifetime of 2 and a hiding time of
    // 0.3, the bubble goes after about 2.3 seconds.
    if (Lifetime > 0)
        ShowAndDestroy();
}

Task<> EmotionBubble::ShowAndDestroy() {
    try {
        co_await Delay(Lifetime);
        if (const Ref<Engine::Animation> animation = Animation)
            animation->Play("Hiding");
        co_await Delay(HidingTime);
        if (const Ref<SceneObject> node = Node())
            node->Destroy();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void EmotionBubble::SetSprite(const Ref<Sprite>& sprite) {
    for (const Weak<Image>& image : Images)
        image->SetSprite(sprite);
}

DESCRIBE(PointerBubble, Component) {
    FIELD(Root);
    FIELD(Gap);
}

void PointerBubble::SetOffset(Vector3 offset) {
    _offset = offset;
    Place();
}

void PointerBubble::Place() {
    const Ref<SceneObject> root = Root;
    if (!root)
        return;
    // Read once, before any lift is applied; reading it again later would take the lifted place as
    // the base and send the arrow higher each frame.
    if (!_offset)
        _offset = root->LocalPosition();
    // The widgets pinned to the same point rise from it as this one does, their pivots at their feet.
    const Ref<WidgetTargetFollower> own = Node()->GetComponent<WidgetTargetFollower>();
    const Ref<SceneObject> target = own ? own->Target() : nullptr;
    const Ref<SceneObject> parent = Node()->Parent();
    float lift = 0;
    if (target && parent) {
        // The highest top decides, not the sum. With a Gap of 12, tops at 80 scaled by 1.5 and at
        // 100 unscaled give 132 and 112, so the lift is 132.
        for (const Ref<SceneObject>& widget : parent->Children()) {
            const Ref<WidgetTargetFollower> follower = widget->GetComponent<WidgetTargetFollower>();
            if (widget != Node() && widget->ActiveInHierarchy() && follower && follower->Target() == target &&
                !widget->GetComponent<PointerBubble>())
                lift = std::max(lift, widget->LocalRect().Max().y * widget->LocalScale().y + Gap);
        }
    }
    const Vector3 place = *_offset + Vector3(0, lift, 0);
    if (root->LocalPosition() != place)
        root->SetLocalPosition(place);
}

void PointerBubble::Close() {
    Node()->Destroy();
}

Ref<PointerBubble> PointerBubbleFactory::Create(const Ref<SceneObject>& target) {
    CloseActive();
    const Ref<PointerBubble> pointer = HUD::Create<PointerBubble>(PointerBubble::ResourcePath, target);
    _activePointer = pointer;
    return pointer;
}

void PointerBubbleFactory::CloseActive() {
    // Forgets the pointer before closing it; one that is already gone reads as null and is
    // skipped.
    if (const Ref<PointerBubble> pointer = std::exchange(_activePointer, nullptr))
        pointer->Close();
}

namespace {

struct SpawnedSpeechBubbles : std::vector<Weak<SpeechBubble>> {};

} // namespace

DESCRIBE(SpeechBubble, Component) {
    FIELD(MessageText);
    COMMAND(Destroy);
}

void SpeechBubble::OnCreate() {
    GameLocal<SpawnedSpeechBubbles>().emplace_back(this);
}

void SpeechBubble::OnDestroy() {
    std::erase_if(GameLocal<SpawnedSpeechBubbles>(),
                  [this](const Weak<SpeechBubble>& bubble) { return !bubble || bubble == Weak<SpeechBubble>(this); });
}

Ref<SpeechBubble> SpeechBubble::Initialize(const std::string& message) {
    MessageText->SetText(message);
    return this;
}

void SpeechBubble::Destroy() {
    Node()->DestroyNow();
}

void SpeechBubble::DestroyAll() {
    // Walks a copy, since OnDestroy erases from the list and would invalidate iterators into it.
    for (const Ref<SpeechBubble>& bubble : SpawnedBubbles())
        bubble->Destroy();
}

std::vector<Ref<SpeechBubble>> SpeechBubble::SpawnedBubbles() {
    std::vector<Ref<SpeechBubble>> bubbles;
    for (const Weak<SpeechBubble>& bubble : GameLocal<SpawnedSpeechBubbles>())
        if (bubble)
            bubbles.emplace_back(bubble);
    return bubbles;
}

} // namespace TansyBrook
