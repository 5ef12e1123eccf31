#pragma once

#include <string>

#include "runtime/values/math.h"

namespace TansyBrook {

namespace NumericUtils {

/// Keeps the sign: -1.25 gives -0.25.
float Frac(float value);
int TruncToInt(float value);

} // namespace NumericUtils

namespace QuaternionUtils {

constexpr float QuaternionsDotEpsilon = 0.0001f;

/// A quaternion and its negation count as different.
bool NearlyEquals(Quaternion rotation, Quaternion other);

} // namespace QuaternionUtils

namespace Vector2Utils {

/// In radians and, for all its name, from 0 to pi.
float SignedAngle(Vector2 from, Vector2 to);
/// Degrees clockwise from up, from 0 to 360.
float DirectionToAngle(Vector2 direction);
/// Counts counterclockwise from the right, so it does not undo DirectionToAngle.
Vector2 AngleToDirection(float degrees);
Vector2Int TruncToInt(Vector2 vector);
Vector2 Clamp(Vector2 vector, Vector2 min, Vector2 max);
/// "(1.00, 2.50)".
std::string ToString(Vector2 vector);

} // namespace Vector2Utils

namespace Vector3Utils {

/// Halves go to the even neighbour.
glm::ivec3 RoundToInt(Vector3 vector);
glm::ivec3 TruncToInt(Vector3 vector);
Vector3 Frac(Vector3 vector);

inline Vector3 ChangeX(Vector3 vector, float x) {
    return {x, vector.y, vector.z};
}
inline Vector3 ChangeY(Vector3 vector, float y) {
    return {vector.x, y, vector.z};
}
inline Vector3 ChangeZ(Vector3 vector, float z) {
    return {vector.x, vector.y, z};
}

} // namespace Vector3Utils
} // namespace TansyBrook
