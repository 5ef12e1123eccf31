/*
 * Changes a map after copying it, and checks order, removal and the missing-key message.
 */
#include "runtime/values/ordered_map.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(OrderedMap, KeepsInsertionOrderAndCopiesStandAlone) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    const auto copy = map;
    map.Set("c", 4);
    EXPECT_FALSE(map.TryAdd("b", 9));
    EXPECT_TRUE(map.Remove(map.Keys()[1]));
    // "a" was just removed, so this adds it anew at the end, counting from 0: 5, not 7.
    map["a"] += 5;
    EXPECT_THAT(map, ElementsAre(Pair("c", 4), Pair("b", 3), Pair("a", 5)));

    EXPECT_EQ(map.RemoveIf([](const auto& entry) { return entry.second > 3; }), 2u);
    EXPECT_THAT([&] { map.At("c"); }, ThrowsMessage<std::out_of_range>(HasSubstr("\"c\"")));
    EXPECT_EQ(copy.At("c"), 1);
}

} // namespace
} // namespace Engine
