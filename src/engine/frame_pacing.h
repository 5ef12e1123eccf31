#pragma once

namespace Engine::FramePacing {

/// Real seconds that the running game's loop has slept so far, waiting for each next frame's time. A stepped game
/// never sleeps.
double SleptSeconds();

} // namespace Engine::FramePacing
