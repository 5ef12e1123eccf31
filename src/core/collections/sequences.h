#pragma once

#include "runtime/text/text.h"
#include "runtime/values/numbers.h"
#include "runtime/values/ordered_map.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace TansyBrook {

// What the standard algorithms lack. Selectors and predicates may be pointers to members.

/// The position of the first item for which the predicate holds, or -1.
template <class Items, class Predicate>
int FirstIndex(const Items& items, Predicate predicate) {
    for (int index = 0; const auto& item : items) {
        if (std::invoke(predicate, item))
            return index;
        ++index;
    }
    return -1;
}

template <class List, class Predicate>
int LastIndex(const List& items, Predicate predicate) {
    int index = static_cast<int>(std::size(items)) - 1;
    while (index >= 0 && !std::invoke(predicate, items[index]))
        --index;
    return index;
}

/// The first of the items with the smallest key. The selector runs once for each.
template <class Items, class Selector, class Less = std::less<>>
auto MinBy(const Items& items, Selector selector, Less less = {}) {
    auto best = std::begin(items);
    if (best == std::end(items))
        throw std::logic_error("Sequence contains no elements");
    auto bestKey = std::invoke(selector, *best);
    for (auto item = std::next(best); item != std::end(items); ++item) {
        if (auto key = std::invoke(selector, *item); less(key, bestKey)) {
            best = item;
            bestKey = std::move(key);
        }
    }
    return *best;
}

/// The item at the nearest index that the list has; throws std::out_of_range for an empty list.
template <class List>
auto GetClamped(const List& items, int64_t index) {
    return Engine::CheckedAt(items, std::min<int64_t>(std::max<int64_t>(index, 0), std::ssize(items) - 1));
}

/// The items in lists of `batchSize`, the last perhaps shorter. A size of 0 gives one list of all.
template <class T>
std::vector<std::vector<T>> Batch(const std::vector<T>& items, size_t batchSize) {
    std::vector<std::vector<T>> batches;
    for (const T& item : items) {
        if (batches.empty() || batches.back().size() == batchSize)
            batches.emplace_back();
        batches.back().push_back(item);
    }
    return batches;
}

/// The distinct items in the order they first appear, then `newItem` unless it is among them.
template <class T>
std::vector<T> Union(std::vector<T> items, std::type_identity_t<T> newItem) {
    items.push_back(std::move(newItem));
    std::vector<T> distinct;
    for (T& item : items)
        if (std::find(distinct.begin(), distinct.end(), item) == distinct.end())
            distinct.push_back(std::move(item));
    return distinct;
}

/// The value of `key` in a standard map or an OrderedMap, or the default value. Never adds the key.
template <class Map>
typename Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key) {
    if constexpr (requires { map.GetOr(key); }) {
        return map.GetOr(key);
    } else {
        const auto found = map.find(key);
        return found != map.end() ? found->second : typename Map::mapped_type();
    }
}

/// A map in which the last item with a key wins. An item whose key is absent (an empty text or reference) is skipped.
template <class Items, class KeyOf, class ValueOf>
auto ToDictionarySafe(const Items& items, KeyOf keyOf, ValueOf valueOf) {
    using Key = std::remove_cvref_t<decltype(std::invoke(keyOf, *std::begin(items)))>;
    using Value = std::remove_cvref_t<decltype(std::invoke(valueOf, *std::begin(items)))>;
    Engine::OrderedMap<Key, Value> map;
    for (const auto& item : items) {
        const Key key = std::invoke(keyOf, item);
        Value value = std::invoke(valueOf, item);
        if (std::is_arithmetic_v<Key> || std::is_enum_v<Key> || key != Key())
            map.Set(key, std::move(value));
    }
    return map;
}

/// The entries of a map for a log line, each as "[key, value]".
template <class Map>
std::string JoinPairs(const Map& map, std::string_view separator) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : map)
        entries.push_back(fmt::format("[{}, {}]", key, value));
    return Engine::Join(entries, separator);
}

/// Calls a callback if it is set. It runs from a copy, so it may replace itself.
template <class Signature, class... Args>
void TryCall(std::function<Signature> callback, Args&&... arguments) {
    if (callback)
        callback(std::forward<Args>(arguments)...);
}

} // namespace TansyBrook
