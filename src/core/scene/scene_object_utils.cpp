/*
 * Copies templates and scene nodes and adjusts nodes in place. The overloads of Instantiate narrow
 * down to two sources, a template or a live node, and both send the fresh copy through Placed,
 * which clears its position and rotation but leaves its scale alone.
 */
#include "core/scene/scene_object_utils.h"

#include <fmt/format.h>

#include "engine/scene/template.h"

namespace TansyBrook {
namespace {

Ref<SceneObject> Placed(Ref<SceneObject> copy) {
    TransformUtils::ResetPlacement(*copy);
    return copy;
}

} // namespace

Ref<SceneObject> SceneObjectUtils::Instantiate(const Ref<Template>& original, const Ref<SceneObject>& parent,
                                               const Ref<Container>& container) {
    return Placed(original->Instantiate(parent, container));
}

Ref<SceneObject> SceneObjectUtils::Instantiate(std::string_view path, const Ref<SceneObject>& parent,
                                               const Ref<Container>& container) {
    // Checked before loading, so that a wrong path fails with its name in the message.
    if (!Template::Exists(path))
        throw std::invalid_argument(fmt::format("Resource {} not found", path));
    return Instantiate(Template::Load(path), parent, container);
}

Ref<SceneObject> SceneObjectUtils::Instantiate(SceneObject& original, const Ref<SceneObject>& parent) {
    return Placed(original.Clone(parent));
}

Ref<SceneObject> SceneObjectUtils::Instantiate(const Component& original, const Ref<SceneObject>& parent) {
    return Instantiate(*original.Node(), parent);
}

void SceneObjectUtils::SetLayerRecursively(SceneObject& node, int layer) {
    node.SetLayer(layer);
    for (const Ref<SceneObject>& child : node.Children())
        SetLayerRecursively(*child, layer);
}

void TransformUtils::ResetPlacement(SceneObject& node) {
    node.SetLocalPosition(Vector3(0));
    node.SetLocalEulerAngles(Vector3(0));
}

void TransformUtils::DestroyChildren(SceneObject& node, const std::function<bool(SceneObject&)>& condition) {
    // The walk goes over its own list of references, apart from the node's, while children are
    // being destroyed. An entry that has become empty by its turn is passed over.
    const std::vector<Ref<SceneObject>> lastFirst(node.Children().rbegin(), node.Children().rend());
    for (const Ref<SceneObject>& child : lastFirst) {
        if (child && (!condition || condition(*child)))
            child->DestroyNow();
    }
}

void TransformUtils::SetWorldScale(SceneObject& node, Vector3 worldScale) {
    // The local scale must be 1 before the conversion, or the old scale would enter the result.
    // Under an unturned parent of scale 2, a world scale of 4 then comes back as a local scale of
    // 2.
    node.SetLocalScale(Vector3(1));
    node.SetLocalScale(node.InverseTransformPoint(node.Position() + worldScale));
}

Rect RectTransformUtils::GetWorldRect(const SceneObject& node) {
    const std::array<Vector3, 4> corners = node.WorldCorners();
    // Corners 0 and 2 lie on a diagonal, which is enough to span the rectangle.
    return Rect::Between(corners[0], corners[2]);
}

} // namespace TansyBrook
