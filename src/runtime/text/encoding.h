#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

std::string ToBase64(std::string_view bytes);
/// Skips ASCII white space; none for any other stray character or wrong padding.
std::optional<std::string> TryFromBase64(std::string_view text);
/// Throws std::invalid_argument where TryFromBase64 gives none.
std::string FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> TryFromHex(std::string_view text);

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
/// Takes "+" for a space, and keeps a malformed escape as it stands.
std::string UrlDecode(std::string_view text);
/// The same, but a "+" stays itself, as in the path of an address.
std::string PercentDecode(std::string_view text);

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The body of an application/x-www-form-urlencoded request, or a query string.
std::string EncodeForm(const FormFields& fields);
FormFields DecodeForm(std::string_view body);

// Digests are raw bytes: pass them through ToHex or ToBase64.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);

/// Compares signatures or secrets in a time that does not tell where they differ.
bool EqualsInConstantTime(std::string_view left, std::string_view right);

/// The 32-bit FNV-1 hash.
constexpr uint32_t Fnv1(std::string_view bytes) {
    uint32_t hash = 2166136261u;
    for (const char byte : bytes)
        hash = (hash * 16777619u) ^ static_cast<uint8_t>(byte);
    return hash;
}

} // namespace Engine
