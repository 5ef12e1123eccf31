/*
 * Answers where a point lies on a tile map and how far it is from the painted cells.
 * TryGetNearestCell scans the map's bounds, and the distance functions build on it, each measuring
 * in its own unit and returning its own constant when there is no tile.
 */
#include "adventures/areas/tilemap_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/tilemaps/tilemap.h"

namespace TansyBrook::TilemapUtils {

bool IsOverlap(const Tilemap& tilemap, Vector3 position) {
    return tilemap.HasTile(WorldToCellFlat(tilemap, position));
}

Vector3Int WorldToCellFlat(const Tilemap& tilemap, Vector3 position) {
    Vector3Int cell = tilemap.WorldToCell(position);
    // Tiles are looked up on layer 0, so a point's height must not choose another layer.
    cell.z = 0;
    return cell;
}

float GetCellRadius(const Tilemap& tilemap) {
    return std::max(tilemap.Layout.CellSize.x, tilemap.Layout.CellSize.y) / 2;
}

bool TryGetNearestCell(const Tilemap& tilemap, Vector3 position, Vector3Int& cell) {
    cell = Vector3Int(0);
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const Vector3Int& candidate : tilemap.GetCellBounds().AllPositions()) {
        if (!tilemap.HasTile(candidate))
            continue;
        const Vector3 offset = tilemap.CellToWorld(candidate) - position;
        // The squared distance orders cells just as the true one does and needs no root.
        const float distance = glm::dot(offset, offset);
        if (distance < best) {
            best = distance;
            cell = candidate;
            found = true;
        }
    }
    return found;
}

int GetHexDistance(Vector3Int from, Vector3Int to) {
    const int dy = std::abs(from.y - to.y);
    const int dx = from.x - to.x;
    const bool isOddRow = from.y % 2 != 0;
    // Moving diagonally shifts x by half a cell per row, so some columns come free; rounding
    // depends on the starting row and direction. From (0,0) to (-1,1), dy is 1 and halfRows 1, so
    // the distance is 1. To (1,1) halfRows is 0 and one column remains, giving 2.
    const int halfRows = isOddRow == (dx > 0) ? dy / 2 : (dy + 1) / 2;
    const int beyond = std::abs(dx) - halfRows;
    return beyond > 0 ? dy + beyond : dy;
}

int GetCellDistanceTo(const Tilemap& tilemap, Vector3 position) {
    Vector3Int nearest;
    if (!TryGetNearestCell(tilemap, position, nearest))
        return NoCellDistance;
    // The nearest cell is chosen by straight distance from the point itself, not from the centre
    // of its cell.
    return GetHexDistance(tilemap.WorldToCell(position), nearest);
}

int GetCellDistanceTo(const Tilemap& tilemap, Vector3Int cell) {
    Vector3Int nearest;
    if (!TryGetNearestCell(tilemap, tilemap.CellToWorld(cell), nearest))
        return NoCellDistance;
    return GetHexDistance(cell, nearest);
}

float GetRawCellDistanceTo(const Tilemap& tilemap, Vector3 position) {
    Vector3Int nearest;
    if (!TryGetNearestCell(tilemap, position, nearest))
        return NoRawCellDistance;
    const Vector3Int cell = WorldToCellFlat(tilemap, position);
    const float dx = static_cast<float>(nearest.x - cell.x);
    const float dy = static_cast<float>(nearest.y - cell.y);
    const float dz = static_cast<float>(nearest.z);
    // Ignores the shift of odd rows: from (0,0) to (1,1) on layer 0 it gives about 1.41, where
    // GetHexDistance gives 2.
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float GetDistanceTo(const Tilemap& tilemap, Vector3 position) {
    Vector3Int nearest;
    if (!TryGetNearestCell(tilemap, position, nearest))
        return NoDistance;
    return glm::distance(tilemap.CellToWorld(nearest), position);
}

bool IsCellsNear(Vector3Int first, Vector3Int second, int minimum, int maximum) {
    const int distance = GetHexDistance(first, second);
    // With minimum 0 and maximum 2, the cell itself is left out and cells one or two steps away
    // pass.
    return minimum < distance && distance <= maximum;
}

} // namespace TansyBrook::TilemapUtils
