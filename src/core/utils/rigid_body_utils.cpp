/*
 * Packs a body's motion into 24 bytes, six raw floats in a row, and reads them back. The record
 * carries no length, version or field marks, so Serialize and Deserialize must keep the same
 * order.
 */
#include "core/utils/rigid_body_utils.h"

#include <bit>
#include <cstring>

#include "core/utils/vector_utils.h"
#include "runtime/text/format.h"

namespace TansyBrook {

static_assert(std::endian::native == std::endian::little, "Floats are stored as they lie in memory");

void BinaryWriterUtils::Write(std::string& bytes, float value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void BinaryWriterUtils::Write(std::string& bytes, Vector2 vector) {
    Write(bytes, vector.x);
    Write(bytes, vector.y);
}

float BinaryReaderUtils::ReadFloat(std::string_view& bytes) {
    float value = 0;
    if (bytes.size() < sizeof value)
        throw std::out_of_range("The record is cut short");
    // Copied rather than cast, since the record may start at an address not aligned for a float.
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return value;
}

Vector2 BinaryReaderUtils::ReadVector2(std::string_view& bytes) {
    // Braces evaluate from left to right, so x is read before y; function arguments would not
    // promise that order.
    return {ReadFloat(bytes), ReadFloat(bytes)};
}

void RigidBodyUtils::Serialize(const RigidBody2D& body, std::string& bytes) {
    using BinaryWriterUtils::Write;
    Write(bytes, body.Position);
    Write(bytes, body.Rotation);
    Write(bytes, body.Velocity);
    Write(bytes, body.AngularVelocity);
}

void RigidBodyUtils::Deserialize(RigidBody2D& body, std::string_view& bytes) {
    using namespace BinaryReaderUtils;
    // The body is assigned only after all six floats are read, so a short record leaves it
    // unchanged, though `bytes` may have advanced.
    body = {ReadVector2(bytes), ReadFloat(bytes), ReadVector2(bytes), ReadFloat(bytes)};
}

std::string RigidBodyUtils::ToStringExtended(const RigidBody2D& body) {
    return Format("{{Position={0}, Rotation={1}, Velocity={2}, AngularVelocity={3}}}",
                  Vector2Utils::ToString(body.Position), body.Rotation, Vector2Utils::ToString(body.Velocity),
                  body.AngularVelocity);
}

} // namespace TansyBrook
