/*
 * Makes, reads and prints 128-bit identifiers. Both generators fill the bytes at random and finish
 * with MarkAsRandom, while parsed identifiers keep their bits as given. JSON uses the text form,
 * so FromJson goes through TryParse and ToJson through ToString.
 */
#include "runtime/values/guid.h"

#include "runtime/data/json.h"
#include "runtime/text/encoding.h"
#include "runtime/text/text.h"
#include "runtime/values/random.h"

#include <algorithm>
#include <random>

namespace Engine {

Guid Guid::NewGuid() {
    std::random_device device;
    Guid guid;
    std::ranges::generate(guid._bytes, [&] { return static_cast<char>(device()); });
    return guid.MarkAsRandom();
}

Guid Guid::NewGuid(Random& source) {
    Guid guid;
    std::ranges::generate(guid._bytes, [&] { return static_cast<char>(source.NextBits()); });
    return guid.MarkAsRandom();
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    Guid guid;
    const std::optional<std::string> bytes = TryFromHex(Replace(text, "-", ""));
    if (!bytes || bytes->size() != guid._bytes.size())
        return std::nullopt;
    std::ranges::copy(*bytes, guid._bytes.begin());
    // Stripping hyphens forgets where they stood, so a text that has any must also match the
    // printed form, ignoring case. "0f8fad5b-d9cb469fa16570867728950e" decodes to 16 bytes but is
    // refused.
    return !Contains(text, '-') || EqualsIgnoreCase(text, guid.ToString()) ? std::optional(guid) : std::nullopt;
}

std::string Guid::ToString() const {
    std::string text = ToHex(Bytes());
    // Positions must ascend, as each counts the hyphens already inserted: the second goes after 12
    // digits and one hyphen, at 13.
    for (const size_t position : {8, 13, 18, 23})
        text.insert(position, "-");
    return text;
}

Guid Guid::FromJson(const Json& json) {
    if (const std::optional<Guid> value = TryParse(json.AsText()))
        return *value;
    throw JsonError(json.Dump() + " is not a GUID");
}

Json Guid::ToJson() const {
    return ToString();
}

// Sets the version and variant bits of RFC 4122.
Guid& Guid::MarkAsRandom() {
    _bytes[6] = static_cast<char>((_bytes[6] & 0x0F) | 0x40);
    _bytes[8] = static_cast<char>((_bytes[8] & 0x3F) | 0x80);
    return *this;
}

} // namespace Engine
