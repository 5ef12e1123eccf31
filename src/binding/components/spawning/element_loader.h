#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// How a binding makes an element from a template's key.
struct ElementLoading {
    /// Otherwise the element is there before the call returns.
    bool InBackground = false;
    /// The element keeps its template loaded only as long as it lives, and a failure is thrown instead of logged.
    bool Addressable = false;
};

/// A new element under `parent`; none when the load has failed. Ends as cancelled, leaving no element, when the
/// request has been withdrawn or the parent destroyed meanwhile.
Task<Ref<SceneObject>> LoadElement(std::string key, Ref<SceneObject> parent, Ref<Container> container,
                                   ElementLoading loading, CancellationToken withdrawn);

/// Puts the element at its parent's origin, unturned and at scale one.
void ResetElement(SceneObject& element, bool resetSizeDelta = false);

} // namespace TansyBrook
