/*
 * Draws numbers and shuffles repeatedly from a fixed seed, and checks the form of new GUIDs.
 */
#include "runtime/values/guid.h"
#include "runtime/values/random.h"

#include <set>

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(RandomSource, CoversItsRangesAndNothingMore) {
    Random random(1);
    std::set<int> integers;
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        integers.insert(random.Range(-1, 2));
        std::vector list{1, 2, 3};
        random.Shuffle(list);
        orders.insert(list);
        EXPECT_THAT(random.Range(0.1f, 0.3f), AllOf(Ge(0.1f), Le(0.3f)));
        // The width of this range exceeds an int, so it must be computed without overflow.
        EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
    }
    EXPECT_THAT(integers, ElementsAre(-1, 0, 1));
    // Three items have six orders, and 200 shuffles must show them all.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THROW(random.Pick(std::vector<int>()), std::out_of_range);
}

TEST(Guid, IsFreshAndReadsItsOwnText) {
    const Guid guid = Guid::NewGuid();
    EXPECT_NE(guid, Guid::NewGuid());
    // The fixed 4 marks a random GUID, and 8 to b its variant.
    EXPECT_THAT(guid.ToString(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(Guid::TryParse(guid.ToString()), guid);
    EXPECT_EQ(Guid::TryParse("-" + guid.ToString()), std::nullopt);
}

} // namespace
} // namespace Engine
