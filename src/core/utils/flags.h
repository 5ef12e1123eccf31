#pragma once

#include <type_traits>

namespace TansyBrook {

/// Set true for an enumeration whose values are bits, to give it the operators of a set: union, intersection and
/// complement.
template <class E>
inline constexpr bool IsFlags = false;

template <class E>
    requires IsFlags<E>
constexpr E operator|(E a, E b) {
    using Bits = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<Bits>(a) | static_cast<Bits>(b));
}

template <class E>
    requires IsFlags<E>
constexpr E operator&(E a, E b) {
    using Bits = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<Bits>(a) & static_cast<Bits>(b));
}

template <class E>
    requires IsFlags<E>
constexpr E operator~(E set) {
    using Bits = std::underlying_type_t<E>;
    return static_cast<E>(~static_cast<Bits>(set));
}

} // namespace TansyBrook
