/*
 * Helpers for chance, integer powers, angles and straight-line interpolation. The angle functions
 * build on one another: an unsigned angle is mirrored by the sign of x, differences are wrapped
 * into one turn, and the signed range is derived from that.
 */
#include "core/utils/math_utils.h"

#include "runtime/values/random.h"

#include <algorithm>
#include <cmath>

namespace TansyBrook::MathUtils {

namespace {

constexpr float FullTurn = 360;
constexpr float HalfTurn = 180;

// Equal points count as coinciding, which keeps Lerp and LerpClamp from dividing by zero.
bool Coincide(float x0, float x1) {
    return x1 >= x0 && x1 - x0 < 0.0001f;
}

float UnsignedAngle(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // Rounding can push the cosine just past 1, where acos gives NaN; hence the clamp.
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

} // namespace

bool Chance(float chance) {
    return Random::Shared().Value() >= chance;
}

int64_t PositivePow(int64_t value, int64_t power) {
    if (value <= 1)
        return value;
    // Unsigned, because overflow of a signed product is undefined while this one wraps.
    uint64_t result = 1;
    // Squares once per binary digit of the power: for 3 to the 5th, the digits 1 and 4 are set, so
    // 3 * 81 = 243.
    for (auto square = static_cast<uint64_t>(value); power > 0; power /= 2, square *= square)
        if (power % 2 != 0)
            result *= square;
    return static_cast<int64_t>(result);
}

float GetZAngle_0_360(Vector3 dir, Vector3 axisDir) {
    const float angle = UnsignedAngle(dir, axisDir);
    return dir.x > 0 ? FullTurn - angle : angle;
}

float GetZAngle_0_360(Vector3 from, Vector3 to, Vector3 axisDir) {
    return GetZAngle_0_360(GetZAngle_0_360(from, axisDir), to, axisDir);
}

float GetZAngle_0_360(float from, Vector3 to, Vector3 axisDir) {
    return CorrectAngleTo_0_360(GetZAngle_0_360(to, axisDir) - from);
}

float CorrectAngleTo_0_360(float angle) {
    const float turns = AngleRotationsCount(angle);
    // -90 holds no whole turn and gives 270; 725 holds two and gives 5.
    return angle < 0 ? angle + (turns + 1) * FullTurn : angle - turns * FullTurn;
}

float CorrectAngleTo_m180_p180(float angle) {
    const float positive = CorrectAngleTo_0_360(angle);
    return positive > HalfTurn ? positive - FullTurn : positive;
}

float AngleRotationsCount(float angle) {
    return std::floor(std::abs(angle) / FullTurn);
}

float Lerp(float f0, float f1, float x0, float x1, float x) {
    if (Coincide(x0, x1))
        return (f0 + f1) / 2;
    return x1 < x0 ? LerpUnclamped(f1, f0, (x - x1) / (x0 - x1)) : LerpUnclamped(f0, f1, (x - x0) / (x1 - x0));
}

float LerpClamp(float f0, float f1, float x0, float x1, float x) {
    if (!Coincide(x0, x1)) {
        // Reversed points work too: with x0 = 10 and x1 = 0, x = 12 gives -0.2 and so f0.
        const float progress = (x - x0) / (x1 - x0);
        if (progress <= 0 || progress >= 1)
            return progress <= 0 ? f0 : f1;
    }
    return Lerp(f0, f1, x0, x1, x);
}

} // namespace TansyBrook::MathUtils
