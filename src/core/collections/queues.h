#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace TansyBrook {

/// Serves the priority that sorts first and, within one priority, the item that came first.
template <class Priority, class T, class Less = std::less<Priority>>
class PriorityQueue {
public:
    explicit PriorityQueue(Less less = {}) : _items(std::move(less)) {}

    size_t Count() const { return _items.size(); }
    bool HasItems() const { return !_items.empty(); }

    void Enqueue(Priority priority, T item) { _items.emplace(std::move(priority), std::move(item)); }
    const T& Peek() const { return Front()->second; }
    T Dequeue() { return std::move(_items.extract(Front()).mapped()); }

private:
    auto Front() const {
        if (_items.empty())
            throw std::logic_error("The queue is empty");
        return _items.begin();
    }

    std::multimap<Priority, T, Less> _items;
};

/// Keeps the latest items, oldest first.
template <class T>
class FixedSizedQueue {
public:
    explicit FixedSizedQueue(size_t maxSize) : _maxSize(maxSize) {}

    size_t MaxSize() const { return _maxSize; }
    size_t Count() const { return _items.size(); }

    void Enqueue(T item) {
        _items.push_back(std::move(item));
        while (_items.size() > _maxSize)
            _items.pop_front();
    }

    /// Replaces the content. The cap applies again with the next Enqueue.
    void FromArray(const std::vector<T>& items) { _items.assign(items.begin(), items.end()); }
    std::vector<T> ToArray() const { return {begin(), end()}; }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    size_t _maxSize;
    std::deque<T> _items;
};

} // namespace TansyBrook
