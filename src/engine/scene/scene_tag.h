#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Marks its object with a word, by which other templates can tell it.
class SceneTag final : public Component {
public:
    static bool IsOn(const SceneObject& node, std::string_view tag);
    /// The first active object with the tag, or none.
    static Ref<SceneObject> Find(std::string_view tag);
    /// Every active object with the tag, in the order of the scene.
    static std::vector<Ref<SceneObject>> FindAll(std::string_view tag);

    std::string Tag;
};

} // namespace Engine
