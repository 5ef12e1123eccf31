/*
 * Answers which scene objects carry a given tag by comparing the words of the marks attached to
 * them. A node may carry several marks, and the two searches go through those that the current
 * scene returns.
 */
#include "engine/scene/scene_tag.h"

#include "engine/scene/scene.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(SceneTag, Component) {
    FIELD(Tag);
}

bool SceneTag::IsOn(const SceneObject& node, std::string_view tag) {
    return std::ranges::any_of(node.GetComponents<SceneTag>(), [tag](const auto& mark) { return mark->Tag == tag; });
}

Ref<SceneObject> SceneTag::Find(std::string_view tag) {
    for (const Ref<SceneTag>& mark : Scene::Current().FindAll<SceneTag>()) {
        if (mark->Tag == tag)
            return mark->Node();
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> SceneTag::FindAll(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneTag>& mark : Scene::Current().FindAll<SceneTag>()) {
        const Ref<SceneObject> node = mark->Node();
        // A node marked twice with the same tag is listed once, at its first place.
        if (mark->Tag == tag && std::ranges::find(found, node) == found.end())
            found.push_back(node);
    }
    return found;
}

} // namespace Engine
