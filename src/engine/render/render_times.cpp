/*
 * Keeps one running total per game and measures with the steady clock, which changes to the system
 * time cannot disturb.
 */
#include "engine/render/render_times.h"

#include <chrono>

#include "runtime/objects/game_local.h"

namespace Engine::RenderTimes {

Spent& Ledger() {
    return GameLocal<Spent>();
}

const Spent& SoFar() {
    return Ledger();
}

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace Engine::RenderTimes
