#pragma once

#include <cstdint>

#include "runtime/tasks/clock.h"
#include "runtime/types/type_id.h"

/// The time of the running game. The frame's values stay the same for the whole frame.
namespace Engine::Time {

int64_t Frame();
/// Seconds of game time since the game started, and since the last frame; both follow the time scale.
double Now();
float Delta();
/// The same in real seconds.
double UnscaledNow();
float UnscaledDelta();
/// Real seconds since the game started, read at this moment.
double SinceStartup();

float Scale();
void SetScale(float scale);

const Clock& DeviceClock();

} // namespace Engine::Time
