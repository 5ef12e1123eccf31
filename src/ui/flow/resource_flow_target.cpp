/*
 * Resolves one end of a flight, held as a node, a tween target id, a world or screen position, or
 * a named screen spot, into a pose for the icon. Nodes and ids are looked up at each call, so the
 * answer can change as objects come and go. The names given here end up in the messages of the two
 * exceptions.
 */
#include "ui/flow/resource_flow_target.h"

#include "core/scene/scene_object_utils.h"
#include "runtime/types/describe.h"
#include "ui/flow/tween_target.h"
#include "ui/hud/hud.h"

#include <fmt/ranges.h>

namespace TansyBrook {

namespace {

// Shares of the screen from 0 to 1, with the origin at the bottom left; Center takes the default
// branch.
Vector2 NormalizedScreenPosition(ScreenPosition place) {
    switch (place) {
    case ScreenPosition::TopRight: return {1, 1};
    case ScreenPosition::BottomRight: return {1, 0};
    case ScreenPosition::TopLeft: return {0, 1};
    case ScreenPosition::BottomLeft: return {0, 0};
    default: return {0.5f, 0.5f};
    }
}

std::string NotFoundMessage(std::string_view role, const std::vector<ResourceFlowTarget>& tried) {
    std::vector<std::string> names;
    names.reserve(tried.size());
    for (const ResourceFlowTarget& place : tried)
        names.push_back(place.GetName());
    // Also true for an empty list, so having no places at all gives this message too.
    if (std::ranges::all_of(names, &std::string::empty))
        return fmt::format("{} not found. Not possible to determine the name.", role);
    // One place gives "Source 'a' not found.", two give "Sources a, b not found."
    return names.size() == 1 ? fmt::format("{} '{}' not found.", role, names.front())
                             : fmt::format("{}s {} not found.", role, fmt::join(names, ", "));
}

} // namespace

DESCRIBE_ENUM(ScreenPosition, Center, TopRight, BottomRight, TopLeft, BottomLeft);

void FlightPose::ApplyTo(SceneObject& node) const {
    node.SetPosition(Position);
    node.SetRotation(Rotation);
    TransformUtils::SetWorldScale(node, Scale);
}

ResourceFlowTarget::ResourceFlowTarget(std::optional<Vector3> worldPosition) {
    if (worldPosition)
        _place = *worldPosition;
}

// Tells only the kind of place; the node itself may be gone or not yet registered.
bool ResourceFlowTarget::NamesNode() const {
    return std::holds_alternative<Weak<SceneObject>>(_place) || std::holds_alternative<std::string>(_place);
}

Ref<SceneObject> ResourceFlowTarget::TryGetTransform() const {
    const auto* node = std::get_if<Weak<SceneObject>>(&_place);
    // A node that has gone gives null here, and a position gives null through the id lookup.
    return node ? Ref(*node) : TryGetTweenTarget();
}

Ref<SceneObject> ResourceFlowTarget::TryGetTweenTarget() const {
    const auto* id = std::get_if<std::string>(&_place);
    return id ? TweenTarget::Get(*id) : nullptr;
}

FlightPose ResourceFlowTarget::GetPose() const {
    // Covers both a node and an id. The position branches below set only the position and leave
    // the rest of the pose at its defaults.
    if (const Ref<SceneObject> node = TryGetTransform())
        return FlightPose::Of(*node);
    if (const auto* world = std::get_if<Vector3>(&_place))
        return {HUD::WorldToUIWorldPosition(*world)};
    if (const auto* screen = std::get_if<Vector2>(&_place))
        return {HUD::ScreenToWorldPosition(*screen)};
    // Goes from the named spot to its share of the screen, then to a screen position, which the
    // HUD's transform turns into a world position.
    if (const auto* place = std::get_if<ScreenPosition>(&_place))
        return {HUD::GetTransform()->TransformPoint(
            {HUD::NormalizedToScreenPosition(NormalizedScreenPosition(*place)), 0})};
    // Reached when the node or tween target cannot be found.
    throw ResourceFlowTargetNotFoundException({*this});
}

std::string ResourceFlowTarget::GetName() const {
    // Returns the id without a lookup, so a target that is missing can still be named in the
    // error.
    if (const auto* id = std::get_if<std::string>(&_place))
        return *id;
    if (const auto* world = std::get_if<Vector3>(&_place))
        return fmt::format("Pos: ({}, {}, {})", world->x, world->y, world->z);
    if (const auto* screen = std::get_if<Vector2>(&_place))
        return fmt::format("SP: ({}, {})", screen->x, screen->y);
    if (const auto* place = std::get_if<ScreenPosition>(&_place))
        return fmt::format("SP: {}", EnumName(*place));
    const Ref<SceneObject> node = TryGetTransform();
    return node ? "GO: " + node->Name() : "";
}

ResourceFlowSourceNotFoundException::ResourceFlowSourceNotFoundException(const std::vector<ResourceFlowTarget>& tried)
    : std::runtime_error(NotFoundMessage("Source", tried)) {}

ResourceFlowTargetNotFoundException::ResourceFlowTargetNotFoundException(const std::vector<ResourceFlowTarget>& tried)
    : std::runtime_error(NotFoundMessage("Target", tried)) {}

} // namespace TansyBrook
