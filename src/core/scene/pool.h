#pragma once

#include <stdexcept>
#include <vector>

#include "core/scene/scene_object_utils.h"

namespace TansyBrook {

/// Copies of the scene object that carries a component, kept inactive under a parent until they are wanted. The scene
/// owns them; one that gets destroyed drops out of the pool.
template <class T>
class Pool {
public:
    Pool(Weak<T> original, Weak<SceneObject> parent, bool allocateWhenEmpty = true)
        : _original(std::move(original)), _parent(std::move(parent)), _allocateWhenEmpty(allocateWhenEmpty) {}

    void Allocate(int count = 1) {
        for (; count > 0; --count)
            Store(_original->Node()->Clone(_parent)->template GetComponent<T>());
    }

    /// Activates and hands out the copy that was returned or made last.
    Ref<T> Spawn() {
        std::erase(_free, nullptr);
        if (_free.empty() && !_allocateWhenEmpty)
            throw std::logic_error("Pool has not enough objects");
        if (_free.empty())
            Allocate();
        const Ref<T> copy = _busy.emplace_back(_free.back());
        _free.pop_back();
        copy->Node()->SetActive(true);
        return copy;
    }

    /// Ignores a copy that is not handed out.
    void Unspawn(const Ref<T>& copy) {
        if (std::erase(_busy, copy) > 0 && copy)
            Store(copy);
    }

    void UnspawnAll() {
        while (!_busy.empty()) {
            const Ref<T> copy = _busy.front();
            _busy.erase(_busy.begin());
            if (copy)
                Store(copy);
        }
    }

private:
    void Store(const Ref<T>& copy) {
        SceneObject& node = *copy->Node();
        node.SetParent(_parent);
        TransformUtils::ResetPlacement(node);
        node.SetLocalScale(Vector3(1));
        node.SetActive(false);
        _free.push_back(copy);
    }

    Weak<T> _original;
    Weak<SceneObject> _parent;
    bool _allocateWhenEmpty;
    std::vector<Weak<T>> _free;
    std::vector<Weak<T>> _busy;
};

} // namespace TansyBrook
