#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/scene/template.h"

namespace TansyBrook {

class IPoolItem : public virtual Object {
public:
    /// Resets the item and hides it.
    virtual void Release() = 0;
};

/// Instances of a template, kept under a root and used again and again. T is a component that implements IPoolItem. The
/// scene owns the items; one that gets destroyed drops out of the pool.
template <class T>
class TemplateInstancesPool final : public virtual Object {
public:
    /// Components are made in `container`, by default the root's.
    TemplateInstancesPool(const Ref<Template>& source, const Ref<SceneObject>& root, Weak<Container> container = {})
        : _root(Required(root, "root")), _make([this, source = Required(source, "template"), container] {
              return source->Instantiate(_root, container);
          }) {}
    /// Copies the node of an item that is in the scene.
    TemplateInstancesPool(const Ref<T>& original, const Ref<SceneObject>& root)
        : _root(Required(root, "root")),
          _make([this, original = Weak(Required(original, "template"))] { return original->Node()->Clone(_root); }) {}

    /// In the order they were handed out.
    const std::vector<Weak<T>>& UsedItems() const { return _usedItems; }
    /// The last is handed out next.
    const std::vector<Weak<T>>& UnusedItems() const { return _unusedItems; }

    /// Makes items until at least `count` are free.
    void EnsureAllocated(int count) {
        std::erase(_unusedItems, nullptr);
        while (std::ssize(_unusedItems) < count)
            Release(_make()->template GetComponent<T>());
    }

    /// The item is still hidden.
    Ref<T> GetInstance() {
        EnsureAllocated(1);
        std::erase(_usedItems, nullptr);
        _usedItems.push_back(_unusedItems.back());
        _unusedItems.pop_back();
        return _usedItems.back();
    }

    /// Does nothing for an item that is free already.
    void Release(Ref<T> item) {
        if (IsFree(Required(item, "item")))
            return;
        item->Release();
        // Hiding the item may have made it release itself.
        if (IsFree(item))
            return;
        if (item->Node()->Parent() != _root)
            item->Node()->SetParent(_root);
        _unusedItems.push_back(item);
        std::erase(_usedItems, item);
    }

    void ReleaseAll() {
        for (const Weak<T>& item : std::vector(_usedItems)) {
            if (item)
                Release(item);
        }
    }

    /// Destroys the root with every item.
    void Dispose() override {
        ReleaseAll();
        _usedItems.clear();
        _unusedItems.clear();
        if (_root)
            _root->Destroy();
    }

private:
    template <class U>
    static Ref<U> Required(const Ref<U>& argument, const std::string& name) {
        if (!argument)
            throw std::invalid_argument("The pool was given no " + name);
        return argument;
    }
    bool IsFree(const Ref<T>& item) const {
        return std::find(_unusedItems.begin(), _unusedItems.end(), item) != _unusedItems.end();
    }

    Weak<SceneObject> _root;
    std::function<Ref<SceneObject>()> _make;
    std::vector<Weak<T>> _usedItems;
    std::vector<Weak<T>> _unusedItems;
};

} // namespace TansyBrook
