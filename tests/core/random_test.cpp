/*
 * Checks the repeatable RandomGenerator against exact numbers and the shared random helpers
 * against sets and frequencies. The generator keeps no state of its own in the fixture: it reads
 * and writes State through two callbacks, so setting State to 0 replays the sequence. The helpers
 * draw from the Runtime that is alive at the time.
 */
#include "core/random/random_generator.h"
#include "core/random/random_utils.h"
#include "runtime/objects/runtime.h"

#include <set>

#include <gmock/gmock.h>

namespace TansyBrook {
namespace {

using namespace testing;

struct RandomGeneratorTest : Test {
    int32_t State = 0;
    RandomGenerator Generator{[this] { return State; }, [this](int32_t value) { State = value; }};
};

TEST_F(RandomGeneratorTest, ContinuesTheSequenceFromItsOwnersState) {
    EXPECT_THAT((std::array{Generator.Next(), Generator.Next(), Generator.Next(), Generator.Next()}),
                ElementsAre(12345, 1406932606, 654583775, 1449466924));
    State = 0;
    // Both ends are included: 12345 % 6 is 3, and 1 + 3 is 4.
    EXPECT_EQ(Generator.Range(1, 6), 4);
    State = 0;
    EXPECT_FALSE(Generator.Dice(45));
    State = 0;
    // The roll is 12345 % 100 = 45 and must be below the chance, so 46 succeeds where 45 fails.
    EXPECT_TRUE(Generator.Dice(46));
    State = 0;
    // The span is 2^32 values, which no 32-bit integer can hold.
    EXPECT_EQ(Generator.Range(INT32_MIN, INT32_MAX), INT32_MIN + 12345);
    State = 0;
    // The result matches sorting by one draw per item: the third draw is smaller than the second,
    // so 3 goes before 2. State ends at the fourth draw.
    EXPECT_THAT(Generator.Shuffle(std::vector{1, 2, 3, 4}), ElementsAre(1, 3, 2, 4));
    EXPECT_EQ(State, 1449466924);
}

TEST_F(RandomGeneratorTest, ExclusionsAndWeightsMapEachResidue) {
    const std::vector weights{1, 0, 3};
    // State % 4 goes round 1, 2, 3, 0, so eight draws meet each residue twice.
    for (int i = 0; i < 8; ++i) {
        const int value = Generator.Range(0, 5, std::array{1, 3});
        EXPECT_EQ(value, (std::array{0, 2, 4, 5}[State % 4]));
    }
    for (int i = 0; i < 8; ++i) {
        const int weight = Generator.GetWeightedRandom(weights, [&](int index) { return weights[index]; });
        // The weights add up to 4: residue 0 falls to the first item, 1 to 3 fall to the last, and
        // the zero weight gets none.
        EXPECT_EQ(weight, State % 4 == 0 ? 1 : 3);
    }

    const int32_t before = State;
    EXPECT_THAT([&] { Generator.Range(0, 1, std::array{0, 1}); },
                ThrowsMessage<std::exception>(StrEq("Array excluded too big")));
    EXPECT_THAT([&] { Generator.GetWeightedRandomIndex(2, [](int) { return 0; }); },
                ThrowsMessage<std::exception>(StrEq("All weights are zero")));
    // Impossible requests are refused before a number is drawn, so a failure does not shift the
    // sequence.
    EXPECT_EQ(State, before);
}

TEST(RandomUtils, HonoursExclusionsAndWeights) {
    const Runtime runtime;
    std::set<int> values;
    int heavy = 0;
    for (int i = 0; i < 1000; ++i) {
        values.insert(RandomUtils::GetRandomExcluding(0, 5, std::array{0, 3}));
        heavy += WeightedRandomUtils::GetWeightedRandomIndex(2, [](int index) { return index ? 0.3f : 0.1f; });
    }
    // Here the upper bound is excluded, unlike in RandomGenerator::Range: 5 never appears.
    EXPECT_THAT(values, ElementsAre(1, 2, 4));
    // 0.3 of 0.4 is three quarters of 1000 draws. The standard deviation is about 14, so 60 leaves
    // ample room for chance.
    EXPECT_NEAR(heavy, 750, 60);

    const auto nothing = [](int) { return 0.0f; };
    EXPECT_EQ(WeightedRandomUtils::GetWeightedRandom(std::vector{7, 8}, nothing), 7);
    EXPECT_EQ(WeightedRandomUtils::GetWeightedRandom(std::vector<int>(), nothing), 0);
    EXPECT_EQ(RandomUtils::GetRandomOrDefault(std::vector<std::string>()), "");
    EXPECT_THAT(RandomUtils::GetRandom(std::vector<std::optional<int>>(1), 3), IsEmpty());
}

TEST(RandomUtils, EachGameStartsAfreshFromItsSeed) {
    const auto firstDraw = [](uint32_t seed) {
        const Runtime runtime({.Seed = seed});
        return RandomGenerator().Next();
    };
    EXPECT_EQ(firstDraw(1), firstDraw(1));
    EXPECT_NE(firstDraw(1), firstDraw(2));
}

} // namespace
} // namespace TansyBrook
