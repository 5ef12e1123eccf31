#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace TansyBrook {

/// A small reproducible generator. Its whole state is one integer that its owner may keep, in a save for instance, to
/// continue the same sequence later. Every draw advances the state by one `Next`.
class RandomGenerator {
public:
    /// Keeps its own state, seeded from the game's shared source.
    RandomGenerator();
    RandomGenerator(std::function<int32_t()> getter, std::function<void(int32_t)> setter);

    /// From 0 to 2147483647. The value is also the new state.
    int32_t Next();
    /// From `min` to `max`, both included.
    int Range(int min, int max);
    /// `excluded` holds distinct values of the range, in ascending order.
    int Range(int min, int max, std::span<const int> excluded);
    /// True for `chance` draws out of a hundred.
    bool Dice(int chance);

    template <class List>
    auto GetRandom(const List& items) {
        return items[Range(0, static_cast<int>(std::size(items)) - 1)];
    }

    /// Draws once for every item.
    template <class T>
    std::vector<T> Shuffle(const std::vector<T>& items) {
        std::vector<std::pair<int32_t, size_t>> order;
        order.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            order.emplace_back(Next(), i);
        std::ranges::sort(order);
        std::vector<T> shuffled;
        shuffled.reserve(order.size());
        for (const auto& [key, index] : order)
            shuffled.push_back(items[index]);
        return shuffled;
    }

    /// An index below `count`, as likely as its share of the weights; -1 only if they change meanwhile or are negative.
    int GetWeightedRandomIndex(size_t count, const std::function<int(int index)>& weightOf);

    template <class T>
    T GetWeightedRandom(const std::vector<T>& items, const std::function<int(int index)>& weightOf) {
        const int index = GetWeightedRandomIndex(items.size(), weightOf);
        return index < 0 ? T() : items[index];
    }

private:
    std::function<int32_t()> _getter;
    std::function<void(int32_t)> _setter;
};

} // namespace TansyBrook
