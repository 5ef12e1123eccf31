/*
 * Reads sound recipes from JSON and checks the notes they spell out, the pitch and loudness of the
 * synthesized wave, and the messages for faulty recipes.
 */
#include "bake/sounds/synthesizer.h"

#include <gmock/gmock.h>

namespace TansyBrook {
namespace {

Waveform SynthesizeText(std::string_view recipe) {
    return Synthesize(Recipe::FromJson(Json::Parse(recipe)));
}

TEST(SynthesizerTest, SpellsOutStepsHoldsAndChords) {
    const Recipe recipe = Recipe::FromJson(Json::Parse(
        R"({"Tempo": 120, "Parts": [{"Voice": "Flute", "At": 2, "Step": 1, "Notes": ["A4 - . |", "Bb3+C#5"]}]})"));
    ASSERT_EQ(recipe.Notes.size(), 3u);
    // At tempo 120 a beat is 0.5 seconds, so At 2 starts at 1. A4 and its hold last two steps, 1
    // second; the rest takes another 0.5, and the bar line takes no time. The chord then starts
    // both its notes at 2.5.
    const double expected[][3] = {{1, 1, 440}, {2.5, 0.5, 233.08}, {2.5, 0.5, 554.37}};
    for (size_t index = 0; index < 3; ++index) {
        EXPECT_DOUBLE_EQ(recipe.Notes[index].Start, expected[index][0]);
        EXPECT_DOUBLE_EQ(recipe.Notes[index].Length, expected[index][1]);
        EXPECT_NEAR(recipe.Notes[index].Pitch, expected[index][2], 0.01);
    }
}

TEST(SynthesizerTest, PlaysInTuneAtTheLevelAsked) {
    const Waveform waveform =
        SynthesizeText(R"({"Peak": -20, "Reverb": 0, "Parts": [{"Voice": "Drop", "Notes": "A4", "Decay": 3}]})");
    int cycles = 0;
    float peak = 0;
    // Counts the upward zero crossings in the first second, one per cycle, so A4 gives about 440.
    for (int index = 1; index < SampleRate; ++index) {
        cycles += waveform[index - 1].x < 0 && waveform[index].x >= 0;
        peak = std::max(peak, std::abs(waveform[index].x));
    }
    EXPECT_NEAR(cycles, 440, 1);
    // A peak of -20 decibels is 10^(-20/20) = 0.1 of full scale.
    EXPECT_NEAR(peak, 0.1f, 1e-4f);
}

TEST(SynthesizerTest, RefusesFaultyRecipes) {
    // A misspelt setting is refused rather than ignored. The last recipe is well formed but too
    // long: 60 beats repeated 200 times make 12,000.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Parts": []})", "no notes"},
        {R"({"Parts": [{"Voice": "Kazoo", "Notes": "C4"}]})", "'Kazoo'"},
        {R"({"Parts": [{"Voice": "Bell", "Notes": "C4+"}]})", "not a note"},
        {R"({"Parts": [{"Voice": "Bell", "Notes": "C4", "Decai": 1}]})", "'Decai'"},
        {R"({"Peak": 3, "Parts": [{"Voice": "Bell", "Notes": "C4"}]})", "Peak must be"},
        {R"({"Parts": [{"Voice": "Bell", "Notes": "C4", "Step": 60, "Repeat": 200}]})", "at most"},
    };
    for (const auto& [recipe, message] : cases)
        EXPECT_THAT([&] { SynthesizeText(recipe); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
}

} // namespace
} // namespace TansyBrook
