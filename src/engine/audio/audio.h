#pragma once

#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_id.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/container.h"

#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Engine {

class Assets;
class AudioDevice;
class SoundClip;

enum class AudioResult { Success, NotFound };

/// Plays the events of the sound banks. It loads the banks "Init" and "Master" by itself, if the content has them.
/// Without a device, and in a stepped game, everything runs the same, unheard. The device is opened on a thread of its
/// own, which can take a tenth of a second, so the start does not wait for it: until it is open the sounds run unheard,
/// and then the loops that are playing are heard from their start. An emitter is the object a sound belongs
/// to, if any: a loop plays once for each emitter, and ends with it.
class Audio : public ITickable {
public:
    /// The playing id of an event that started no sound.
    static constexpr uint32_t NotPlaying = 0;

    struct PostedEvent {
        uint32_t Id;
        Weak<Object> Emitter;
    };

    /// The running game's.
    static Audio& Current();

    Audio();
    ~Audio() override;

    /// A missing or malformed bank is logged.
    AudioResult LoadBank(std::string_view name);
    bool HasEvent(uint32_t id) const { return _events.contains(id); }
    bool HasBus(uint32_t id) const { return _buses.contains(id); }

    /// Gives the playing id of the sound that the event started. `onEnd` is called, in a later frame, once that sound
    /// is over. An event that no loaded bank has is logged.
    uint32_t PostEvent(uint32_t id, const Ref<Object>& emitter = {}, const Callback<void()>& onEnd = {});
    uint32_t PostEvent(std::string_view name, const Ref<Object>& emitter = {});
    /// Plays a sound that is in no bank.
    uint32_t Play(const SoundDef& sound, const Ref<Object>& emitter = {});
    void Stop(uint32_t playingId);
    bool IsPlaying(uint32_t playingId) const;

    void SetState(uint32_t group, uint32_t state);
    /// The id of "None" until the group is set.
    uint32_t GetState(uint32_t group) const;

    /// A value set for an emitter hides the global one from that emitter's sounds.
    void SetParameter(uint32_t id, float value, const Ref<Object>& emitter = {});
    void ResetParameter(uint32_t id, const Ref<Object>& emitter = {});
    float GetParameter(uint32_t id, const Ref<Object>& emitter = {}) const;

    AudioResult SetBusVolume(uint32_t bus, float volume);
    /// The bus's volume times those of the buses above it; 0 while one of them is muted.
    float BusGain(uint32_t bus) const;

    /// The last few hundred events, oldest first.
    const std::deque<PostedEvent>& History() const { return _history; }
    /// The gain of each clip that is playing, summed when it plays more than once.
    std::map<std::string, float> Levels() const;

    void Tick() override;
    void Dispose() override;

private:
    /// A bank's sound and what it remembers between starts.
    struct Sound {
        SoundDef Def;
        size_t Turn = 0;
        std::optional<double> LastStart;
    };
    /// One clip being heard.
    struct Voice {
        std::string Clip;
        std::optional<int> Channel;
        float SecondsLeft = 0;
        /// How far it has faded in, from 0 to 1.
        float Presence = 1;
        bool IsLeaving = false;
    };
    /// One start of a sound. It has two voices during a cross-fade, and none in a silent state.
    struct Playback {
        uint32_t Id;
        std::string Name;
        SoundDef Def;
        std::optional<Weak<Object>> Emitter;
        Callback<void()> OnEnd;
        std::vector<Voice> Voices;
        bool IsStopped = false;
    };
    struct ParameterValue {
        uint32_t Id;
        std::optional<Weak<Object>> Emitter;
        float Value;
    };

    void Setup() override;
    Task<> OpenDevice();
    /// Gives the loops that are playing unheard a channel each on the device that has just opened.
    void HearLoops();
    uint32_t Post(uint32_t id, std::string_view name, const Ref<Object>& emitter, const Callback<void()>& onEnd);
    uint32_t Start(const std::string& name, Sound& sound, const Ref<Object>& emitter, const Callback<void()>& onEnd);
    std::string PickClip(Sound& sound, const Ref<Object>& emitter) const;
    std::string ClipOfState(const SoundDef& sound) const;
    /// Fades out whatever else the playback has, and brings in that clip unless it is empty.
    void SwitchTo(Playback& playback, const std::string& clip);
    Ref<SoundClip> ClipNamed(const std::string& name);
    /// False once the voice is over.
    bool Advance(const Playback& playback, Voice& voice, float seconds);
    float GainOf(const Playback& playback, const Voice& voice) const;

    Inject<Assets> _assets;
    std::unique_ptr<AudioDevice> _device;

    std::unordered_map<uint32_t, SoundEventDef> _events;
    std::unordered_map<uint32_t, BusDef> _buses;
    std::unordered_map<std::string, Sound> _sounds;
    /// Empty for a clip that failed to load, so that it is reported once.
    std::unordered_map<std::string, Ref<SoundClip>> _clips;

    std::unordered_map<uint32_t, uint32_t> _states;
    std::vector<ParameterValue> _parameters;
    std::list<Playback> _playbacks;
    uint32_t _lastPlayingId = NotPlaying;
    std::deque<PostedEvent> _history;
};

} // namespace Engine
