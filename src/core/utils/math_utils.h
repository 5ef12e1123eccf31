#pragma once

#include "runtime/values/math.h"

#include <cstdint>

namespace TansyBrook::MathUtils {

/// True when a draw from 0 to 1 reaches `chance`. Mind that this happens with the probability 1 - chance.
bool Chance(float chance);

/// Wraps on overflow. A value of 1 or less is returned as it is, whatever the power.
int64_t PositivePow(int64_t value, int64_t power);

// Angles are in degrees.

/// The angle from `axisDir` to `dir`, counted the long way round when `dir` points to positive x.
float GetZAngle_0_360(Vector3 dir, Vector3 axisDir);
/// The turn from one direction, or angle, to another direction.
float GetZAngle_0_360(Vector3 from, Vector3 to, Vector3 axisDir);
float GetZAngle_0_360(float from, Vector3 to, Vector3 axisDir);
/// A negative multiple of 360 gives 360, not 0.
float CorrectAngleTo_0_360(float angle);
/// Above -180, and up to 180.
float CorrectAngleTo_m180_p180(float angle);
/// How many whole turns the angle holds.
float AngleRotationsCount(float angle);

/// The straight line through (x0, f0) and (x1, f1) at x; the mean of f0 and f1 when x0 and x1 all but coincide.
float Lerp(float f0, float f1, float x0, float x1, float x);
/// The same, but level beyond both points.
float LerpClamp(float f0, float f1, float x0, float x1, float x);

} // namespace TansyBrook::MathUtils
