/*
 * Pins down the edge cases of the core collections and sequence helpers: order among equals,
 * duplicates, empty input and indexes out of range. Most tests run a short series of calls on one
 * collection and compare the final content, so an early step that goes wrong shows up at the end.
 * The reactive ones are checked through a string to which their listeners append.
 */
#include "core/collections/multi_dictionaries.h"
#include "core/collections/queues.h"
#include "core/collections/reactive_collections.h"
#include "core/collections/sequences.h"
#include "core/collections/sorted_hash_set.h"
#include "runtime/objects/runtime.h"
#include "runtime/types/inject.h"

#include <gmock/gmock.h>

namespace TansyBrook {
namespace {

using namespace testing;

// Lower numbers are served first and equal ones in order of arrival: priority 1 gives b and d,
// then priority 2 gives a and c.
TEST(CoreCollections, QueuesServeInOrder) {
    PriorityQueue<int, char> queue;
    for (const auto& [priority, item] : {std::pair{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}})
        queue.Enqueue(priority, item);
    std::string served;
    while (queue.HasItems())
        served += queue.Dequeue();
    EXPECT_EQ(served, "bdac");
    EXPECT_THAT([&] { queue.Peek(); }, ThrowsMessage<std::logic_error>(StrEq("The queue is empty")));

    FixedSizedQueue<int> latest(3);
    latest.FromArray({1, 2, 3, 4, 5});
    // FromArray may fill the queue past its limit of 3; the trimming happens on Enqueue. Adding 6
    // makes six items, and the oldest three are dropped.
    EXPECT_EQ(latest.Count(), 5u);
    latest.Enqueue(6);
    EXPECT_THAT(latest.ToArray(), ElementsAre(4, 5, 6));
}

// The items go from x, y to x, z, y after the insert, to w, z, y after the set, and to w, z after
// the removal. The insert at 3 is past the end and must throw without leaving v among the members.
TEST(CoreCollections, SortedHashSetKeepsMembersAndOrderInStep) {
    SortedHashSet<std::string> set({"x", "y"});
    set.Insert(1, "z");
    set.Set(0, "w");
    EXPECT_TRUE(set.Remove(set[2]));
    EXPECT_THROW(set.Insert(3, "v"), std::out_of_range);
    EXPECT_THAT(set.Items(), ElementsAre("w", "z"));
    for (const char* gone : {"x", "y", "v"})
        EXPECT_FALSE(set.Contains(gone));
}

TEST(CoreCollections, ReactiveOnesAnnounceOnlyRealChanges) {
    struct ChangeListener : virtual Object {};
    const Runtime runtime;
    const auto listener = New<ChangeListener>();
    std::string heard;

    ReactiveDictionary<char, char> map;
    map.OnItemInsert.Subscribe(listener, [&](char key, char value) { heard += {'+', key, value}; });
    // The removal is announced once the key is already gone; a '?' in the string would show that a
    // listener can still find it.
    map.OnItemRemoved.Subscribe(listener, [&](char key) { heard += {map.ContainsKey(key) ? '?' : '-', key}; });
    map.OnClear.Subscribe(listener, [&] { heard += '!'; });
    for (const char value : {'v', 'v', 'w'})
        map.Set('k', value);
    EXPECT_THROW(map.Add('k', 'x'), std::invalid_argument);
    map.Clear();
    // The first v is an insert, the second changes nothing and stays silent, and w is heard as a
    // removal followed by an insert. The refused Add leaves no trace, and Clear announces itself
    // once instead of each key.
    EXPECT_EQ(std::exchange(heard, ""), "+kv-k+kw!");

    ReactiveHashSet<char> set({'z'});
    set.OnItemInsert.Subscribe(listener, [&](char item) { heard += item; });
    set.OnClear.Subscribe(listener, [&] { heard += '!'; });
    // Set clears the old content first, heard as '!', and then inserts x and y. The second x is
    // already a member and is not announced.
    set.Set({'x', 'y', 'x'});
    EXPECT_EQ(heard, "!xy");
}

TEST(CoreCollections, AKeyGoesWithItsLastValue) {
    OneToManyDictionary<std::string, int> bubbles;
    EXPECT_TRUE(bubbles.TryAdd("rock", 1));
    EXPECT_FALSE(bubbles.TryAdd("rock", 1));
    EXPECT_TRUE(bubbles.TryAdd("rock", 2));
    EXPECT_FALSE(bubbles.TryRemoveValue("rock", 3));
    EXPECT_TRUE(bubbles.TryRemoveValue(1));
    EXPECT_EQ(bubbles.TryGetKey(2), "rock");
    // The value passed in is taken from the very list it is removed from. It is the last one of
    // rock, so the key goes with it.
    EXPECT_TRUE(bubbles.TryRemoveValue(bubbles.TryGetKeyValues("rock")->front()));
    EXPECT_FALSE(bubbles.ContainsKey("rock"));
    EXPECT_EQ(bubbles.TryGetKey(2), std::nullopt);

    KeyValueList<char, int> list;
    for (const auto& [key, value] : {std::pair{'a', 1}, {'b', 2}, {'a', 3}})
        list.Add(key, value);
    // The list keeps both entries for a: a lookup finds the first, 1, while Remove takes out both
    // and leaves only b.
    EXPECT_THAT(list.TryGetValue('a'), Pointee(1));
    list.Remove('a');
    EXPECT_EQ(list.Count(), 1u);
}

TEST(Sequences, HandleTiesEndsAndGaps) {
    using Entry = std::pair<std::string, int>;
    const std::vector<Entry> entries{{"x", 2}, {"", 1}, {"x", 1}};
    // Two entries share the lowest value 1, and the earlier one wins, whereas LastIndex below
    // finds the later one at 2.
    EXPECT_EQ(MinBy(entries, &Entry::second).first, "");
    EXPECT_EQ(LastIndex(entries, [](const Entry& entry) { return entry.second == 1; }), 2);
    EXPECT_EQ(GetClamped(entries, -5), entries.front());
    EXPECT_EQ(GetClamped(entries, 10), entries.back());
    EXPECT_THROW(GetClamped(std::vector<int>(), 0), std::out_of_range);

    // The key x occurs twice, and instead of an error the later value 1 replaces 2.
    const auto map = ToDictionarySafe(entries, &Entry::first, &Entry::second);
    EXPECT_EQ(GetOrDefault(map, "y"), 0);
    EXPECT_EQ(JoinPairs(map, "; "), "[x, 1]");

    EXPECT_THAT(Batch(std::vector{1, 2, 3}, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
    // A batch size of 0 cannot split anything, so everything comes back as one batch. Union,
    // below, keeps the first of each value in its place and does not add the 1 it already has.
    EXPECT_THAT(Batch(std::vector{1, 2, 3}, 0), SizeIs(1));
    EXPECT_THAT(Union(std::vector{2, 1, 2}, 1), ElementsAre(2, 1));
}

} // namespace
} // namespace TansyBrook
