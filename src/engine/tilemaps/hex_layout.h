#pragma once

#include <array>
#include <vector>

#include "runtime/values/math.h"

namespace Engine {

/// The cells of a map that has painted ones: the smallest box holding them all, z being the layer.
struct CellBounds {
    Vector3Int Min{0};
    /// Empty for a map without painted cells.
    Vector3Int Size{0};

    bool Contains(Vector3Int cell) const;
    /// Every position inside, x first, then y, then z.
    std::vector<Vector3Int> AllPositions() const;
    /// Grows to take in the cell.
    void Encapsulate(Vector3Int cell);
};

/// Pointy-topped hexagonal cells in rows: row y lies three quarters of a cell's height above row y - 1, and odd rows
/// are shifted right by half a cell. A point belongs to the cell whose centre is nearest, so the cells tile the plane
/// without gaps. Coordinates are in the grid's own plane, in units of its local space.
struct HexLayout {
    /// Width and height of one cell.
    Vector2 CellSize{1, 1};

    Vector2 CellCenter(Vector3Int cell) const;
    /// The cell of a point of the plane, on layer 0.
    Vector3Int CellAt(Vector2 point) const;
    /// The radius of the circle a cell's corners lie on.
    float CellRadius() const;

    /// Steps from one cell to the other over neighbours; the layers are ignored.
    static int Distance(Vector3Int from, Vector3Int to);
    /// The six cells around one, on its layer, clockwise from the right.
    static std::array<Vector3Int, 6> Neighbours(Vector3Int cell);
};

} // namespace Engine
