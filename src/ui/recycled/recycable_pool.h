#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace TansyBrook {

/// Inactive copies of a template, kept under one parent. The copy returned last is reused first.
class RecycablePool {
public:
    RecycablePool(Ref<Template> source, Weak<SceneObject> parent, bool allocateWhenEmpty = true)
        : _source(std::move(source)), _parent(std::move(parent)), _allocateWhenEmpty(allocateWhenEmpty) {}

    void Allocate(int count = 1);
    /// An active copy. Throws when there is none and the pool may not grow.
    Ref<SceneObject> Spawn();
    void Unspawn(const Ref<SceneObject>& item);
    /// The copy that Spawn gives next, still inactive.
    Ref<SceneObject> Peek();

private:
    Ref<Template> _source;
    Weak<SceneObject> _parent;
    std::vector<Weak<SceneObject>> _free;
    bool _allocateWhenEmpty;
};

} // namespace TansyBrook
