// Small helpers of the adventure world: an error of objects asked too early, component look-ups over root objects,
// and a set of disposables that go together.
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/scene/scene_object.h"

namespace TansyBrook {

/// An object was asked for something before it was initialised.
class NotInitializedException : public std::logic_error {
public:
    NotInitializedException() : std::logic_error("Object not initialized completely!") {}
};

namespace Extensions {

/// The first T on one of the objects themselves (not their children), in their order; none when there is none.
template <class T>
Ref<T> GetComponent(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (!object)
            continue;
        if (const Ref<T> component = object->GetComponent<T>())
            return component;
    }
    return nullptr;
}

/// The same over the root objects of a scene, which here is its one root and the objects beside it.
template <class T>
Ref<T> GetRootComponent(const Ref<SceneObject>& sceneRoot) {
    return sceneRoot ? GetComponent<T>(sceneRoot->Children()) : nullptr;
}

} // namespace Extensions

/// Disposables that are disposed together. Its set comes from a pool shared by all of them and goes back there when
/// it is disposed; afterwards it holds none, and what is added is neither kept nor disposed.
class CompositeDisposable final : public virtual Object {
public:
    CompositeDisposable();

    void Add(const Ref<Object>& disposable);
    /// Disposes every member in the order they were added; a second call does nothing.
    void Dispose() override;
    bool IsDisposed() const { return _set == nullptr; }

private:
    std::unique_ptr<std::vector<Ref<Object>>> _set;
};

namespace DisposablesExtensions {

/// CompositeDisposable::Add, for chaining at the place where the disposable is made.
inline const Ref<Object>& AddTo(const Ref<Object>& disposable, CompositeDisposable& composite) {
    composite.Add(disposable);
    return disposable;
}

} // namespace DisposablesExtensions

} // namespace TansyBrook
