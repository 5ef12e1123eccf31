#pragma once

#include "runtime/values/random.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

/// Choices made with the game's shared source of chance.
namespace TansyBrook::RandomUtils {

/// One item of a list that is not empty.
template <class List>
auto GetRandom(const List& items) {
    return Random::Shared().Pick(items);
}

/// One item, or the default value when there are none.
template <class List>
auto GetRandomOrDefault(const List& items) {
    return std::empty(items) ? decltype(GetRandom(items))() : GetRandom(items);
}

/// `count` independent picks, so an item may come more than once. Picks of an empty reference are left out.
template <class T>
std::vector<T> GetRandom(const std::vector<T>& items, int count) {
    std::vector<T> picks;
    picks.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        picks.push_back(GetRandom(items));
    if constexpr (requires(const T& item) { *item; })
        std::erase_if(picks, [](const T& item) { return !item; });
    return picks;
}

template <class T>
std::vector<T> Shuffle(std::vector<T> items) {
    Random::Shared().Shuffle(items);
    return items;
}

/// From `min` up to but not including `max`. `excluded` holds distinct values of the range, in ascending order.
int GetRandomExcluding(int min, int max, std::span<const int> excluded);

// A draw with exclusions is a plain draw from `min` to LastDrawExcluding, passed through SkipExcluded.
int LastDrawExcluding(int min, int last, std::span<const int> excluded);
int SkipExcluded(int draw, std::span<const int> excluded);

} // namespace TansyBrook::RandomUtils

namespace TansyBrook::WeightedRandomUtils {

/// An index below `count`, as likely as its share of the weights. The first when all are zero; -1 when there are none.
int GetWeightedRandomIndex(size_t count, const std::function<float(int index)>& weightOf);

/// The default value when there are no items.
template <class T>
T GetWeightedRandom(const std::vector<T>& items, const std::function<float(int index)>& weightOf) {
    const int index = GetWeightedRandomIndex(items.size(), weightOf);
    return index < 0 ? T() : items[index];
}

} // namespace TansyBrook::WeightedRandomUtils
