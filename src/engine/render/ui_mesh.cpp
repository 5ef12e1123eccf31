/*
 * Builds quads and cuts finished meshes along straight lines. A cut unrolls the indices into a
 * stream of three vertices a triangle, passes it through CutInto and puts the result back with one
 * index per vertex, so corners that triangles shared are separate afterwards. The list of paints
 * is left alone, which keeps the paint index in the vertices valid.
 */
#include "engine/render/ui_mesh.h"

#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

#include "engine/render/texture.h"

namespace Engine {
namespace {

// Both ends belong to one triangle and so have the same paint, which the new vertex takes over.
UiVertex Between(const UiVertex& from, const UiVertex& to, float share) {
    return {Lerp(from.Position, to.Position, share), Color32::From(Lerp(from.Tint.ToColor(), to.Tint.ToColor(), share)),
            Lerp(from.Uv, to.Uv, share), from.Paint};
}

/// Adds to `kept` the part of each triangle of the stream on the side of the line that `normal` points to.
void CutInto(std::span<const UiVertex> stream, Vector2 point, Vector2 normal, std::vector<UiVertex>& kept) {
    // Positive on the kept side. Just the sign and the ratio of heights are used, so the normal
    // need not have unit length.
    const auto height = [&](const UiVertex& vertex) { return glm::dot(Vector2(vertex.Position) - point, normal); };
    // A line leaves at most four corners of a triangle.
    std::array<UiVertex, 4> polygon;
    for (size_t first = 0; first + 2 < stream.size(); first += 3) {
        size_t corners = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const UiVertex &from = stream[first + corner], &to = stream[first + (corner + 1) % 3];
            // A corner on the line counts as outside. Heights 3, -1, -1 keep one corner and cut
            // its two edges at 3 / (3 + 1) = 0.75 of the way, giving one triangle; 3, 3, -1 leave
            // four corners and so two triangles.
            const float fromHeight = height(from), toHeight = height(to);
            if (fromHeight > 0)
                polygon[corners++] = from;
            // Measured from the kept end, so that two triangles cut their shared edge at the very same point.
            if (fromHeight > 0 && toHeight <= 0)
                polygon[corners++] = Between(from, to, fromHeight / (fromHeight - toHeight));
            else if (fromHeight <= 0 && toHeight > 0)
                polygon[corners++] = Between(to, from, toHeight / (toHeight - fromHeight));
        }
        for (size_t corner = 2; corner < corners; ++corner)
            kept.insert(kept.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
    }
}

std::vector<UiVertex> CutStream(std::span<const UiVertex> stream, Vector2 point, Vector2 normal) {
    std::vector<UiVertex> kept;
    CutInto(stream, point, normal, kept);
    return kept;
}

Vector2 LeftOf(float angle) {
    return {-std::sin(angle), std::cos(angle)};
}

} // namespace

// A size of 10 by 4 with radius 5 gives half sizes 5 and 2 and radius 2. A negative radius or size
// ends at radius 0.
RoundedBox RoundedBox::Of(Vector2 size, float radius) {
    const Vector2 half = size * 0.5f;
    return {half, std::max(0.0f, std::min({radius, half.x, half.y}))};
}

// Of halves the size again, hence the doubling. Radius 3 shrunk by 5 ends at 0, a sharp corner.
RoundedBox RoundedBox::Grown(float amount) const {
    return Of((HalfSize + amount) * 2.0f, Radius + amount);
}

void UiMesh::Clear() {
    Vertices.clear();
    Indices.clear();
    Paints.clear();
}

void UiMesh::UseTexture(const Ref<Texture>& texture) {
    UsePaint({.Type = texture ? UiPaint::Kind::Texture : UiPaint::Kind::Solid, .Source = texture});
}

void UiMesh::AddQuad(const Rect& area, Color32 tint, const Rect& uv) {
    if (Paints.empty())
        UsePaint({});
    const int paint = int(Paints.size()) - 1;
    const auto first = uint32_t(Vertices.size());
    const float right = area.x + area.width, top = area.y + area.height;
    Vertices.push_back({{area.x, area.y, 0}, tint, {uv.x, uv.y}, paint});
    Vertices.push_back({{area.x, top, 0}, tint, {uv.x, uv.y + uv.height}, paint});
    Vertices.push_back({{right, top, 0}, tint, {uv.x + uv.width, uv.y + uv.height}, paint});
    Vertices.push_back({{right, area.y, 0}, tint, {uv.x + uv.width, uv.y}, paint});
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

std::vector<UiVertex> UiMesh::TriangleStream() const {
    std::vector<UiVertex> stream;
    stream.reserve(Indices.size());
    for (const uint32_t index : Indices)
        stream.push_back(Vertices[index]);
    return stream;
}

void UiMesh::SetTriangleStream(std::vector<UiVertex> stream) {
    Vertices = std::move(stream);
    // Rounds down to whole triangles: 7 vertices give 6 indices.
    Indices.resize(Vertices.size() / 3 * 3);
    std::iota(Indices.begin(), Indices.end(), 0);
}

void UiMesh::Cut(Vector2 point, Vector2 normal) {
    SetTriangleStream(CutStream(TriangleStream(), point, normal));
}

void UiMesh::CutSector(Vector2 centre, float from, float sweep) {
    const float start = std::min(from, from + sweep), end = std::max(from, from + sweep);
    const std::vector<UiVertex> whole = TriangleStream();
    std::vector<UiVertex> kept = CutStream(whole, centre, LeftOf(start));
    // Up to half a turn, the sector is where the left of its start and the right of its end
    // overlap.
    if (end - start <= std::numbers::pi_v<float>) {
        kept = CutStream(kept, centre, -LeftOf(end));
    } else {
        // A wider sector, up to a full turn, is the half left of the start plus what lies right of
        // both edges: from 0 over 270 degrees, the upper half and the lower left quarter. They do
        // not overlap, so nothing is drawn twice.
        const auto rest = CutStream(CutStream(whole, centre, -LeftOf(start)), centre, -LeftOf(end));
        kept.insert(kept.end(), rest.begin(), rest.end());
    }
    SetTriangleStream(std::move(kept));
}

void UiMesh::CutAway(Vector2 min, Vector2 max) {
    const std::vector<UiVertex> whole = TriangleStream();
    std::vector<UiVertex> kept, across, between;
    kept.reserve(whole.size());
    for (size_t first = 0; first + 2 < whole.size(); first += 3) {
        const std::span triangle = std::span(whole).subspan(first, 3);
        Vector2 low = triangle[0].Position, high = low;
        for (const UiVertex& corner : triangle) {
            low = glm::min(low, Vector2(corner.Position));
            high = glm::max(high, Vector2(corner.Position));
        }
        // Touching the box is not reaching into it. The test takes the triangle's bounds, so one
        // that merely passes a corner of the box may be split too, with its shape unchanged.
        if (high.x <= min.x || low.x >= max.x || high.y <= min.y || low.y >= max.y) {
            kept.insert(kept.end(), triangle.begin(), triangle.end());
            continue;
        }
        // For a box from 2 to 4 both ways, the parts left of 2 and right of 4 stay at full height,
        // and the strip between them keeps what is below 2 and above 4. The middle is added
        // nowhere.
        CutInto(triangle, min, {-1, 0}, kept);
        CutInto(triangle, max, {1, 0}, kept);
        // CutInto appends, so without this the strips of earlier triangles would be added again.
        across.clear();
        between.clear();
        CutInto(triangle, min, {1, 0}, across);
        CutInto(across, max, {-1, 0}, between);
        CutInto(between, min, {0, -1}, kept);
        CutInto(between, max, {0, 1}, kept);
    }
    SetTriangleStream(std::move(kept));
}

Rect UiMesh::Bounds() const {
    if (Vertices.empty())
        return {};
    Vector2 min = Vertices[0].Position, max = min;
    for (const UiVertex& vertex : Vertices) {
        min = {std::min(min.x, vertex.Position.x), std::min(min.y, vertex.Position.y)};
        max = {std::max(max.x, vertex.Position.x), std::max(max.y, vertex.Position.y)};
    }
    return Rect::Between(min, max);
}

} // namespace Engine
