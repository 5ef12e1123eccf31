#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// A hashed map that iterates in the order its keys were added. Pointers and iterators to an entry stay valid until
/// that entry is removed.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { SetAll(entries); }
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    bool Contains(const K& key) const { return _index.contains(key); }

    /// The value of `key`, or null.
    const V* Find(const K& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// The value of `key`; throws std::out_of_range when there is none.
    const V& At(const K& key) const {
        if (const V* value = Find(key))
            return *value;
        throw std::out_of_range("The map has no " + DescribeKey(key));
    }
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    V GetOr(const K& key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// The value of `key`, added with its default when there is none.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : Append(key, V());
    }

    /// Adds the entry unless the key is taken, and says whether it did.
    bool TryAdd(const K& key, V value) {
        if (Contains(key))
            return false;
        Append(key, std::move(value));
        return true;
    }

    /// Adds the entry; throws std::invalid_argument when the key is taken.
    V& Add(const K& key, V value) {
        if (Contains(key))
            throw std::invalid_argument("The map already has the " + DescribeKey(key));
        return Append(key, std::move(value));
    }

    /// Replaces the value in its place, or adds it at the end.
    V& Set(const K& key, V value) {
        V* stored = Find(key);
        return stored ? (*stored = std::move(value)) : Append(key, std::move(value));
    }

    bool Remove(const K& key) {
        const auto found = _index.find(key);
        if (found == _index.end())
            return false;
        const iterator entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }

    /// Removes the entries for which `predicate(entry)` holds, and says how many they were.
    template <class Predicate>
    size_t RemoveIf(Predicate predicate) {
        return _entries.remove_if(
            [&](const value_type& entry) { return predicate(entry) && _index.erase(entry.first); });
    }

    void Clear() {
        _index.clear();
        _entries.clear();
    }

    std::vector<K> Keys() const { return Column<K>(&value_type::first); }
    std::vector<V> Values() const { return Column<V>(&value_type::second); }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static std::string DescribeKey(const K& key) {
        if constexpr (std::is_same_v<K, std::string>)
            return "key \"" + key + '"';
        else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>)
            return "key " + std::to_string(static_cast<long long>(key));
        else
            return "key given";
    }

    V& Append(const K& key, V value) {
        const iterator entry = _entries.emplace(_entries.end(), key, std::move(value));
        _index.emplace(key, entry);
        return entry->second;
    }

    template <class Entries>
    void SetAll(const Entries& entries) {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    template <class T, class Member>
    std::vector<T> Column(Member member) const {
        std::vector<T> column;
        column.reserve(Size());
        for (const value_type& entry : _entries)
            column.push_back(entry.*member);
        return column;
    }

    std::list<value_type> _entries;
    std::unordered_map<K, iterator, Hash> _index;
};

} // namespace Engine
