#pragma once

#include "runtime/objects/object.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

/// A group of sounds that share a volume.
struct BusDef {
    std::string Parent;
    float Volume = 1;
    /// "Group/State": the bus is silent while that state is set.
    std::string MutedBy;
};

/// How clips are chosen and played.
struct SoundDef {
    /// Played in turn, one each time the sound starts.
    std::vector<std::string> Clips;
    /// A parameter whose value is the index of the clip to play, instead of taking turns.
    std::string PickBy;
    /// A state group that the sound follows while it plays: it cross-fades to the clip that ByState gives for each
    /// state (an empty one is silence), and to its first clip in the other states.
    std::string Group;
    std::map<std::string, std::string> ByState;
    /// Empty for the bank's default.
    std::string Bus;
    float Volume = 1;
    bool Loop = false;
    /// Seconds that a loop takes to fade in, and any sound to fade out when it is stopped.
    float Fade = 0.05f;
    /// Starts that follow one another faster than this, in seconds, are dropped.
    float MinInterval = 0.03f;
};

/// What posting an event does, in this order. In a bank's file a bare text stands for Play.
struct SoundEventDef {
    /// States by group.
    std::map<std::string, std::string> Set;
    /// A sound to stop wherever it plays.
    std::string Stop;
    /// One of the bank's sounds, or a clip to play once.
    std::string Play;
};

/// The file Banks/<Name>.json. Names of events, buses, states and parameters ignore letter case.
class SoundBank : public virtual Object {
public:
    std::string Name;
    std::map<std::string, BusDef> Buses;
    std::string DefaultBus;
    std::map<std::string, SoundDef> Sounds;
    std::map<std::string, SoundEventDef> Events;
};

} // namespace Engine
