/*
 * Renders the notes of a recipe into one stereo waveform and packs it as WAV bytes. Play makes
 * each note in mono, as tone or noise, then shapes, pans and adds it to the shared mix. Synthesize
 * then adds the room, wraps or trims the end, and sets the level last, since the steps before it
 * can change the peak. One generator with a fixed seed serves all notes, so a recipe sounds the
 * same on each bake, but inserting a note changes the random draws of those after it.
 */
#include "bake/sounds/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <stdexcept>

namespace TansyBrook {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double HighestPitch = 12000;
/// The natural logarithm of a fall by 60 dB.
constexpr double FullDecay = 6.908;
constexpr double ReverbSeconds = 1.7;

size_t Frames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

/// Rises from 0 to 1 with no corner at either end.
double Ease(double progress) {
    return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress);
}

double Uniform(std::minstd_rand& random) {
    return 2.0 * random() / std::minstd_rand::max() - 1;
}

/// One overtone: its pitch against the note's, its level, and how much faster than the note it dies away.
struct Partial {
    double Ratio, Level, Damping;
};

std::vector<Partial> PartialsOf(Voice voice) {
    switch (voice) {
    case Voice::Mallet: return {{1, 1, 0}, {4, 0.2, 3}, {9.8, 0.04, 9}};
    case Voice::Bell: return {{1, 1, 0}, {1.003, 0.25, 0}, {2, 0.22, 0.8}, {3.01, 0.08, 2}, {5.4, 0.05, 6}};
    case Voice::Pluck: return {{1, 1, 0}, {2, 0.42, 0.8}, {3, 0.2, 1.8}, {4, 0.1, 3}, {5, 0.05, 5}, {6, 0.025, 7}};
    case Voice::Drop: return {{1, 1, 0}, {2, 0.08, 1}};
    case Voice::Pad: return {{1, 0.6, 0}, {0.9975, 0.25, 0}, {1.003, 0.2, 0}, {2.002, 0.16, 0}, {2.997, 0.05, 0}};
    case Voice::Flute: return {{1, 1, 0}, {2, 0.18, 0}, {3, 0.06, 0}};
    case Voice::Puff:
    case Voice::Wind: break;
    }
    return {};
}

bool IsHeld(Voice voice) {
    return voice == Voice::Pad || voice == Voice::Flute || voice == Voice::Wind;
}

// The seconds before the note starts to die away. A struck voice ignores its length here; a held
// one shorter than its attack still gets the whole attack.
double ReleaseOf(const Note& note) {
    return IsHeld(note.Voice) ? std::max(note.Length, note.Attack) : note.Attack;
}

double PitchAt(const Note& note, double time) {
    // The glide is complete at the end of Length and stays there while the note rings on. Length
    // must be above 0, as ReadPart makes it.
    double semitones = note.Glide * std::min(time / note.Length, 1.0);
    // A vibrato of 5 Hz and at most 0.09 semitones, which grows in over the first 0.6 s.
    if (note.Voice == Voice::Flute)
        semitones += 0.09 * Ease(time / 0.6) * std::sin(2 * Pi * 5 * time);
    return semitones == 0 ? note.Pitch : note.Pitch * std::exp2(semitones / 12);
}

void AddTone(const Note& note, std::span<float> samples) {
    // The phase is summed sample by sample because the pitch can change on the way; multiplying
    // time by the current pitch would bend the tone wrongly during a glide.
    std::vector<double> phases(samples.size());
    for (size_t index = 1; index < samples.size(); ++index)
        phases[index] = phases[index - 1] + 2 * Pi * PitchAt(note, double(index) / SampleRate) / SampleRate;

    // The top of the glide decides which partials sound, so none drops out midway. A note of 2000
    // Hz gliding up 12 semitones reaches 4000 Hz; its partial of ratio 4 would reach 16000 Hz and
    // is left out from the start.
    const double highest = note.Pitch * std::exp2(std::max(note.Glide, 0.0) / 12);
    for (const auto [ratio, startLevel, damping] : PartialsOf(note.Voice)) {
        if (highest * ratio > HighestPitch)
            continue;
        // This fall comes on top of the note's own in Play: over one Decay, damping 3 takes off
        // 180 dB and the note another 60.
        const double fall = std::exp(-FullDecay * damping / (note.Decay * SampleRate));
        double level = startLevel;
        for (size_t index = 0; index < samples.size() && level > 1e-4; ++index, level *= fall)
            samples[index] += level * std::sin(phases[index] * ratio);
    }
}

/// White noise through two band-pass filters that follow the note's pitch.
void AddNoise(const Note& note, std::span<float> samples, std::minstd_rand& random) {
    struct {
        double Low = 0, Band = 0;
    } filters[2];
    for (size_t index = 0; index < samples.size(); ++index) {
        // This kind of filter becomes unstable when tuned too high against the sample rate, hence
        // the cap.
        const double pitch = std::min(PitchAt(note, double(index) / SampleRate), 6000.0);
        const double tuning = 2 * std::sin(Pi * pitch / SampleRate);
        // A low band lets less of the noise through, so it is fed more.
        double value = Uniform(random) * 0.7 / std::sqrt(tuning);
        // Low and Band carry over from sample to sample. Low is moved first and Band uses its new
        // value; the band of the first filter is the input of the second.
        for (auto& filter : filters) {
            filter.Low += tuning * filter.Band;
            filter.Band += tuning * (value - filter.Low - 0.9 * filter.Band);
            value = filter.Band;
        }
        samples[index] += value;
    }
}

void Play(const Note& note, Waveform& mix, std::minstd_rand& random) {
    // One Decay after the release the note is down by 60 dB, and there it ends.
    std::vector<float> samples(Frames(ReleaseOf(note) + note.Decay));
    if (note.Voice == Voice::Puff || note.Voice == Voice::Wind)
        AddNoise(note, samples, random);
    else
        AddTone(note, samples);

    const size_t start = Frames(note.Start);
    mix.resize(std::max(mix.size(), start + samples.size()));
    // Pan becomes an angle from 0 to 90 degrees. The squares of the two sides add up to 1, so a
    // note keeps its power wherever it is placed; in the centre both sides get about 0.707.
    const double angle = (note.Pan + 1) * Pi / 4;
    const Vector2 sides(std::cos(angle), std::sin(angle));
    const size_t release = Frames(ReleaseOf(note));
    const double fall = std::exp(-FullDecay / (note.Decay * SampleRate));
    // No player strikes twice with quite the same force.
    double level = note.Gain * (1 + 0.12 * Uniform(random));
    for (size_t index = 0; index < samples.size(); ++index) {
        if (index > release)
            level *= fall;
        // The first factor is the attack; the second fades out the last 256 samples so that the
        // cut makes no click.
        const double edges = Ease(index / (note.Attack * SampleRate)) * Ease((samples.size() - index) / 256.0);
        mix[start + index] += sides * static_cast<float>(samples[index] * level * edges);
    }
}

/// The echo of a soft room for one side: damped feedback delays side by side, then two that smear their sum.
std::vector<float> Reverberate(const Waveform& dry, int side) {
    std::vector<float> wet(dry.size());
    // Unequal lengths keep the echoes from falling together in one rhythm. The right side's lines
    // are 37 samples longer, so the two ears hear different echoes.
    for (const size_t length : {1213, 1327, 1459, 1579, 1693, 1831}) {
        std::vector<float> line(length + size_t{37} * side);
        // A longer line comes round less often and so must lose more on each pass; this makes all
        // six fall by 60 dB in ReverbSeconds.
        const float feedback = std::exp(-FullDecay * line.size() / (ReverbSeconds * SampleRate));
        float damped = 0;
        for (size_t index = 0; index < dry.size(); ++index) {
            // The slot holds what was stored one line length ago, so it must be read before it is
            // overwritten. The smoothing in damped makes high tones die sooner than low ones.
            float& slot = line[index % line.size()];
            wet[index] += slot / 6;
            damped += 0.45f * (slot - damped);
            slot = dry[index].x + dry[index].y + damped * feedback;
        }
    }
    for (const size_t length : {523, 191}) {
        std::vector<float> line(length + size_t{16} * side);
        for (size_t index = 0; index < wet.size(); ++index) {
            // The same 0.55 fed back and subtracted forward makes an all-pass filter: it spreads
            // the echoes in time without favouring any pitch.
            float& slot = line[index % line.size()];
            const float fed = wet[index] + 0.55f * slot;
            wet[index] = slot - 0.55f * fed;
            slot = fed;
        }
    }
    return wet;
}

void AddReverb(Waveform& mix, float amount) {
    // The mix is lengthened first because Reverberate returns just as many frames as it is given.
    // Both sides are then computed before the mix is changed.
    mix.resize(mix.size() + Frames(ReverbSeconds));
    const std::vector<float> left = Reverberate(mix, 0);
    const std::vector<float> right = Reverberate(mix, 1);
    for (size_t index = 0; index < mix.size(); ++index)
        mix[index] += Vector2(left[index], right[index]) * amount;
}

float LevelOf(Vector2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

void Normalize(Waveform& mix, double peak) {
    const float loudest = LevelOf(std::ranges::max(mix, {}, LevelOf));
    if (loudest == 0)
        throw std::runtime_error("nothing can be heard");
    // One scale for both sides keeps the panning. A peak of -18 dB puts the loudest sample at
    // about 0.126.
    const float scale = std::pow(10, peak / 20) / loudest;
    for (Vector2& frame : mix)
        frame *= scale;
}

void WrapAround(Waveform& mix, size_t length) {
    // With a length of 1000, frame 1250 is added to frame 250 and frame 2250 lands there too. A
    // mix shorter than the loop is lengthened by the resize.
    for (size_t index = length; index < mix.size(); ++index)
        mix[index % length] += mix[index];
    mix.resize(length);
}

void TrimTail(Waveform& mix) {
    // A 400th of the loudest level is about 52 dB below it. The loop stops at the loudest frame at
    // the latest; in a silent mix the limit is 0 and nothing is cut. The mix must not be empty.
    const float faint = LevelOf(std::ranges::max(mix, {}, LevelOf)) / 400;
    while (LevelOf(mix.back()) < faint)
        mix.pop_back();
    // The last eighth fades to nothing: of 8000 frames the final 1000, with the very last one at
    // 0.
    const size_t fade = mix.size() / 8;
    for (size_t index = 0; index < fade; ++index)
        mix[mix.size() - 1 - index] *= Ease(double(index) / fade);
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    // The lowest byte goes first: 300 in two bytes is 2C 01.
    for (int index = 0; index < size; ++index)
        bytes += static_cast<char>(value >> 8 * index);
}

} // namespace

Waveform Synthesize(const Recipe& recipe) {
    Waveform mix;
    std::minstd_rand random(7);
    for (const Note& note : recipe.Notes)
        Play(note, mix, random);
    if (recipe.Reverb > 0)
        AddReverb(mix, recipe.Reverb);
    // A loop is not trimmed, since its length has to stay exact for the end to meet the start.
    if (recipe.Loop > 0)
        WrapAround(mix, Frames(recipe.Loop));
    else
        TrimTail(mix);
    Normalize(mix, recipe.Peak);
    return mix;
}

std::string EncodeWav(const Waveform& waveform) {
    constexpr int FrameBytes = 4;
    const uint32_t dataBytes = waveform.size() * FrameBytes;
    std::string bytes = "RIFF";
    // The 36 bytes are those between this field and the samples: 4 for WAVE, 24 for the format
    // block and 8 for the head of the data block.
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4); // the size of the format block
    AppendLittleEndian(bytes, 1, 2);  // plain PCM
    AppendLittleEndian(bytes, 2, 2);  // channels
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * FrameBytes, 4);
    AppendLittleEndian(bytes, FrameBytes, 2);
    AppendLittleEndian(bytes, 16, 2); // bits a sample
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    // Left comes before right in each frame. A negative sample wraps on its way to unsigned, and
    // its two low bytes are the 16-bit value: -0.5 becomes -16384, written 00 C0.
    for (const Vector2& frame : waveform)
        for (const float sample : {frame.x, frame.y})
            AppendLittleEndian(bytes, std::lround(sample * 32767), 2);
    return bytes;
}

} // namespace TansyBrook
