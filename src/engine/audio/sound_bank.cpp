/*
 * Reads sound banks from JSON and checks what they refer to. The descriptions name the fields that
 * may appear in a file, LoadBank fills in a bank by them and completes it, and CheckBank reports
 * names that lead nowhere.
 */
#include "engine/audio/sound_bank.h"

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

#include <fmt/format.h>

namespace Engine {

DESCRIBE(BusDef) {
    FIELD(Parent);
    FIELD(Volume);
    FIELD(MutedBy);
}

DESCRIBE(SoundDef) {
    FIELD(Clips);
    FIELD(PickBy);
    FIELD(Group);
    FIELD(ByState);
    FIELD(Bus);
    FIELD(Volume);
    FIELD(Loop);
    FIELD(Fade);
    FIELD(MinInterval);
}

DESCRIBE(SoundEventDef) {
    FIELD(Set);
    FIELD(Stop);
    FIELD(Play);
    // An event written as plain text only plays that sound: "Click" means the same as an object
    // whose Play is "Click".
    CONVERTER([](const Json& json) { return SoundEventDef{.Play = json.AsText()}; });
}

DESCRIBE(SoundBank) {
    FIELD(Buses);
    FIELD(DefaultBus);
    FIELD(Sounds);
    FIELD(Events);
}

namespace {

/// Also spells out what the file leaves implied: a sound for each clip that an event plays, and each sound's bus.
Ref<Object> LoadBank(const AssetSource& source) {
    Ref<SoundBank> bank = New<SoundBank>();
    bank->Name = source.Name();
    JsonReading({.RejectUnknown = true}).Populate(Json::Parse(source.Bytes()), Instance::Of(*bank));
    // A sound that the bank defines itself is kept; only a missing one is made, with the event's
    // Play as its single clip.
    for (const auto& [name, event] : bank->Events)
        if (!event.Play.empty())
            bank->Sounds.try_emplace(event.Play, SoundDef{.Clips = {event.Play}});
    for (auto& [name, sound] : bank->Sounds) {
        // Audio takes the first clip as a fallback and divides by their number, so a sound must
        // have at least one.
        if (sound.Clips.empty())
            throw std::runtime_error("the sound '" + name + "' has no clips");
        if (sound.Bus.empty())
            sound.Bus = bank->DefaultBus;
    }
    return bank;
}

std::vector<std::string> CheckBank(const Ref<Object>& asset) {
    const Ref<SoundBank> bank = asset.As<SoundBank>();
    std::vector<std::string> faults;
    for (const auto& [name, sound] : bank->Sounds) {
        std::vector<std::string> clips = sound.Clips;
        for (const auto& [state, clip] : sound.ByState)
            clips.push_back(clip);
        // An empty clip is skipped, as it stands for a silent state.
        for (const std::string& clip : clips)
            if (!clip.empty() && !Assets::Current().Exists<SoundClip>(clip))
                faults.push_back(fmt::format("Bank {}, sound {}: there is no clip '{}'", bank->Name, name, clip));
        // The bus may come from a bank that is already loaded or from this one.
        if (!Audio::Current().HasBus(SoundId(sound.Bus)) && !bank->Buses.contains(sound.Bus))
            faults.push_back(fmt::format("Bank {}, sound {}: there is no bus '{}'", bank->Name, name, sound.Bus));
    }
    // Play needs no such check, since LoadBank has made a sound for it.
    for (const auto& [name, event] : bank->Events)
        if (!event.Stop.empty() && !bank->Sounds.contains(event.Stop))
            faults.push_back(fmt::format("Bank {}, event {}: there is no sound '{}'", bank->Name, name, event.Stop));
    return faults;
}

} // namespace

ASSET_LOADER(SoundBank, {.Folder = "Banks/", .Extensions = {".json"}, .Load = LoadBank, .Check = CheckBank});

} // namespace Engine
