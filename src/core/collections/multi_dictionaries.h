#pragma once

#include "runtime/values/ordered_map.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace TansyBrook {

// Maps with several values a key. A list they hand out is their own, and null for an absent key: copy it before
// changing the map while walking it.

/// A growing list of values for each key; a value may repeat.
template <class K, class V>
class MultiDictionary {
public:
    void Add(const K& key, V value) { _lists[key].push_back(std::move(value)); }
    /// Takes out the first occurrence of the value; the key's list stays, even when empty. False when there was none.
    bool RemoveFirst(const K& key, const V& value) {
        std::vector<V>* values = _lists.Find(key);
        if (!values)
            return false;
        const auto found = std::find(values->begin(), values->end(), value);
        if (found == values->end())
            return false;
        values->erase(found);
        return true;
    }
    const std::vector<V>* Get(const K& key) const { return _lists.Find(key); }
    bool ContainsKey(const K& key) const { return _lists.Contains(key); }
    std::vector<K> Keys() const { return _lists.Keys(); }

private:
    Engine::OrderedMap<K, std::vector<V>> _lists;
};

/// A few distinct values for each key, in the order they came. A key goes with its last value.
template <class K, class V>
class SetDictionary {
public:
    /// False when the key already has the value.
    bool Add(const K& key, V value) {
        std::vector<V>& values = _sets[key];
        if (std::find(values.begin(), values.end(), value) != values.end())
            return false;
        values.push_back(std::move(value));
        return true;
    }

    bool RemovePair(const K& key, V value) {
        std::vector<V>* values = _sets.Find(key);
        if (!values || std::erase(*values, value) == 0)
            return false;
        if (values->empty())
            RemoveKey(key);
        return true;
    }

    void RemoveKey(const K& key) { _sets.Remove(key); }
    bool ContainsKey(const K& key) const { return _sets.Contains(key); }
    const std::vector<V>* TryGetValues(const K& key) const { return _sets.Find(key); }

private:
    Engine::OrderedMap<K, std::vector<V>> _sets;
};

/// Distinct values for each key, and for each value the key that took it last.
template <class K, class V>
class OneToManyDictionary {
public:
    bool TryAdd(const K& key, const V& value) {
        if (!_values.Add(key, value))
            return false;
        _keys.insert_or_assign(value, key);
        return true;
    }

    bool TryRemoveValue(V value) {
        const std::optional<K> key = TryGetKey(value);
        return key && TryRemoveValue(*key, std::move(value));
    }

    bool TryRemoveValue(const K& key, V value) { return _values.RemovePair(key, value) && _keys.erase(value) > 0; }

    std::optional<K> TryGetKey(const V& value) const {
        const auto found = _keys.find(value);
        return found != _keys.end() ? std::optional(found->second) : std::nullopt;
    }

    const std::vector<V>* TryGetKeyValues(const K& key) const { return _values.TryGetValues(key); }
    bool ContainsKey(const K& key) const { return _values.ContainsKey(key); }

private:
    SetDictionary<K, V> _values;
    std::unordered_map<V, K> _keys;
};

/// A short list of pairs in the order they came; a key may repeat.
template <class K, class V>
class KeyValueList {
public:
    size_t Count() const { return _pairs.size(); }
    void Add(K key, V value) { _pairs.emplace_back(std::move(key), std::move(value)); }

    /// The oldest value of the key, or null.
    const V* TryGetValue(const K& key) const {
        const auto found = std::find_if(begin(), end(), [&](const auto& pair) { return pair.first == key; });
        return found != end() ? &found->second : nullptr;
    }

    /// Removes every pair with the key.
    void Remove(K key) {
        std::erase_if(_pairs, [&](const auto& pair) { return pair.first == key; });
    }

    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }

private:
    std::vector<std::pair<K, V>> _pairs;
};

} // namespace TansyBrook
