// The turns and steps that the birds and butterflies move by.
#pragma once

#include "runtime/values/math.h"

namespace TansyBrook {

/// Zero for a vector too short to have a direction.
Vector3 NormalizedOrZero(Vector3 vector);
/// The vector without its part along the normal; a zero normal leaves it as it is.
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
/// Forward along the direction, up as near the world's up as it can be; none for a zero direction.
Quaternion LookRotation(Vector3 forward);
/// Turns by at most that many degrees.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
/// Steps by at most that distance, arriving exactly.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);
/// The turn that takes one direction to another.
Quaternion FromToRotation(Vector3 from, Vector3 to);

} // namespace TansyBrook
