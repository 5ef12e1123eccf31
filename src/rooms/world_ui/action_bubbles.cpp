/*
 * Runs the tappable bubbles and reports what happens to them through two promises: one for the
 * tap, one for the closing. The completed closing promise also serves as the flag that makes a
 * second close do nothing. Energy bubbles additionally share one list of weak references, which
 * decides which of them is active and lets them be closed together. They enter it on creation or
 * preparation and leave it on closing or destruction, and both steps can be repeated without harm.
 */
#include "rooms/world_ui/action_bubbles.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/ui/graphics/text.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"

namespace TansyBrook {

using namespace SoundIds;

namespace {

/// Every energy bubble there is, in the order they were made.
struct SpawnedEnergyBubbles : std::vector<Weak<EnergyActionBubble>> {};

SpawnedEnergyBubbles& Spawned() {
    SpawnedEnergyBubbles& bubbles = GameLocal<SpawnedEnergyBubbles>();
    // Pruned on each access, so callers that count or take the first entry do not meet bubbles
    // that are already gone.
    std::erase_if(bubbles, [](const Weak<EnergyActionBubble>& bubble) { return !bubble; });
    return bubbles;
}

void PlayShowClip(const Weak<Engine::Animation>& animation, bool active) {
    if (!animation)
        return;
    const std::string_view clip = active ? "ShowActive" : "ShowDisabled";
    // A clip still running is blended into the new one; with nothing playing there is nothing to
    // blend from.
    if (animation->IsPlaying())
        animation->CrossFade(clip);
    else
        animation->Play(clip);
}

void Reject(const TaskSource<>& promise) {
    promise.SetCancelled();
}

} // namespace

DESCRIBE(ActionBubble, SceneComponentElement) {
    FIELD(Animation);
    COMMAND(Click);
    COMMAND(Close);
}

void ActionBubble::OnPointerClick(const Ref<PointerEventData>&) {
    // The sound belongs to the pointer, so calling Click directly is silent.
    SoundEngine::PostEvent(EVENTS::UICOMMON_BUTTONDOWN, Node());
    Click();
}

void ActionBubble::Click() {
    IfActivated.SetResult();
}

void ActionBubble::SetActive(bool active) {
    PlayShowClip(Animation, active);
}

void ActionBubble::Close() {
    if (IsClosing())
        return;
    // Whoever waits for a tap is released by the cancellation, as none can come once the bubble is
    // destroyed.
    Reject(IfActivated);
    IfClose.SetResult();
    Node()->Destroy();
}

DESCRIBE(DynamiteActionBubble, ActionBubble) {
    FIELD(PriceLabel);
    FIELD(PriceGroup);
    FIELD(FreeGroup);
}

void DynamiteActionBubble::Initialize(int cost) {
    PriceLabel->SetText(std::to_string(cost));
    // The two conditions are exact opposites for whole numbers, so one group shows at a time: 5
    // shows the price, while 0 or a negative cost shows the free group.
    PriceGroup->SetActive(cost > 0);
    FreeGroup->SetActive(cost < 1);
}

DESCRIBE(EnergyActionBubble, SceneComponentElement) {
    FIELD(EnergyLabel);
    FIELD(Animation);
    FIELD(Plus);
    COMMAND(Click);
    COMMAND(Close);
}

void EnergyActionBubble::OnCreate() {
    Join();
}

void EnergyActionBubble::OnDestroyed() {
    Leave();
}

Ref<EnergyActionBubble> EnergyActionBubble::Initialize(int energyCost) {
    Prepare(energyCost, false);
    return this;
}

Ref<EnergyActionBubble> EnergyActionBubble::InitializeAsBonus(int energyBonus) {
    Prepare(energyBonus, true);
    return this;
}

void EnergyActionBubble::Prepare(int amount, bool isBonus) {
    Join();
    // Replacing both promises also makes IsClosing false again. Anyone who waits on them should
    // take them after this call.
    IfActivated = {};
    IfClose = {};
    EnergyLabel->SetText(std::to_string(amount));
    // A cost of 0 hides the number, whereas a bonus of 0 still shows it beside the plus.
    EnergyLabel->SetEnabled(isBonus || amount > 0);
    Plus->SetActive(isBonus);
}

void EnergyActionBubble::Join() {
    SpawnedEnergyBubbles& bubbles = Spawned();
    // Creation and preparation both come through here, so the check keeps a bubble from being
    // listed twice.
    if (std::ranges::find(bubbles, Weak<EnergyActionBubble>(this)) == bubbles.end())
        bubbles.emplace_back(this);
}

void EnergyActionBubble::Leave() {
    // Finds nothing when Close has already taken the bubble out and its destruction calls this
    // again.
    std::erase(GameLocal<SpawnedEnergyBubbles>(), Weak<EnergyActionBubble>(this));
}

void EnergyActionBubble::OnPointerClick(const Ref<PointerEventData>&) {
    SoundEngine::PostEvent(EVENTS::UICOMMON_BUTTONDOWN, Node());
    Click();
}

void EnergyActionBubble::Click() {
    // An inactive bubble thus needs two taps: the first selects it, the second resolves the
    // promise. OnClick is raised for both.
    if (_isActive)
        IfActivated.SetResult();
    else
        SetActiveInGroup(this);
    OnClick.Raise();
}

void EnergyActionBubble::SetActive(bool active) {
    _isActive = active;
    if (active)
        Node()->SetAsLastSibling();
    PlayShowClip(Animation, active);
}

void EnergyActionBubble::Close() {
    if (IsClosing())
        return;
    Reject(IfActivated);
    // Leaves before IfClose resolves, so whoever acts on the closing no longer finds this bubble
    // in the group.
    Leave();
    IfClose.SetResult();
    Node()->Destroy();
}

void EnergyActionBubble::SetActiveInGroup(const Ref<EnergyActionBubble>& bubble) {
    // Walks a copy, so changes to the group during the loop cannot invalidate the iteration.
    // Bubbles that were already inactive are set again too, and replay their clip.
    for (const Weak<EnergyActionBubble>& each : std::vector(Spawned()))
        if (each)
            each->SetActive(Ref(each) == bubble);
}

void EnergyActionBubble::CloseAll() {
    // A copy is needed because Close removes each bubble from the shared list while this loop
    // runs.
    std::vector<Weak<EnergyActionBubble>> bubbles = Spawned();
    for (auto each = bubbles.rbegin(); each != bubbles.rend(); ++each)
        if (*each)
            (*each)->Close();
    GameLocal<SpawnedEnergyBubbles>().clear();
}

Ref<EnergyActionBubble> EnergyActionBubble::GetFirstSpawned() {
    const SpawnedEnergyBubbles& bubbles = Spawned();
    // The oldest bubble still in the group, since new ones are appended at the end.
    return bubbles.empty() ? nullptr : Ref(bubbles.front());
}

int EnergyActionBubble::SpawnedCount() {
    return static_cast<int>(Spawned().size());
}

} // namespace TansyBrook
