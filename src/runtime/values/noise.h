#pragma once

namespace Engine {

/// Smooth noise over the plane, from 0 to 1: the same point always gives the same value, and near points near values.
/// Whole coordinates all give one half; in between it wanders about once a unit.
float PerlinNoise(float x, float y);

} // namespace Engine
