/*
 * Turns posted events into playbacks, whose voices fade in and out as Tick moves them on each
 * frame. Post looks up the event, applies its states and stops, then hands its sound to Start,
 * which picks a clip and brings it in through SwitchTo. Stop and SetState also go through
 * SwitchTo, which only marks voices as leaving; Advance fades them and Tick removes them. A voice
 * runs with or without a device channel, so fades and endings do not depend on a device.
 */
#include "engine/audio/audio.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_clip.h"
#include "engine/game.h"
#include "runtime/tasks/time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace Engine {

namespace {

constexpr size_t HistoryLength = 512;

using OptionalEmitter = std::optional<Weak<Object>>;

// Keeps two cases apart: nullopt for a sound that never had an emitter, and an expired reference
// for one whose emitter is gone.
OptionalEmitter Watch(const Ref<Object>& emitter) {
    return emitter.Identity() ? OptionalEmitter(emitter) : std::nullopt;
}

bool IsGone(const OptionalEmitter& emitter) {
    return emitter && !*emitter;
}

// An entry whose emitter is gone does not match a call without an emitter, so it is not mistaken
// for a global one.
bool IsSame(const OptionalEmitter& watched, const Ref<Object>& emitter) {
    return watched ? emitter.Identity() && *watched == emitter : !emitter.Identity();
}

} // namespace

Audio& Audio::Current() {
    return *RootContainer().Resolve<Audio>();
}

Audio::Audio() = default;

Audio::~Audio() = default;

void Audio::Setup() {
    if (!Game::Current().IsStepped())
        OpenDevice();
    // Exists is asked first because LoadBank logs a missing bank, and content may do without these
    // two.
    for (const std::string_view bank : {"Init", "Master"})
        if (_assets->Exists<SoundBank>(bank))
            LoadBank(bank);
}

Task<> Audio::OpenDevice() {
    // Shared with the thread, which may outlive the game when the game ends first.
    const auto opened = std::make_shared<std::unique_ptr<AudioDevice>>();
    co_await RunInBackground([opened](const std::atomic<bool>&) { *opened = AudioDevice::Open(); });
    // The background work fills only the shared slot; the member is set here, once the wait is
    // over.
    _device = std::move(*opened);
    if (_device)
        HearLoops();
}

void Audio::HearLoops() {
    for (Playback& playback : _playbacks) {
        // A one-shot begun before the device opened would be heard late, so it stays unheard and
        // runs out on SecondsLeft.
        if (!playback.Def.Loop || playback.IsStopped)
            continue;
        for (Voice& voice : playback.Voices) {
            if (voice.IsLeaving || voice.Channel)
                continue;
            if (const Ref<SoundClip> clip = ClipNamed(voice.Clip))
                voice.Channel = _device->Play(clip, true, GainOf(playback, voice));
        }
    }
}

// Drops the playbacks without calling their OnEnd, and before the device whose channels their
// voices hold.
void Audio::Dispose() {
    _playbacks.clear();
    _device.reset();
}

AudioResult Audio::LoadBank(std::string_view name) {
    Ref<SoundBank> bank;
    if (!Console::Guard([&] { bank = _assets->Load<SoundBank>(name); }))
        return AudioResult::NotFound;
    // A bus that is already known keeps its entry, so loading another bank does not undo a volume
    // set by SetBusVolume.
    for (const auto& [bus, def] : bank->Buses)
        _buses.try_emplace(SoundId(bus), def);
    // Only the definition is replaced: Turn and LastStart carry on when a bank is loaded again.
    for (const auto& [sound, def] : bank->Sounds)
        _sounds[sound].Def = def;
    for (const auto& [event, def] : bank->Events)
        _events[SoundId(event)] = def;
    return AudioResult::Success;
}

uint32_t Audio::PostEvent(uint32_t id, const Ref<Object>& emitter, const Callback<void()>& onEnd) {
    return Post(id, std::to_string(id), emitter, onEnd);
}

uint32_t Audio::PostEvent(std::string_view name, const Ref<Object>& emitter) {
    return Post(SoundId(name), name, emitter, {});
}

uint32_t Audio::Post(uint32_t id, std::string_view name, const Ref<Object>& emitter, const Callback<void()>& onEnd) {
    // Recorded before the lookup, so the history also holds events that no bank has.
    _history.push_back({id, emitter});
    if (_history.size() > HistoryLength)
        _history.pop_front();

    const auto found = _events.find(id);
    if (found == _events.end()) {
        if (!_events.empty())
            Console::Error(fmt::format("[Audio] No bank has the event '{}'.", name));
        return NotPlaying;
    }
    const SoundEventDef& event = found->second;
    // States come first, so that the sound started below already picks its clip by the new ones.
    for (const auto& [group, state] : event.Set)
        SetState(SoundId(group), SoundId(state));
    // Stops the sound for all emitters. Stop marks playbacks without removing them, so the list
    // can be walked meanwhile. As Start passes over stopped playbacks, an event that stops and
    // plays the same loop restarts it.
    if (!event.Stop.empty())
        for (const Playback& playback : _playbacks)
            if (playback.Name == event.Stop)
                Stop(playback.Id);
    // The bank's loader adds a sound for each clip name that an event plays, so the lookup finds
    // one.
    return event.Play.empty() ? NotPlaying : Start(event.Play, _sounds.at(event.Play), emitter, onEnd);
}

// The Sound lasts for this call only, so MinInterval holds nothing back. The first clip serves as
// the name by which Start recognizes a loop that is already running.
uint32_t Audio::Play(const SoundDef& def, const Ref<Object>& emitter) {
    Sound sound{def};
    return def.Clips.empty() ? NotPlaying : Start(def.Clips.front(), sound, emitter, {});
}

uint32_t Audio::Start(const std::string& name, Sound& sound, const Ref<Object>& emitter,
                      const Callback<void()>& onEnd) {
    // Starting a loop again for the same emitter returns the running playback's id, and the new
    // onEnd is not stored. For other sounds MinInterval counts across all emitters: at 0.1, a
    // start at 5.00 s turns away one at 5.05 s.
    if (sound.Def.Loop) {
        for (const Playback& playback : _playbacks)
            if (playback.Name == name && !playback.IsStopped && IsSame(playback.Emitter, emitter))
                return playback.Id;
    } else if (sound.LastStart && Time::UnscaledNow() - *sound.LastStart < sound.Def.MinInterval) {
        return NotPlaying;
    }
    sound.LastStart = Time::UnscaledNow();
    // The id is raised before use, so the first is 1 and does not clash with NotPlaying.
    _playbacks.push_back({++_lastPlayingId, name, sound.Def, Watch(emitter), onEnd});
    SwitchTo(_playbacks.back(), PickClip(sound, emitter));
    return _lastPlayingId;
}

std::string Audio::PickClip(Sound& sound, const Ref<Object>& emitter) const {
    const SoundDef& def = sound.Def;
    if (!def.Group.empty())
        return ClipOfState(def);
    // Takes the clips in turn: with three, the starts use 0, 1, 2, then 0 again.
    if (def.PickBy.empty())
        return def.Clips[sound.Turn++ % def.Clips.size()];
    const float index = GetParameter(SoundId(def.PickBy), emitter);
    // The value is cut to a whole index and held within the list: with three clips, 1.7 gives 1
    // and 5 gives 2. Zero, negative values and NaN fail the comparison and give 0, so none of them
    // reaches the cast.
    return def.Clips[index > 0 ? static_cast<size_t>(std::min<float>(index, def.Clips.size() - 1)) : 0];
}

// A state may map to an empty clip, which SwitchTo takes as silence; a state that is not listed
// falls back to the first clip.
std::string Audio::ClipOfState(const SoundDef& sound) const {
    const uint32_t current = GetState(SoundId(sound.Group));
    for (const auto& [state, clip] : sound.ByState)
        if (SoundId(state) == current)
            return clip;
    return sound.Clips.front();
}

void Audio::SwitchTo(Playback& playback, const std::string& name) {
    // A voice that already has the wanted clip stops leaving, so a switch back in mid-fade raises
    // it from its present level instead of starting a second one.
    for (Voice& voice : playback.Voices)
        voice.IsLeaving = voice.Clip != name;
    if (name.empty() || std::ranges::any_of(playback.Voices, [](const Voice& voice) { return !voice.IsLeaving; }))
        return;
    const Ref<SoundClip> clip = ClipNamed(name);
    if (!clip)
        return;
    // A loop fades in from nothing, while a one-shot starts at full presence so that its beginning
    // is not lost.
    Voice voice{.Clip = name, .SecondsLeft = clip->Seconds(), .Presence = playback.Def.Loop ? 0.0f : 1.0f};
    if (_device)
        voice.Channel = _device->Play(clip, playback.Def.Loop, GainOf(playback, voice));
    playback.Voices.push_back(std::move(voice));
}

Ref<SoundClip> Audio::ClipNamed(const std::string& name) {
    const auto [entry, isNew] = _clips.try_emplace(name);
    if (isNew)
        Console::Guard([&] { entry->second = _assets->Load<SoundClip>(name); });
    return entry->second;
}

// An unknown id is ignored. The playback stays listed while its voices fade, though IsPlaying is
// false from now on; Tick removes it and calls OnEnd.
void Audio::Stop(uint32_t playingId) {
    if (const auto playback = std::ranges::find(_playbacks, playingId, &Playback::Id); playback != _playbacks.end()) {
        playback->IsStopped = true;
        SwitchTo(*playback, {});
    }
}

bool Audio::IsPlaying(uint32_t playingId) const {
    const auto playback = std::ranges::find(_playbacks, playingId, &Playback::Id);
    return playback != _playbacks.end() && !playback->IsStopped;
}

void Audio::SetState(uint32_t group, uint32_t state) {
    // Stored before the switch, because ClipOfState reads it back through GetState.
    _states[group] = state;
    for (Playback& playback : _playbacks)
        if (!playback.IsStopped && SoundId(playback.Def.Group) == group)
            SwitchTo(playback, ClipOfState(playback.Def));
}

uint32_t Audio::GetState(uint32_t group) const {
    const auto state = _states.find(group);
    return state == _states.end() ? SoundId("None") : state->second;
}

void Audio::SetParameter(uint32_t id, float value, const Ref<Object>& emitter) {
    // Leaves at most one entry per id and emitter, and also clears out entries whose emitters are
    // gone.
    ResetParameter(id, emitter);
    _parameters.push_back({id, Watch(emitter), value});
}

void Audio::ResetParameter(uint32_t id, const Ref<Object>& emitter) {
    std::erase_if(_parameters, [&](const ParameterValue& entry) {
        return IsGone(entry.Emitter) || (entry.Id == id && IsSame(entry.Emitter, emitter));
    });
}

float Audio::GetParameter(uint32_t id, const Ref<Object>& emitter) const {
    for (const ParameterValue& entry : _parameters)
        if (entry.Id == id && IsSame(entry.Emitter, emitter))
            return entry.Value;
    // Falls back to the global value. That second call has no emitter, so it goes no deeper and
    // gives 0 when nothing is set.
    return emitter.Identity() ? GetParameter(id) : 0;
}

AudioResult Audio::SetBusVolume(uint32_t id, float volume) {
    const auto bus = _buses.find(id);
    if (bus == _buses.end())
        return AudioResult::NotFound;
    // Voices that are playing take up the new volume in the next Tick, when Advance sets their
    // gains again.
    bus->second.Volume = volume;
    return AudioResult::Success;
}

float Audio::BusGain(uint32_t id) const {
    float gain = 1;
    // The count of steps keeps a bank whose buses form a ring from hanging the game.
    auto bus = _buses.find(id);
    for (size_t step = 0; bus != _buses.end() && step < _buses.size(); ++step) {
        const std::string_view mutedBy = bus->second.MutedBy;
        // MutedBy has the form group/state: "Menu/Open" mutes the bus while the group Menu is in
        // the state Open. Without a slash it mutes nothing.
        if (const size_t slash = mutedBy.find('/');
            slash != mutedBy.npos && GetState(SoundId(mutedBy.substr(0, slash))) == SoundId(mutedBy.substr(slash + 1)))
            return 0;
        gain *= bus->second.Volume;
        bus = _buses.find(SoundId(bus->second.Parent));
    }
    return gain;
}

// Halfway through a cross-fade both presences are 0.5, which gives each voice about 0.71; the
// squares add up to 1, where a straight line would leave a dip.
float Audio::GainOf(const Playback& playback, const Voice& voice) const {
    // Along a sine, two voices that cross-fade keep their joint loudness.
    return std::sin(voice.Presence * std::numbers::pi_v<float> / 2) * playback.Def.Volume *
           BusGain(SoundId(playback.Def.Bus));
}

std::map<std::string, float> Audio::Levels() const {
    std::map<std::string, float> levels;
    for (const Playback& playback : _playbacks)
        for (const Voice& voice : playback.Voices)
            levels[voice.Clip] += GainOf(playback, voice);
    return levels;
}

bool Audio::Advance(const Playback& playback, Voice& voice, float seconds) {
    // With a Fade of 2 s, a frame of 0.1 s moves the presence by 0.05. Without a fade, one frame
    // crosses the whole range.
    const float step = playback.Def.Fade > 0 ? seconds / playback.Def.Fade : 1;
    voice.Presence = std::clamp(voice.Presence + (voice.IsLeaving ? -step : step), 0.0f, 1.0f);
    voice.SecondsLeft -= seconds;
    // The device tells when a voice with a channel has ended; an unheard one goes by its clip's
    // length.
    const bool hasEnded = voice.Channel ? !_device->IsPlaying(*voice.Channel) : voice.SecondsLeft <= 0;
    const bool isOver = (voice.IsLeaving && voice.Presence == 0) || (hasEnded && !playback.Def.Loop);
    if (voice.Channel && isOver)
        _device->Release(*voice.Channel);
    else if (voice.Channel)
        _device->SetGain(*voice.Channel, GainOf(playback, voice));
    return !isOver;
}

void Audio::Tick() {
    std::vector<Callback<void()>> endings;
    for (auto playback = _playbacks.begin(); playback != _playbacks.end();) {
        // Only loops end with their emitter; a one-shot plays to its end.
        if (playback->Def.Loop && IsGone(playback->Emitter))
            Stop(playback->Id);
        std::vector<Voice>& voices = playback->Voices;
        for (auto voice = voices.begin(); voice != voices.end();)
            voice = Advance(*playback, *voice, Time::UnscaledDelta()) ? voice + 1 : voices.erase(voice);
        // A loop without voices that was not stopped is in a silent state, and stays so that
        // SetState can bring in a clip.
        if (voices.empty() && (playback->IsStopped || !playback->Def.Loop)) {
            endings.push_back(playback->OnEnd);
            playback = _playbacks.erase(playback);
        } else {
            ++playback;
        }
    }
    // Called after the walk, because a callback may post events that change the list of playbacks.
    // Each has its own guard, so one that throws does not hold back the rest.
    for (const Callback<void()>& onEnd : endings)
        Console::Guard(onEnd);
}

} // namespace Engine
