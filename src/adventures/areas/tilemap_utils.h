// The geometry of a level's tile maps: which cell holds a point, the painted cell nearest to it, and the distances
// between cells of the hexagonal grid whose odd rows are shifted right by half a cell.
#pragma once

#include <limits>

#include "runtime/values/math.h"

namespace Engine {
class Tilemap;
}

namespace TansyBrook {

namespace TilemapUtils {

/// What the distances answer for a map without a painted cell.
constexpr int NoCellDistance = std::numeric_limits<int>::max();
constexpr float NoRawCellDistance = std::numeric_limits<float>::max();
constexpr float NoDistance = 2147483648.0f;

/// The map has a tile in the cell of the point, on layer 0.
bool IsOverlap(const Engine::Tilemap& tilemap, Vector3 position);
Vector3Int WorldToCellFlat(const Engine::Tilemap& tilemap, Vector3 position);
/// Half of the larger side of a cell.
float GetCellRadius(const Engine::Tilemap& tilemap);
/// The painted cell whose centre is nearest to the point, over the whole of the map's bounds; of two as near, the one
/// met first. False, leaving the cell at zero, on a map without tiles.
bool TryGetNearestCell(const Engine::Tilemap& tilemap, Vector3 position, Vector3Int& cell);
/// Steps on the grid from the cell of the point to the nearest painted cell.
int GetCellDistanceTo(const Engine::Tilemap& tilemap, Vector3 position);
/// Steps on the grid from the cell to the painted cell nearest to its centre.
int GetCellDistanceTo(const Engine::Tilemap& tilemap, Vector3Int cell);
/// The straight distance, counted in cells, from the cell of the point to the nearest painted cell.
float GetRawCellDistanceTo(const Engine::Tilemap& tilemap, Vector3 position);
/// The distance in world units from the point to the centre of the nearest painted cell.
float GetDistanceTo(const Engine::Tilemap& tilemap, Vector3 position);
/// Steps on the grid from one cell to the other; the parity of the first one's row decides the shift.
int GetHexDistance(Vector3Int from, Vector3Int to);
/// The distance d between the cells satisfies minimum < d <= maximum.
bool IsCellsNear(Vector3Int first, Vector3Int second, int minimum, int maximum);

} // namespace TilemapUtils

} // namespace TansyBrook
