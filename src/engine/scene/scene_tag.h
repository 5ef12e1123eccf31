#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Marks its object with a word, by which other templates can tell it.
class SceneTag final : public Component {
public:
    static bool IsOn(const SceneObject& node, std::string_view tag);
    /// The first active object with the tag, or none.
    static Ref<SceneObject> Find(std::string_view tag);

    std::string Tag;
};

} // namespace Engine
