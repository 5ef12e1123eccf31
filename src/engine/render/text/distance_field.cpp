/*
 * Turns a glyph's outline into an 8-bit grid of signed distances. Each edge adds to two buffers of
 * the grid's size: the squared distance to the nearest edge, and the changes of the winding number
 * along the rows. A last sweep joins them, the first giving the distance and the second its sign.
 */
#include "engine/render/text/distance_field.h"

#include <cmath>

namespace Engine {
namespace {

constexpr int Reach = DistanceField::Reach;

/// Lowers the squared distance of every texel near the edge.
void MeasureEdge(Vector2 from, Vector2 to, Vector2Int size, float* squared) {
    // Texels outside this box lie further than Reach from the edge and could not lower any value.
    const Vector2Int min = glm::max(Vector2Int(glm::min(from, to)) - Reach, 0);
    const Vector2Int max = glm::min(Vector2Int(glm::max(from, to)) + Reach + 1, size - 1);
    const float dx = to.x - from.x, dy = to.y - from.y;
    // The lower bound keeps an edge without length from dividing by zero; it then measures as a
    // point.
    const float inverseLength = 1 / std::max(dx * dx + dy * dy, 1e-12f);
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) {
            const float px = x - from.x, py = y - from.y;
            const float along = Clamp01((px * dx + py * dy) * inverseLength);
            const float ex = px - dx * along, ey = py - dy * along;
            const float distance = ex * ex + ey * ey;
            if (float& nearest = squared[y * size.x + x]; distance < nearest)
                nearest = distance;
        }
    }
}

/// Notes, at the first texel right of each place where the edge crosses a row, how the winding number changes there.
void CountCrossings(Vector2 from, Vector2 to, int width, int* crossings) {
    // Leaving out the upper end counts a corner once where the outline passes through a row, and
    // skips level edges, which would divide by zero below.
    for (int y = int(std::ceil(std::min(from.y, to.y))); y < std::max(from.y, to.y); ++y) {
        const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
        crossings[y * width + int(std::ceil(x))] += to.y > from.y ? 1 : -1;
    }
}

} // namespace

DistanceField DistanceField::Of(std::span<const Font::Edge> outline) {
    if (outline.empty())
        return {};
    Vector2 min = outline[0].From, max = min;
    for (const Font::Edge& edge : outline) {
        min = glm::min(min, edge.To);
        max = glm::max(max, edge.To);
    }
    DistanceField field;
    // An outline from 0 to 0.5 em spans 28 texels; with 9 more on either side, Origin is -9 and
    // Size 46.
    field.Origin = Vector2Int(glm::floor(min * TexelsPerEm)) - Reach;
    field.Size = Vector2Int(glm::ceil(max * TexelsPerEm)) + Reach - field.Origin;

    const size_t count = size_t(field.Size.x) * field.Size.y;
    std::vector<float> squared(count, Reach * Reach);
    std::vector<int> crossings(count);
    // Measured from here, the texel (x, y) has its centre at exactly (x, y).
    const Vector2 firstCentre = Vector2(field.Origin) + 0.5f;
    for (const Font::Edge& edge : outline) {
        const Vector2 from = edge.From * TexelsPerEm - firstCentre, to = edge.To * TexelsPerEm - firstCentre;
        MeasureEdge(from, to, field.Size, squared.data());
        CountCrossings(from, to, field.Size.x, crossings.data());
    }

    // Contours are closed, so the winding number is back at zero by the end of each row.
    field.Texels.resize(count);
    int winding = 0;
    for (size_t i = 0; i < count; ++i) {
        winding += crossings[i];
        const float distance = std::sqrt(squared[i]) / Reach;
        // On the outline this gives 128, and 3 texels inside it 170. Distances stop at Reach, the
        // value `squared` starts with, so the ends are 0 and 255.
        field.Texels[i] = uint8_t(std::floor(127.5f * (1 + (winding != 0 ? distance : -distance)) + 0.5f));
    }
    return field;
}

} // namespace Engine
