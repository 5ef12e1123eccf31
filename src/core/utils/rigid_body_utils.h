#pragma once

#include <string>
#include <string_view>

#include "runtime/values/math.h"

namespace TansyBrook {

// Binary records of little-endian floats. Writing appends to `bytes`; reading takes from their front, and throws when
// too few are left.

namespace BinaryWriterUtils {
void Write(std::string& bytes, float value);
void Write(std::string& bytes, Vector2 vector);
} // namespace BinaryWriterUtils

namespace BinaryReaderUtils {
float ReadFloat(std::string_view& bytes);
Vector2 ReadVector2(std::string_view& bytes);
} // namespace BinaryReaderUtils

/// The motion of a flat body; angles are in degrees.
struct RigidBody2D {
    Vector2 Position{0};
    float Rotation = 0;
    Vector2 Velocity{0};
    float AngularVelocity = 0;
};

namespace RigidBodyUtils {
/// The six floats in the order of the record.
void Serialize(const RigidBody2D& body, std::string& bytes);
void Deserialize(RigidBody2D& body, std::string_view& bytes);
std::string ToStringExtended(const RigidBody2D& body);
} // namespace RigidBodyUtils

} // namespace TansyBrook
