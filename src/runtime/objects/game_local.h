#pragma once

#include <cstddef>

#include "runtime/types/type_id.h"

namespace Engine {
namespace Detail {

size_t NewLocalSlot();
void* LocalInSlot(size_t slot, void* (*make)(), void (*destroy)(void*));

} // namespace Detail

/// The running game's own instance of the plain struct T, made on first use and gone with the game. A static facade
/// keeps its state here, so that there are no mutable globals and another game can start in the same process.
template <class T>
T& GameLocal() {
    static const size_t slot = Detail::NewLocalSlot();
    return *static_cast<T*>(Detail::LocalInSlot(
        slot, []() -> void* { return new T(); }, [](void* local) { delete static_cast<T*>(local); }));
}

} // namespace Engine
