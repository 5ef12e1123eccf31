/*
 * Measures navigation paths and turns agents about the vertical, dropping height from a heading
 * before it turns anything. WarpAndSteer chains the rest: it moves the agent, gets a heading from
 * CalculateSteeringDirection and passes it to Steer.
 */
#include "adventures/character/nav_agent_utils.h"

#include <cmath>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

// Inverting 8 gives -9 in two's complement: every bit set except bit 3.
static_assert(NavAgentUtils::WalkableAreas == -9);

namespace {

constexpr float NormaliseEpsilon = 0.00001f;

} // namespace

float NavMeshPathUtils::CalculateLength(const std::optional<NavMeshPath>& path) {
    return path ? CalculateLength(path->Corners) : 0;
}

float NavMeshPathUtils::CalculateLength(std::span<const Vector3> corners) {
    float length = 0;
    // Starting at 1 makes an empty or one-corner path 0 without computing size() - 1, which would
    // wrap. Corners (0,0,0), (3,0,4), (3,0,10) give 5 + 6 = 11.
    for (size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

Vector3 NavAgentUtils::CalculateSteeringDirection(const NavMeshAgent& agent, Vector3 targetPosition) {
    Vector3 offset = targetPosition - agent.Node()->Position();
    offset.y = 0;
    const float squared = glm::dot(offset, offset);
    // The limit is squared, so it means 0.1 units: an offset of (0.03, 5, 0.04) flattens to 0.0025
    // and keeps the current facing.
    if (squared <= DirectionSqrMagEpsilon)
        return Forward(agent);
    const float length = std::sqrt(squared);
    return length > NormaliseEpsilon ? offset / length : Vector3(0);
}

void NavAgentUtils::WarpAndSteer(NavMeshAgent& agent, Vector3 warpPosition, Vector3 targetPosition) {
    // The heading is measured from the object's position, so the warp has to come first.
    agent.Warp(warpPosition);
    Steer(agent, CalculateSteeringDirection(agent, targetPosition));
}

void NavAgentUtils::Steer(NavMeshAgent& agent, Vector3 direction) {
    direction.y = 0;
    if (glm::dot(direction, direction) <= NormaliseEpsilon * NormaliseEpsilon)
        return;
    // With x before z the angle is counted from +z, the forward axis: (1, 0, 0) gives 90 degrees.
    // The direction need not be unit length.
    agent.Node()->SetRotation(glm::angleAxis(std::atan2(direction.x, direction.z), Vector3(0, 1, 0)));
}

Vector3 NavAgentUtils::Forward(const NavMeshAgent& agent) {
    return agent.Node()->Rotation() * Vector3(0, 0, 1);
}

float NavAgentUtils::NormalizedAngularSpeed(const NavMeshAgent& agent) {
    return agent.AngularSpeed * NormalizedDeg;
}

} // namespace TansyBrook
