#pragma once

#include "bake/sounds/recipe.h"
#include "runtime/values/math.h"

#include <string>

namespace TansyBrook {

constexpr int SampleRate = 44100;

/// Frames of (left, right), each from -1 to 1.
using Waveform = std::vector<Vector2>;

/// The same recipe always gives the same frames. Unless it loops, the sound starts and ends in silence.
Waveform Synthesize(const Recipe& recipe);

/// A 16-bit stereo WAV file.
std::string EncodeWav(const Waveform& waveform);

} // namespace TansyBrook
