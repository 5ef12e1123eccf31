#include "engine/render/shaded_area.h"

#include <cmath>
#include <vector>

namespace Engine {
namespace {

/// A triangle, as the planes cut it.
using Polygon = std::vector<Vector4>;

/// What of the polygon lies where `distance` is not below zero, cut along the line where it is.
template <class Distance>
void Cut(Polygon& polygon, Polygon& spare, Distance distance) {
    spare.clear();
    for (size_t corner = 0; corner < polygon.size(); ++corner) {
        const Vector4& from = polygon[corner];
        const Vector4& to = polygon[(corner + 1) % polygon.size()];
        const float a = distance(from), b = distance(to);
        if (a >= 0)
            spare.push_back(from);
        if ((a < 0) != (b < 0))
            spare.push_back(from + (to - from) * (a / (a - b)));
    }
    std::swap(polygon, spare);
}

/// Twice the area that the polygon's corners run round, counter-clockwise with y up being positive.
double TwiceSignedArea(const Polygon& polygon) {
    double sum = 0;
    for (size_t corner = 0; corner < polygon.size(); ++corner) {
        const Vector4& from = polygon[corner];
        const Vector4& to = polygon[(corner + 1) % polygon.size()];
        sum += double(from.x) * to.y - double(to.x) * from.y;
    }
    return sum;
}

} // namespace

double ShadedArea(std::span<const std::array<float, 3>> corners, const Matrix4& transform, const Rect& viewport,
                  const Rect& bounds, Facing facing) {
    const Vector2 low = glm::max(viewport.Min(), bounds.Min()), high = glm::min(viewport.Max(), bounds.Max());
    if (low.x >= high.x || low.y >= high.y)
        return 0;
    double area = 0;
    Polygon polygon, spare;
    for (size_t first = 0; first + 2 < corners.size(); first += 3) {
        polygon.clear();
        for (size_t corner = first; corner < first + 3; ++corner)
            polygon.push_back(transform * Vector4(corners[corner][0], corners[corner][1], corners[corner][2], 1));
        // In clip space the near and far planes, and a sliver in front of the eye, so that every corner left divides.
        Cut(polygon, spare, [](const Vector4& point) { return point.z + point.w; });
        Cut(polygon, spare, [](const Vector4& point) { return point.w - point.z; });
        Cut(polygon, spare, [](const Vector4& point) { return point.w - 1e-6f; });
        if (polygon.size() < 3)
            continue;
        for (Vector4& point : polygon)
            point = Vector4(viewport.x + (point.x / point.w + 1) * 0.5f * viewport.width,
                            viewport.y + (point.y / point.w + 1) * 0.5f * viewport.height, 0, 1);
        const double facingArea = TwiceSignedArea(polygon);
        if ((facing == Facing::DropClockwise && facingArea < 0) ||
            (facing == Facing::DropCounterClockwise && facingArea > 0))
            continue;
        Cut(polygon, spare, [&](const Vector4& point) { return point.x - low.x; });
        Cut(polygon, spare, [&](const Vector4& point) { return high.x - point.x; });
        Cut(polygon, spare, [&](const Vector4& point) { return point.y - low.y; });
        Cut(polygon, spare, [&](const Vector4& point) { return high.y - point.y; });
        if (polygon.size() >= 3)
            area += std::abs(TwiceSignedArea(polygon)) / 2;
    }
    return area;
}

} // namespace Engine
