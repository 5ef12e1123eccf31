#pragma once

#include <utility>
#include <vector>

#include "runtime/objects/event.h"

namespace TansyBrook {

/// A list of plain values that announces its changes. A list of view-models is a Collection.
template <class T>
class ReactiveList {
public:
    const std::vector<T>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Add(T item) {
        _items.push_back(std::move(item));
        OnChange.Raise();
    }
    void SetItems(std::vector<T> items) {
        _items = std::move(items);
        OnChange.Raise();
    }
    void Clear() { SetItems({}); }

    /// Raised after the change.
    Engine::Event<> OnChange;

private:
    std::vector<T> _items;
};

} // namespace TansyBrook
