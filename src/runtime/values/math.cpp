/*
 * Reads vectors, rotations, colours and rectangles from JSON, and converts between Euler angles
 * and quaternions. Each DESCRIBE block lists a type's fields and gives a converter for a compact
 * JSON form; the converters all rest on ReadVector, directly or through ReadColor. A wrong count
 * of numbers or an unreadable colour ends in a JsonError.
 */
#include "runtime/values/math.h"

#include <charconv>

#include <fmt/format.h>

#include "runtime/data/json.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

/// Reads [x, y, ...], or one number that stands for every component.
template <int Size>
glm::vec<Size, float> ReadVector(const Json& json) {
    // This holds for every type read through here: a lone 2 for a Rect sets x, y, width and height
    // to 2.
    if (json.IsNumber())
        return glm::vec<Size, float>(json.AsFloat());
    const Json::Items& items = json.AsArray();
    if (items.size() != Size)
        throw JsonError(fmt::format("expected {} numbers, found {}", Size, items.size()));
    glm::vec<Size, float> vector;
    for (int axis = 0; axis < Size; ++axis)
        vector[axis] = items[axis].AsFloat();
    return vector;
}

Color ReadColor(const Json& json) {
    // Without text, alpha must be given as the fourth number; a lone 0.5 sets alpha to 0.5 as
    // well.
    if (!json.IsText()) {
        const Vector4 channels = ReadVector<4>(json);
        return {channels.r, channels.g, channels.b, channels.a};
    }
    if (const std::optional<Color> color = ParseColor(json.AsText()))
        return *color;
    throw JsonError(json.Dump() + " is not a colour");
}

} // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t packed = 0;
    // Parsing stops at the first character that is not a hexadecimal digit, so the end is compared
    // to refuse "#12345G". Eight digits at most always fit in 32 bits.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), packed, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // Six digits move up to make room for an opaque alpha: "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 7)
        packed = packed << 8 | 0xFF;
    const auto byte = [&](int shift) { return static_cast<uint8_t>(packed >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)}.ToColor();
}

DESCRIBE(Vector2) {
    FIELD(x);
    FIELD(y);
    CONVERTER(ReadVector<2>);
}

DESCRIBE(Vector3) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
    CONVERTER(ReadVector<3>);
}

DESCRIBE(Vector4) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
    FIELD(w);
    CONVERTER(ReadVector<4>);
}

DESCRIBE(Vector2Int) {
    FIELD(x);
    FIELD(y);
    // The numbers pass through float and then lose their fraction towards zero: 1.9 gives 1 and
    // -1.9 gives -1. Whole numbers beyond 2^24 may be rounded.
    CONVERTER([](const Json& json) { return Vector2Int(ReadVector<2>(json)); });
}

DESCRIBE(Vector3Int) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
    CONVERTER([](const Json& json) { return Vector3Int(ReadVector<3>(json)); });
}

DESCRIBE(Quaternion) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
    FIELD(w);
    // The compact form is three angles in degrees, not the four fields above; an array of four
    // numbers throws.
    CONVERTER([](const Json& json) { return RotationFromEuler(ReadVector<3>(json)); });
}

DESCRIBE(Color) {
    FIELD(r);
    FIELD(g);
    FIELD(b);
    FIELD(a);
    CONVERTER(ReadColor);
}

DESCRIBE(Color32) {
    FIELD(r);
    FIELD(g);
    FIELD(b);
    FIELD(a);
    // Channels in an array run from 0 to 1 here too, not to 255: 0.5 becomes 128.
    CONVERTER([](const Json& json) { return Color32::From(ReadColor(json)); });
}

DESCRIBE(Rect) {
    FIELD(x);
    FIELD(y);
    FIELD(width);
    FIELD(height);
    CONVERTER([](const Json& json) {
        const Vector4 numbers = ReadVector<4>(json);
        return Rect{numbers.x, numbers.y, numbers.z, numbers.w};
    });
}

Quaternion RotationFromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    // The rightmost factor turns first. EulerFromRotation relies on this order, so the two must
    // change together.
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 EulerFromRotation(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // With that order, the y part of the turned z axis is minus the sine of the x angle. Rounding
    // can push it just past 1, where asin would give NaN, hence the clamp.
    const float sine = std::clamp(-axes[2].y, -1.0f, 1.0f);
    // Looking straight up or down, the turns about y and z are one and the same.
    const bool locked = std::abs(sine) > 0.99999f;
    // When locked, the usual terms shrink towards zero and their angles mean nothing, so z is set
    // to 0 and y carries the whole turn: (90, 30, 10) comes back as about (90, 20, 0).
    const float y = locked ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float z = locked ? 0 : std::atan2(axes[0].y, axes[1].y);
    return glm::degrees(Vector3(std::asin(sine), y, z));
}

} // namespace Engine
