// Small sums over navigation paths and the turning of a navigation agent's object, shared by the character and those
// who ask it for paths.
#pragma once

#include <optional>
#include <span>

#include "engine/navigation/navigation.h"

namespace Engine {
class NavMeshAgent;
}

namespace TansyBrook {

namespace NavMeshPathUtils {

/// The sum of the straight distances between consecutive corners; 0 for none.
float CalculateLength(const std::optional<NavMeshPath>& path);
float CalculateLength(std::span<const Vector3> corners);

} // namespace NavMeshPathUtils

namespace NavAgentUtils {

/// At or below this squared horizontal distance the target counts as reached, and the facing stays.
inline constexpr float DirectionSqrMagEpsilon = 0.01f;
/// Turns degrees a second into turns a second.
inline constexpr float NormalizedDeg = 1.f / 360.f;
/// Every area but 3, the ground of a locked area: the mask of paths that keep to open ground.
inline constexpr int WalkableAreas = ~(1 << 3);

/// The horizontal unit direction from the agent to the target; the agent's own forward when the target is within
/// reach, and zero when the offset is too short to normalise.
Vector3 CalculateSteeringDirection(const Engine::NavMeshAgent& agent, Vector3 targetPosition);
/// Places the agent at the point and turns it towards the target.
void WarpAndSteer(Engine::NavMeshAgent& agent, Vector3 warpPosition, Vector3 targetPosition);
/// Turns the agent's object about the vertical to face along the direction; a vertical or zero one changes nothing.
void Steer(Engine::NavMeshAgent& agent, Vector3 direction);
/// The object's forward direction.
Vector3 Forward(const Engine::NavMeshAgent& agent);
/// The agent's angular speed in turns a second.
float NormalizedAngularSpeed(const Engine::NavMeshAgent& agent);

} // namespace NavAgentUtils

} // namespace TansyBrook
