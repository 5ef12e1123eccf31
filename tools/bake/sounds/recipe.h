#pragma once

#include "runtime/json.h"

#include <vector>

namespace TansyBrook {

/// Struck voices die away from their attack on; held ones (Pad, Flute, Wind) sound for the length of the note first.
enum class Voice { Mallet, Bell, Pluck, Drop, Puff, Pad, Flute, Wind };

/// One note of a sound. Times are in seconds.
struct Note {
    Voice voice = Voice::Mallet;
    double start = 0;
    double length = 0;
    /// In hertz; for Puff and Wind, the middle of their band of noise.
    double pitch = 440;
    /// Semitones that the pitch slides over the note's length.
    double glide = 0;
    double attack = 0;
    /// How long the note takes to fall by 60 dB.
    double decay = 0;
    double gain = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// A sound as its author wrote it, with every part spelled out into notes. docs/content.md describes the format.
struct Recipe {
    /// Throws, naming the member at fault.
    static Recipe FromJson(const Engine::Json& json);

    std::vector<Note> notes;
    /// The level of the loudest sample, in dB below full scale.
    double peak = -18;
    /// How much of the room is heard, from 0 to 1.
    double reverb = 0.12;
    /// When not 0 the sound is this many seconds long, and what rings on after its end is heard at its start.
    double loop = 0;
};

} // namespace TansyBrook
