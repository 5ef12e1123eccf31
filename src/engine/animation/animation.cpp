/*
 * Mixes named clips into one pose on a node. SlotOf makes a slot for a clip when its name is first
 * used, and the slots then hold the playback state: whether the clip plays, its weight and the
 * fade under way. Play and CrossFade go through Start, which turns the other slots down or off,
 * while Blend leaves them alone. These calls touch just the slots and their clip states; the pose
 * follows when Advance moves weights and times, hands the playing clips to the mixer and applies
 * the result.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/clip_mixer.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

/// A clip that has only begun to fade in still shows where no other does.
constexpr float LeastWeight = 1.0f / 65536;

} // namespace

DESCRIBE(Animation, AnimatedComponent) {
    FIELD(Clips);
    FIELD(DefaultClip);
    FIELD(PlayAutomatically);
    COMMAND(PlayAsync);
}

void Animation::Slot::FadeTo(float weight, float seconds) {
    TargetWeight = weight;
    FadeSecondsLeft = seconds;
    // Without this, a CrossFade before the next Advance would fade this clip out from its old
    // weight, such as 0, instead of the weight just set.
    if (seconds <= 0)
        Weight = weight;
}

void Animation::Slot::Stop() {
    IsPlaying = false;
    Weight = 0;
    State->SetTime(0);
}

// A name that is mapped to null counts as missing, so SlotOf makes no state without a clip.
bool Animation::HasClip(std::string_view name) const {
    return Clips.GetOr(std::string(name)) != nullptr;
}

void Animation::RequireClip(std::string_view name) const {
    if (!HasClip(name))
        throw AnimationError(fmt::format("The Animation of {} has no clip '{}'", Node()->Path(), name));
}

Ref<ClipState> Animation::State(std::string_view name) {
    const Slot* slot = SlotOf(name);
    return slot ? slot->State : nullptr;
}

bool Animation::Play() {
    return Play(DefaultClip.empty() && !Clips.Empty() ? Clips.begin()->first : DefaultClip);
}

bool Animation::Play(std::string_view name) {
    return Start(name, 0);
}

Task<> Animation::PlayAsync(std::string name) {
    const Ref<ClipState> state = State(name);
    if (!state)
        co_return;
    state->SetNormalizedTime(state->Speed < 0 ? 1 : 0);
    Play(name);
    while (IsRunning() && IsPlaying(name))
        co_await NextFrame();
}

void Animation::CrossFade(std::string_view name, float seconds) {
    Start(name, seconds);
}

void Animation::Blend(std::string_view name, float weight, float seconds) {
    if (Slot* slot = SlotOf(name)) {
        slot->IsPlaying = true;
        slot->FadeTo(weight, seconds);
    }
}

void Animation::Stop() {
    for (Slot& slot : _slots)
        slot.Stop();
}

void Animation::Stop(std::string_view name) {
    if (Slot* slot = SlotOf(name))
        slot->Stop();
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(_slots, &Slot::IsPlaying);
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(_slots, [&](const Slot& slot) { return slot.IsPlaying && slot.Name == name; });
}

void Animation::Advance(float seconds) {
    if (!IsPlaying())
        return;
    for (Slot& slot : _slots) {
        if (!slot.IsPlaying)
            continue;
        // Taking a share of the remaining way keeps the fade linear: from 0 to 1 in 0.3 s, steps
        // of 0.1 s take 1/3, 1/2 and then all of what is left, giving 0.33, 0.67 and 1.
        const float share = slot.FadeSecondsLeft > seconds ? seconds / slot.FadeSecondsLeft : 1;
        slot.Weight = Lerp(slot.Weight, slot.TargetWeight, share);
        slot.FadeSecondsLeft -= seconds;
        if (slot.TargetWeight <= 0 && share == 1) {
            slot.Stop();
            continue;
        }
        slot.State->Advance(Mixer(), seconds);
        slot.State->AddPose(Mixer(), std::max(slot.Weight, LeastWeight));
        // A clip that runs out keeps its time, unlike a stopped one, so Start can tell and rewind
        // it; its last pose has been added by now. A step of 0 ends nothing, so Sample can show a
        // clip at its end.
        if (seconds * slot.State->Speed != 0 && slot.State->HasRunOut()) {
            slot.IsPlaying = false;
            slot.Weight = 0;
        }
    }
    Mixer().Apply();
}

void Animation::Validate() const {
    for (const auto& [name, clip] : Clips) {
        if (clip)
            ClipMixer::Check(Node(), clip);
    }
    if (!DefaultClip.empty() || (PlayAutomatically && Clips.Empty()))
        RequireClip(DefaultClip);
}

void Animation::OnEnable() {
    AnimatedComponent::OnEnable();
    if (PlayAutomatically && !IsPlaying())
        Play();
}

void Animation::OnDisable() {
    AnimatedComponent::OnDisable();
    Stop();
}

Animation::Slot* Animation::SlotOf(std::string_view name) {
    if (const auto used = std::ranges::find(_slots, name, &Slot::Name); used != _slots.end())
        return &*used;
    if (!Console::Guard([&] { RequireClip(name); }))
        return nullptr;
    // Growing the vector may move the slots, so a returned pointer holds until the next new name.
    return &_slots.emplace_back(Slot{std::string(name), New<ClipState>(Clips.At(std::string(name)))});
}

bool Animation::Start(std::string_view name, float fadeSeconds) {
    Slot* started = SlotOf(name);
    if (!started)
        return false;
    for (Slot& slot : _slots) {
        if (&slot != started && slot.IsPlaying)
            fadeSeconds > 0 ? slot.FadeTo(0, fadeSeconds) : slot.Stop();
    }
    if (started->State->HasRunOut())
        started->State->SetNormalizedTime(started->State->Speed < 0 ? 1 : 0);
    started->IsPlaying = true;
    started->FadeTo(1, fadeSeconds);
    return true;
}

} // namespace Engine
