#pragma once

#include <string_view>

namespace Engine {

class Json;
class SceneObject;

/// Applies the lower-case keys of a template's node (anchor, size, margin and so on); throws on an unknown one.
void ApplyNodePlacement(const Json& json, SceneObject& node);
/// A key that begins with a capital letter names a component.
bool IsComponentKey(std::string_view key);

} // namespace Engine
