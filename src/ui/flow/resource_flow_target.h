#pragma once

#include "engine/scene/scene_object.h"

#include <variant>

namespace TansyBrook {

enum class ScreenPosition { Center, TopRight, BottomRight, TopLeft, BottomLeft };

/// Where something is in the UI's space, and how it is turned and scaled.
struct FlightPose {
    static FlightPose Of(const SceneObject& node) { return {node.Position(), node.Rotation(), node.WorldScale()}; }
    void ApplyTo(SceneObject& node) const;

    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};
    Vector3 Scale{1};
};

/// A place that an icon flies from or to. Each way of naming one converts to it.
// Its implicit moves are noexcept only when every alternative's are, and then only the library's unreachable valueless
// branch throws.
// NOLINTNEXTLINE(bugprone-exception-escape)
class ResourceFlowTarget {
public:
    ResourceFlowTarget(std::convertible_to<std::string_view> auto tweenTargetId)
        : _place(std::string(std::string_view(tweenTargetId))) {}
    ResourceFlowTarget(const Ref<SceneObject>& node) : _place(Weak(node)) {}
    ResourceFlowTarget(const Weak<SceneObject>& node) : _place(node) {}
    /// A point of the world, as the world camera sees it.
    ResourceFlowTarget(Vector3 worldPosition) : _place(worldPosition) {}
    ResourceFlowTarget(std::optional<Vector3> worldPosition);
    /// In pixels.
    ResourceFlowTarget(Vector2 screenPoint) : _place(screenPoint) {}
    ResourceFlowTarget(ScreenPosition place) : _place(place) {}

    /// Whether it names a node, itself or by an id, as opposed to a point.
    bool NamesNode() const;
    bool IsValid() const { return !NamesNode() || TryGetTransform(); }
    /// The node to follow; none for a point.
    Ref<SceneObject> TryGetTransform() const;
    /// The node, only if it was named by an id.
    Ref<SceneObject> TryGetTweenTarget() const;
    /// Throws for a place that is not valid.
    FlightPose GetPose() const;
    /// For messages; empty for a node that is gone.
    std::string GetName() const;

private:
    std::variant<Weak<SceneObject>, std::string, Vector3, Vector2, ScreenPosition> _place;
};

class ResourceFlowSourceNotFoundException : public std::runtime_error {
public:
    explicit ResourceFlowSourceNotFoundException(const std::vector<ResourceFlowTarget>& tried);
};

class ResourceFlowTargetNotFoundException : public std::runtime_error {
public:
    explicit ResourceFlowTargetNotFoundException(const std::vector<ResourceFlowTarget>& tried);
};

} // namespace TansyBrook
