#pragma once

namespace Engine::RenderTimes {

/// Real seconds that the running game's main thread has spent so far in the graphics driver, in three parts: building
/// the shader programs, issuing the draw calls (which is where a driver compiles the code for each new way a program
/// draws) and handing each finished frame over, where it waits for the rasteriser to end it.
struct Spent {
    double Programs = 0;
    double Draws = 0;
    double Presents = 0;
};

/// So far in this game.
const Spent& SoFar();
Spent& Ledger();
/// The machine's monotonic clock, in seconds.
double Now();

/// Adds the real time that `work` takes to one of the parts.
template <typename Work>
void Add(double Spent::* part, Work&& work) {
    const double begun = Now();
    work();
    Ledger().*part += Now() - begun;
}

} // namespace Engine::RenderTimes
