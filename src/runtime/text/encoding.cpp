/*
 * Converts bytes to text and back (Base64, hex, percent-encoding, form bodies) and computes
 * digests with OpenSSL. The functions keep no state and return new strings. Hash and HmacSha1 go
 * through Digest, which owns the output buffer, and the form functions build on UrlEncode and
 * UrlDecode. TryFromBase64 and TryFromHex report malformed text as none; FromBase64 turns that
 * into an exception.
 */
#include "runtime/text/encoding.h"

#include "runtime/text/text.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace Engine {
namespace {

// An empty view may hold a null pointer, so a valid one is given to the C functions in its place,
// along with the length of zero.
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// `compute(room, &size)` fills in the digest and says whether it succeeded.
template <class Compute>
std::string Digest(Compute compute) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (!compute(Room(digest), &size))
        throw std::runtime_error("The system's cryptography library cannot compute the digest");
    digest.resize(size);
    return digest;
}

std::string Hash(const EVP_MD* algorithm, std::string_view bytes) {
    return Digest([&](unsigned char* room, unsigned* size) {
        return EVP_Digest(Bytes(bytes), bytes.size(), room, size, algorithm, nullptr);
    });
}

} // namespace

std::string ToBase64(std::string_view bytes) {
    // Each started group of three bytes takes four digits: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> TryFromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::string_view data = std::string_view(digits).substr(0, digits.find_last_not_of('=') + 1);
    const size_t padding = digits.size() - data.size();
    const auto isDigit = [](char c) { return IsAsciiLetterOrDigit(c) || c == '+' || c == '/'; };
    if (digits.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(data, isDigit))
        return std::nullopt;

    // EVP_DecodeBlock writes three bytes for every four digits, padding included, so the surplus
    // is cut afterwards: "TQ==" gives 3 bytes, less 2 for the padding, which leaves "M".
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Room(bytes), Bytes(digits), static_cast<int>(digits.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string FromBase64(std::string_view text) {
    if (std::optional<std::string> bytes = TryFromBase64(text))
        return std::move(*bytes);
    throw std::invalid_argument("The text is not valid Base64");
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::optional<std::string> TryFromHex(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (const char* pair = text.data(); pair != text.data() + text.size(); pair += 2) {
        uint8_t byte = 0;
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    // Works byte by byte, so a UTF-8 character outside ASCII becomes several escapes: "é" gives
    // "%C3%A9".
    for (const char c : text) {
        if (IsAsciiLetterOrDigit(c) || Contains("-._~", c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
    return encoded;
}

namespace {

std::string Decode(std::string_view text, bool isPlusASpace) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the percent sign. When they are missing or not hex
        // digits, only the sign is copied, and what follows it is read afresh.
        if (const auto byte =
                text[i] == '%' && i + 2 < text.size() ? TryFromHex(text.substr(i + 1, 2)) : std::nullopt) {
            decoded += *byte;
            i += 2;
        } else {
            decoded += isPlusASpace && text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

} // namespace

std::string UrlDecode(std::string_view text) {
    return Decode(text, true);
}

std::string PercentDecode(std::string_view text) {
    return Decode(text, false);
}

std::string EncodeForm(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(UrlEncode(name) + '=' + UrlEncode(value));
    return Join(pairs, "&");
}

FormFields DecodeForm(std::string_view body) {
    FormFields fields;
    // The body is split before anything is decoded, so that an escaped "%26" or "%3D" stays inside
    // its name or value.
    for (const std::string& pair : Split(body, '&', SplitOptions::RemoveEmpty)) {
        // Only the first "=" separates: "a=b=c" gives the name "a" and the value "b=c". A pair
        // without one is a name with an empty value.
        const size_t equals = pair.find('=');
        fields.emplace_back(UrlDecode(pair.substr(0, equals)),
                            equals == std::string::npos ? "" : UrlDecode(pair.substr(equals + 1)));
    }
    return fields;
}

std::string Md5(std::string_view bytes) {
    return Hash(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Hash(EVP_sha256(), bytes);
}

std::string HmacSha1(std::string_view key, std::string_view bytes) {
    return Digest([&](unsigned char* room, unsigned* size) {
        return HMAC(EVP_sha1(), Bytes(key), static_cast<int>(key.size()), Bytes(bytes), bytes.size(), room, size);
    });
}

bool EqualsInConstantTime(std::string_view left, std::string_view right) {
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes have to match
    // before it runs.
    return left.size() == right.size() && CRYPTO_memcmp(Bytes(left), Bytes(right), left.size()) == 0;
}

} // namespace Engine
