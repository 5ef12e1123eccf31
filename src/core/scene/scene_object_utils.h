#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/ui/events/dispatch.h"

namespace Engine {
class Template;
}

namespace TansyBrook {

namespace SceneObjectUtils {

// Each gives a copy under the original's name, unturned at its parent's origin. Components are made in `container`,
// by default the parent's.
Ref<SceneObject> Instantiate(const Ref<Template>& original, const Ref<SceneObject>& parent = nullptr,
                             const Ref<Container>& container = nullptr);
Ref<SceneObject> Instantiate(std::string_view path, const Ref<SceneObject>& parent = nullptr,
                             const Ref<Container>& container = nullptr);
Ref<SceneObject> Instantiate(SceneObject& original, const Ref<SceneObject>& parent = nullptr);
Ref<SceneObject> Instantiate(const Component& original, const Ref<SceneObject>& parent = nullptr);

/// The same, giving the copy's component T.
template <class T, class... Args>
Ref<T> Instantiate(Args&&... args) {
    return Instantiate(std::forward<Args>(args)...)->template GetComponent<T>();
}

void SetLayerRecursively(SceneObject& node, int layer);

} // namespace SceneObjectUtils

namespace TransformUtils {

/// Puts the node at its parent's origin, unturned.
void ResetPlacement(SceneObject& node);
/// Destroys at once, last first, the children that meet the condition, or all.
void DestroyChildren(SceneObject& node, const std::function<bool(SceneObject&)>& condition = {});
void SetWorldScale(SceneObject& node, Vector3 worldScale);

/// Hands a UI event on to the nearest ancestor that handles its kind, such as the scroll view around a draggable
/// element: `PassThrough(*Node(), event, &IDragHandler::OnDrag)`.
template <class Handler, class Parameter, class EventData>
void PassThrough(const SceneObject& node, const EventData& eventData, void (Handler::*action)(Parameter)) {
    Dispatch::Bubble(node.Parent(), action, eventData);
}

} // namespace TransformUtils

namespace RectTransformUtils {

/// From the lower left corner to the upper right one.
Rect GetWorldRect(const SceneObject& node);

} // namespace RectTransformUtils
} // namespace TansyBrook
