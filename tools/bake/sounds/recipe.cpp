/*
 * Turns the JSON of a recipe into a flat list of notes timed in seconds. FromJson reads the
 * settings of the whole sound, then ReadPart appends the notes of each part to the same list. Each
 * part counts from its own At, so the list need not be in order of time. Unknown members throw, so
 * a misspelt one is not quietly replaced by its default.
 */
#include "bake/sounds/recipe.h"

#include "runtime/text/text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace TansyBrook {

using namespace Engine;

namespace {

constexpr double MaxSeconds = 300;

// What a part starts from when it names this voice. Attack and Decay are in seconds and give way
// to the part's own members.
struct VoiceDefaults {
    std::string_view Name;
    TansyBrook::Voice Voice;
    double Attack;
    double Decay;
};

constexpr VoiceDefaults Voices[] = {
    {"Mallet", Voice::Mallet, 0.003, 0.5}, {"Bell", Voice::Bell, 0.003, 1.4}, {"Pluck", Voice::Pluck, 0.004, 1.2},
    {"Drop", Voice::Drop, 0.004, 0.15},    {"Puff", Voice::Puff, 0.006, 0.2}, {"Pad", Voice::Pad, 0.6, 2.0},
    {"Flute", Voice::Flute, 0.07, 0.5},    {"Wind", Voice::Wind, 0.1, 0.3},
};

void RejectUnknownMembers(const Json& json, std::initializer_list<std::string_view> known) {
    for (const auto& [name, value] : json.AsObject())
        if (std::ranges::find(known, name) == known.end())
            throw std::runtime_error(fmt::format("unknown member '{}'", name));
}

// Both ends of the range are allowed. The fallback is not checked against it, which Loop relies
// on: its fallback 0 lies below its minimum of 0.1, so only leaving it out gives 0.
double Number(const Json& json, std::string_view name, double fallback, double min, double max) {
    const Json* member = json.Find(name);
    if (!member)
        return fallback;
    if (!member->IsNumber() || member->AsDouble() < min || member->AsDouble() > max)
        throw std::runtime_error(fmt::format("{} must be a number from {} to {}", name, min, max));
    return member->AsDouble();
}

/// The pitch of a note such as "A4", "F#5" or "Bb2".
double PitchOf(std::string_view name) {
    // The position in this text is the number of semitones above C, with dots in place of the
    // black keys: C is 0, E is 4, F is 5 and B is 11. A dot would be found too, so it is refused
    // by name below.
    const size_t letter = name.empty() ? name.npos : std::string_view("C.D.EF.G.A.B").find(name.front());
    const bool isAltered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (letter == name.npos || name.front() == '.' || (name.size() != 2 && !isAltered) || name.back() < '0' ||
        name.back() > '8')
        throw std::runtime_error(fmt::format("'{}' is not a note", name));
    const int semitone =
        static_cast<int>(letter) + (isAltered ? name[1] == '#' ? 1 : -1 : 0) + 12 * (name.back() - '0');
    // A4 is 9 + 12 * 4 = 57 and so gives 440 Hz. Bb2 is 11 - 1 + 24 = 34, which is 23 semitones
    // lower, about 116.5 Hz.
    return 440 * std::exp2((semitone - 57) / 12.0);
}

/// The steps of a part, from one text or from a list of lines. Bar lines are only for the reader.
std::vector<std::string> StepsOf(const Json& notes) {
    std::string text;
    // The added space keeps the last step of one line from running into the first of the next.
    for (const Json& line : notes.IsArray() ? notes.AsArray() : Json::Items{notes})
        text += line.AsText() + ' ';
    return Split(Replace(text, "|", " "), ' ', SplitOptions::RemoveEmpty);
}

Note ReadInstrument(const Json& part) {
    const std::string& name = part.At("Voice").AsText();
    const auto voice = std::ranges::find(Voices, name, &VoiceDefaults::Name);
    if (voice == std::end(Voices))
        throw std::runtime_error(fmt::format("unknown voice '{}'", name));
    // Start, Length and Pitch stay at their defaults here; ReadPart sets them for each note.
    return {.Voice = voice->Voice,
            .Glide = Number(part, "Glide", 0, -48, 48),
            .Attack = Number(part, "Attack", voice->Attack, 0.002, 10),
            .Decay = Number(part, "Decay", voice->Decay, 0.02, 20),
            .Gain = Number(part, "Gain", 1, 0.001, 10),
            .Pan = Number(part, "Pan", 0, -1, 1)};
}

void ReadPart(const Json& part, double beat, std::vector<Note>& notes) {
    RejectUnknownMembers(
        part, {"Voice", "Notes", "Step", "At", "Repeat", "Strum", "Swell", "Glide", "Attack", "Decay", "Gain", "Pan"});
    const Note instrument = ReadInstrument(part);
    const std::vector<std::string> steps = StepsOf(part.At("Notes"));
    // Step and At are written in beats, Strum in seconds. At tempo 120 a beat is 0.5 s, so a Step
    // of 0.5 lasts 0.25 s.
    const double step = Number(part, "Step", 0.08, 0.005, 64) * beat;
    const double start = Number(part, "At", 0, 0, 1000) * beat;
    const double strum = Number(part, "Strum", 0, 0, 1);
    const double swell = Number(part, "Swell", 1, 0, 10);
    const size_t count = steps.size() * static_cast<size_t>(Number(part, "Repeat", 1, 1, 256));
    // This covers the steps, rests included, but not the strum or the decay that follows the last
    // note.
    if (start + count * step > MaxSeconds)
        throw std::runtime_error(fmt::format("a sound can last at most {} seconds", MaxSeconds));

    for (size_t index = 0; index < count; ++index) {
        const std::string& chord = steps[index % steps.size()];
        if (chord == "." || chord == "-")
            continue;
        // Holds are counted across repeats, so a "-" that opens the text lengthens the last note
        // of the round before. "- A4" played twice gives an A4 of two steps, then one of a single
        // step.
        size_t held = 1;
        while (index + held < count && steps[(index + held) % steps.size()] == "-")
            ++held;
        Note note = instrument;
        note.Start = start + index * step;
        note.Length = held * step;
        // The factor runs from 1 at the first step to Swell at the last, over all repeats and
        // counting rests: with 5 steps and Swell 3, the middle one gets 2. A lone step keeps 1, as
        // there is nothing to divide by.
        note.Gain *= std::lerp(1.0, swell, count > 1 ? index / (count - 1.0) : 0);
        // With Strum 0.02, "C4+E4+G4" enters at 0, 0.02 and 0.04 s after the step begins, each
        // note keeping the full length.
        for (const std::string& name : Split(chord, '+')) {
            note.Pitch = PitchOf(name);
            notes.push_back(note);
            note.Start += strum;
        }
    }
}

} // namespace

Recipe Recipe::FromJson(const Json& json) {
    RejectUnknownMembers(json, {"Parts", "Tempo", "Peak", "Reverb", "Loop"});
    const double beat = 60 / Number(json, "Tempo", 60, 30, 480);
    Recipe recipe;
    recipe.Peak = Number(json, "Peak", recipe.Peak, -60, -3);
    recipe.Reverb = Number(json, "Reverb", recipe.Reverb, 0, 1);
    // Loop is written in beats, so its limit is converted as well: at tempo 120 up to 600 beats
    // are allowed, which is 300 s.
    recipe.Loop = Number(json, "Loop", 0, 0.1, MaxSeconds / beat) * beat;
    for (const Json& part : json.At("Parts").AsArray())
        ReadPart(part, beat, recipe.Notes);
    if (recipe.Notes.empty())
        throw std::runtime_error("there are no notes");
    return recipe;
}

} // namespace TansyBrook
