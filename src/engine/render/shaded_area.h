#pragma once

#include <array>
#include <optional>
#include <span>

#include "runtime/values/math.h"

namespace Engine {

/// Which triangles the rasteriser drops by the way their corners run round on the screen.
enum class Facing { Both, DropClockwise, DropCounterClockwise };

/// The pixels that triangles cover within `bounds`, an area of the target in its pixels, as the rasteriser would shade
/// them: cut at the near and far planes, mapped into `viewport` and cut to `bounds`. The corners come three by three,
/// each taken through `transform` into clip space.
double ShadedArea(std::span<const std::array<float, 3>> corners, const Matrix4& transform, const Rect& viewport,
                  const Rect& bounds, Facing facing = Facing::Both);

} // namespace Engine
