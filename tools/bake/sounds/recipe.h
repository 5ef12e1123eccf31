#pragma once

#include "runtime/data/json.h"

#include <vector>

namespace TansyBrook {

/// Struck voices die away from their attack on; held ones (Pad, Flute, Wind) sound for the length of the note first.
enum class Voice { Mallet, Bell, Pluck, Drop, Puff, Pad, Flute, Wind };

/// One note of a sound. Times are in seconds.
struct Note {
    TansyBrook::Voice Voice = TansyBrook::Voice::Mallet;
    double Start = 0;
    double Length = 0;
    /// In hertz; for Puff and Wind, the middle of their band of noise.
    double Pitch = 440;
    /// Semitones that the pitch slides over the note's length.
    double Glide = 0;
    double Attack = 0;
    /// How long the note takes to fall by 60 dB.
    double Decay = 0;
    double Gain = 1;
    /// From -1 (left) to 1 (right).
    double Pan = 0;
};

/// A sound as its author wrote it, with every part spelled out into notes. docs/content.md describes the format.
struct Recipe {
    /// Throws, naming the member at fault.
    static Recipe FromJson(const Engine::Json& json);

    std::vector<Note> Notes;
    /// The level of the loudest sample, in dB below full scale.
    double Peak = -18;
    /// How much of the room is heard, from 0 to 1.
    double Reverb = 0.12;
    /// When not 0 the sound is this many seconds long, and what rings on after its end is heard at its start.
    double Loop = 0;
};

} // namespace TansyBrook
