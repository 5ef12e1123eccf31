/*
 * Does the geometry of a grid of hexagons whose odd rows sit half a cell to the right. CellCenter
 * and CellAt convert between cells and points, Distance and Neighbours count in cells alone, and
 * CellBounds is a box of cells with an exclusive upper end. Cells are given by column and row;
 * Distance changes to axial coordinates for its sum.
 */
#include "engine/tilemaps/hex_layout.h"

#include <cmath>
#include <limits>

#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(CellBounds) {
    FIELD(Min);
    FIELD(Size);
}

DESCRIBE(HexLayout) {
    FIELD(CellSize);
}

namespace {

constexpr float RowStep = 0.75f;

bool IsOdd(int row) {
    // The lowest bit is 1 for negative odd rows too, where % 2 would give -1.
    return (row & 1) != 0;
}

/// Axial coordinates, in which the distance of two cells is simple.
Vector2Int Axial(Vector3Int cell) {
    // (2, 3) becomes (1, 3). Taking the odd bit off first keeps the division exact for negative
    // rows.
    return {cell.x - (cell.y - (cell.y & 1)) / 2, cell.y};
}

} // namespace

bool CellBounds::Contains(Vector3Int cell) const {
    const Vector3Int offset = cell - Min;
    return offset.x >= 0 && offset.y >= 0 && offset.z >= 0 && offset.x < Size.x && offset.y < Size.y &&
           offset.z < Size.z;
}

std::vector<Vector3Int> CellBounds::AllPositions() const {
    std::vector<Vector3Int> positions;
    positions.reserve(static_cast<size_t>(std::max(Size.x, 0)) * std::max(Size.y, 0) * std::max(Size.z, 0));
    for (int z = Min.z; z < Min.z + Size.z; ++z) {
        for (int y = Min.y; y < Min.y + Size.y; ++y) {
            for (int x = Min.x; x < Min.x + Size.x; ++x)
                positions.emplace_back(x, y, z);
        }
    }
    return positions;
}

void CellBounds::Encapsulate(Vector3Int cell) {
    if (Size.x <= 0 || Size.y <= 0 || Size.z <= 0) {
        Min = cell;
        Size = Vector3Int(1);
        return;
    }
    // Worked out before Min changes, as it needs the old one. With Min 0 and Size 1, cell 3 gives
    // max 4 and Size 4.
    const Vector3Int max = glm::max(Min + Size, cell + 1);
    Min = glm::min(Min, cell);
    Size = max - Min;
}

Vector2 HexLayout::CellCenter(Vector3Int cell) const {
    const float shift = IsOdd(cell.y) ? 0.5f : 0.0f;
    return {(static_cast<float>(cell.x) + shift) * CellSize.x, static_cast<float>(cell.y) * RowStep * CellSize.y};
}

Vector3Int HexLayout::CellAt(Vector2 point) const {
    // The nearest centre lies in the row at hand or one beside it, in one of the two columns around the point.
    const int row = static_cast<int>(std::floor(point.y / (RowStep * CellSize.y) + 0.5f));
    Vector3Int best{0};
    float bestDistance = std::numeric_limits<float>::max();
    for (int y = row - 1; y <= row + 1; ++y) {
        const float shift = IsOdd(y) ? 0.5f : 0.0f;
        const int column = static_cast<int>(std::floor(point.x / CellSize.x - shift));
        for (int x = column; x <= column + 1; ++x) {
            const Vector2 offset = (CellCenter({x, y, 0}) - point) / CellSize;
            const float distance = glm::dot(offset, offset);
            // On a tie the first one found stays, so the lower row wins, then the lower column.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {x, y, 0};
            }
        }
    }
    return best;
}

float HexLayout::CellRadius() const {
    return std::max(CellSize.x / std::sqrt(3.0f), CellSize.y * 0.5f);
}

int HexLayout::Distance(Vector3Int from, Vector3Int to) {
    const Vector2Int a = Axial(from);
    const Vector2Int b = Axial(to);
    const int dq = a.x - b.x;
    const int dr = a.y - b.y;
    // From (0, 0) to (2, 3) dq is -1 and dr -3, so (1 + 3 + 4) / 2 gives 4 steps.
    return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

std::array<Vector3Int, 6> HexLayout::Neighbours(Vector3Int cell) {
    // Odd rows sit half a cell to the right, so their diagonal neighbours are one column further right.
    const int s = IsOdd(cell.y) ? 1 : 0;
    const auto at = [&](int dx, int dy) { return Vector3Int{cell.x + dx, cell.y + dy, cell.z}; };
    // Clockwise from the right, with y up. For cell (0, 1) the upper two are (0, 2) and (1, 2).
    return {at(1, 0), at(s, -1), at(s - 1, -1), at(-1, 0), at(s - 1, 1), at(s, 1)};
}

} // namespace Engine
