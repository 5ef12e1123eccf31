#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The id of an event, state, parameter, bus or bank: the 32-bit FNV-1 hash of its name in lower case.
constexpr uint32_t SoundId(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char letter : name)
        hash = (hash * 16777619u) ^ static_cast<uint8_t>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    return hash;
}

} // namespace Engine
