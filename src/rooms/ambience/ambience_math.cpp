/*
 * Vector and rotation helpers that give a defined result where the plain formula would divide by
 * zero or lose its axis.
 */
#include "rooms/ambience/ambience_math.h"

#include <cmath>

namespace TansyBrook {

namespace {

constexpr float Tiny = 1e-5f;
const Quaternion Identity(1, 0, 0, 0);

} // namespace

Vector3 NormalizedOrZero(Vector3 vector) {
    const float length = glm::length(vector);
    return length <= Tiny ? Vector3(0) : vector / length;
}

// Dividing by the squared length means the normal needn't be a unit vector.
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    const float squared = glm::dot(normal, normal);
    return squared <= Tiny * Tiny ? vector : vector - normal * (glm::dot(vector, normal) / squared);
}

Quaternion LookRotation(Vector3 forward) {
    forward = NormalizedOrZero(forward);
    if (forward == Vector3(0))
        return Identity;
    Vector3 right = glm::cross(Vector3(0, 1, 0), forward);
    // Straight up or down, the cross product with the world's up vanishes, so a horizontal axis
    // stands in for up.
    if (glm::length(right) <= Tiny)
        right = glm::cross(forward.y > 0 ? Vector3(0, 0, -1) : Vector3(0, 0, 1), forward);
    right = glm::normalize(right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    // The absolute value treats a quaternion and its negative as the same turn, and the cap keeps
    // rounding from pushing acos out of range.
    const float cosine = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float degrees = glm::degrees(2 * std::acos(cosine));
    if (degrees <= 0.0001f)
        return to;
    // With 90 degrees to go and at most 30 allowed, it goes a third of the way.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / degrees));
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    const Vector3 step = to - from;
    const float distance = glm::length(step);
    return distance <= maxDistance || distance == 0 ? to : from + step / distance * maxDistance;
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = NormalizedOrZero(from);
    to = NormalizedOrZero(to);
    if (from == Vector3(0) || to == Vector3(0))
        return Identity;
    const float cosine = glm::dot(from, to);
    // Opposite directions would leave a quaternion near zero below, so it makes a half turn about
    // a perpendicular axis.
    if (cosine < -1 + Tiny) {
        Vector3 axis = glm::cross(Vector3(1, 0, 0), from);
        if (glm::length(axis) <= Tiny)
            axis = glm::cross(Vector3(0, 1, 0), from);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const Vector3 axis = glm::cross(from, to);
    return glm::normalize(Quaternion(1 + cosine, axis.x, axis.y, axis.z));
}

} // namespace TansyBrook
