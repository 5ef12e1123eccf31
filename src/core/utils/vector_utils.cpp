/*
 * Small helpers for fractions, integer conversion, angles and vector text. Conversions by
 * truncation use a saturating cast, as a plain cast of a float outside the range of int is
 * undefined.
 */
#include "core/utils/vector_utils.h"

#include "runtime/text/format.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

float NumericUtils::Frac(float value) {
    return value - std::trunc(value);
}

int NumericUtils::TruncToInt(float value) {
    return SaturatingCast<int>(value);
}

bool QuaternionUtils::NearlyEquals(Quaternion rotation, Quaternion other) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so the
    // tolerance is about 1.6 degrees.
    return glm::dot(rotation, other) >= 1 - QuaternionsDotEpsilon;
}

float Vector2Utils::SignedAngle(Vector2 from, Vector2 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    // A vector of length zero has no direction and gives 0 instead of a division by zero.
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f));
}

float Vector2Utils::DirectionToAngle(Vector2 direction) {
    // With x passed first, the angle starts at up: (1, 0) gives 90, and (-1, 0) gives -90, which
    // becomes 270.
    const float degrees = glm::degrees(std::atan2(direction.x, direction.y));
    return degrees < 0 ? degrees + 360 : degrees;
}

Vector2 Vector2Utils::AngleToDirection(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Vector2Int Vector2Utils::TruncToInt(Vector2 vector) {
    return Vector3Utils::TruncToInt(Vector3(vector, 0));
}

Vector2 Vector2Utils::Clamp(Vector2 vector, Vector2 min, Vector2 max) {
    // Limits each component by itself; `min` must not exceed `max` in either.
    return glm::clamp(vector, min, max);
}

std::string Vector2Utils::ToString(Vector2 vector) {
    return Format("({0:F2}, {1:F2})", vector.x, vector.y);
}

glm::ivec3 Vector3Utils::RoundToInt(Vector3 vector) {
    return {Engine::RoundToInt(vector.x), Engine::RoundToInt(vector.y), Engine::RoundToInt(vector.z)};
}

glm::ivec3 Vector3Utils::TruncToInt(Vector3 vector) {
    return {SaturatingCast<int>(vector.x), SaturatingCast<int>(vector.y), SaturatingCast<int>(vector.z)};
}

Vector3 Vector3Utils::Frac(Vector3 vector) {
    return vector - glm::trunc(vector);
}

} // namespace TansyBrook
