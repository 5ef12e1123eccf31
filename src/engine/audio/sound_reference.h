#pragma once

#include "engine/audio/sound_id.h"
#include "runtime/data/json.h"

#include <string>

namespace Engine {

// What a component keeps to name something of the sound banks. A template writes each as one text.

/// "UI_CLICK". `tansybrook-bake check` reports one that no bank has.
struct SoundEventReference {
    static SoundEventReference FromJson(const Json& json);
    Json ToJson() const;

    bool IsValid() const { return !Name.empty(); }
    uint32_t Id() const { return SoundId(Name); }

    std::string Name;
};

/// "ST_MUSIC/MUS_META": a group and one of its states.
struct SoundStateReference {
    static SoundStateReference FromJson(const Json& json);
    Json ToJson() const;

    bool IsValid() const { return !Name.empty(); }
    uint32_t GroupId() const { return SoundId(Group); }
    uint32_t Id() const { return SoundId(Name); }

    std::string Group;
    std::string Name;
};

/// "RTPC_CORE_HEAT".
struct SoundParameterReference {
    static SoundParameterReference FromJson(const Json& json);
    Json ToJson() const;

    bool IsValid() const { return !Name.empty(); }
    uint32_t Id() const { return SoundId(Name); }

    std::string Name;
};

} // namespace Engine
