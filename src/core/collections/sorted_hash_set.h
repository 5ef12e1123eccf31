#pragma once

#include "core/collections/sequences.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace TansyBrook {

/// A list with a fast membership test; "sorted" means by insertion. It does not refuse repeats, so test `Contains`
/// before adding. A position outside the list throws std::out_of_range.
template <class T>
class SortedHashSet {
public:
    SortedHashSet() = default;
    explicit SortedHashSet(std::vector<T> items) : _list(std::move(items)), _members(_list.begin(), _list.end()) {}

    int Count() const { return static_cast<int>(_list.size()); }
    bool Contains(const T& item) const { return _members.contains(item); }
    /// -1 when it is absent.
    int IndexOf(const T& item) const {
        return FirstIndex(_list, [&](const T& other) { return other == item; });
    }
    const T& operator[](int index) const { return Engine::CheckedAt(_list, index); }
    const std::vector<T>& Items() const { return _list; }

    void Add(T item) { Insert(Count(), std::move(item)); }

    void Insert(int index, T item) {
        _list.insert(_list.begin() + Engine::CheckedIndex(index, _list.size() + 1), item);
        _members.insert(std::move(item));
    }

    void Set(int index, T item) {
        RemoveAt(index);
        Insert(index, std::move(item));
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) {
        _members.erase((*this)[index]);
        _list.erase(_list.begin() + index);
    }

    void Clear() { *this = {}; }

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    std::vector<T> _list;
    std::unordered_set<T> _members;
};

} // namespace TansyBrook
