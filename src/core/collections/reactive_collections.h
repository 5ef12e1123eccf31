#pragma once

#include "runtime/objects/event.h"
#include "runtime/values/ordered_map.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace TansyBrook {

// Every event is raised after the change it reports. Keys and values are taken by value, because a caller may pass
// the very entry that is about to go.

/// A map that announces its changes. A changed value is announced as a removal and then an insertion.
template <class K, class V>
class ReactiveDictionary {
public:
    ReactiveDictionary() = default;
    explicit ReactiveDictionary(Engine::OrderedMap<K, V> entries) : _entries(std::move(entries)) {}

    size_t Count() const { return _entries.Size(); }
    bool ContainsKey(const K& key) const { return _entries.Contains(key); }
    /// Null when the key is absent.
    const V* Find(const K& key) const { return _entries.Find(key); }
    /// Throws when the key is absent.
    const V& At(const K& key) const { return _entries.At(key); }
    std::vector<K> Keys() const { return _entries.Keys(); }
    std::vector<V> Values() const { return _entries.Values(); }

    /// Throws when the key is taken.
    void Add(K key, V value) {
        _entries.Add(key, value);
        OnItemInsert.Raise(key, value);
    }

    /// Does nothing when the key already has an equal value.
    void Set(K key, V value) {
        if (const V* current = Find(key); current && *current == value)
            return;
        Remove(key);
        Add(std::move(key), std::move(value));
    }

    bool Remove(K key) {
        if (!_entries.Remove(key))
            return false;
        OnItemRemoved.Raise(key);
        return true;
    }

    /// Raises only OnClear, even when there was nothing to clear.
    void Clear() {
        _entries.Clear();
        OnClear.Raise();
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    Engine::Event<K, V> OnItemInsert;
    Engine::Event<K> OnItemRemoved;
    Engine::Event<> OnClear;

private:
    Engine::OrderedMap<K, V> _entries;
};

/// A set that announces its changes.
template <class T>
class ReactiveHashSet {
public:
    ReactiveHashSet() = default;
    explicit ReactiveHashSet(const std::vector<T>& items) : _items(items.begin(), items.end()) {}

    size_t Count() const { return _items.size(); }
    bool Contains(const T& item) const { return _items.contains(item); }

    void Add(T item) {
        if (_items.insert(item).second)
            OnItemInsert.Raise(item);
    }

    bool Remove(T item) {
        if (_items.erase(item) == 0)
            return false;
        OnItemRemove.Raise(item);
        return true;
    }

    void Clear() {
        _items.clear();
        OnClear.Raise();
    }

    /// Clears, then adds each item.
    void Set(const std::vector<T>& items) {
        Clear();
        for (const T& item : items)
            Add(item);
    }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    Engine::Event<T> OnItemInsert;
    Engine::Event<T> OnItemRemove;
    Engine::Event<> OnClear;

private:
    std::unordered_set<T> _items;
};

} // namespace TansyBrook
