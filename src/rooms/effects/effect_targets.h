#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

/// Whether the object is one of an item's shadows, by its name in any letter case.
bool IsShadow(const SceneObject& node);
/// The name in lower case.
std::string LowerName(const SceneObject& node);
/// The renderers of the object and the active objects below it, in the order of the hierarchy, particles left out.
std::vector<Ref<Renderer>> ItemRenderers(const SceneObject& node);
/// Whether the renderer has a picture or a mesh to draw.
bool HasSurface(const Renderer& renderer);

} // namespace TansyBrook
