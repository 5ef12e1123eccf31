/*
 * Derives a repeatable id from a scope and a name by hashing them, and checks ids for the same
 * lower-case UUID form, which Validate demands of a component's Guid.
 */
#include "engine/scene/persistent_id.h"

#include <stdexcept>

#include <fmt/format.h>

#include "runtime/text/encoding.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(PersistentId, Component) {
    FIELD(Guid);
}

// The line break between the texts keeps "ab" with "c" apart from "a" with "bc".
std::string PersistentId::FromName(std::string_view scope, std::string_view name) {
    // The first 16 bytes of a digest of both texts, marked as a name-based UUID.
    std::string digits = ToLower(ToHex(Sha256(fmt::format("{}\n{}", scope, name)))).substr(0, 32);
    digits[12] = '5';
    // The variant digit keeps two bits of the digest: 'e' is 14, 14 & 3 is 2, and so it becomes
    // 'a'.
    digits[16] = "89ab"[std::stoi(digits.substr(16, 1), nullptr, 16) & 3];
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20, 12));
}

bool PersistentId::IsWellFormed(std::string_view id) {
    if (id.size() != 36)
        return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = id[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

void PersistentId::Validate() const {
    if (!IsWellFormed(Guid))
        throw std::invalid_argument(
            fmt::format("'{}' is not an id of the form 01234567-89ab-cdef-0123-456789abcdef", Guid));
}

} // namespace Engine
