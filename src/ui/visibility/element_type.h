#pragma once

#include <cstdint>

namespace TansyBrook {

/// The groups in which the parts of the main screen are shown and hidden; a mask is a union of them.
enum class MainScreenElementType : int32_t {
    None = 0,
    All = -1,
    Gold = 1,
    Energy = 2,
    Star = 4,
    Settings = 8,
    LevelsFeed = 16,
    Quests = 32,
    Other = 64,
    HappyHours = 128,
    PixelBucks = 256,
    Play = 512,
    Leagues = 1024,
    PiggyBank = 2048,
    Exit = 4096,
    GameplayEnergy = 8192,
};

constexpr MainScreenElementType operator|(MainScreenElementType a, MainScreenElementType b) {
    return static_cast<MainScreenElementType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr MainScreenElementType operator&(MainScreenElementType a, MainScreenElementType b) {
    return static_cast<MainScreenElementType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

constexpr MainScreenElementType operator~(MainScreenElementType mask) {
    return static_cast<MainScreenElementType>(~static_cast<int32_t>(mask));
}

constexpr MainScreenElementType& operator|=(MainScreenElementType& mask, MainScreenElementType more) {
    return mask = mask | more;
}

} // namespace TansyBrook
