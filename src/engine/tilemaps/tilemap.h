#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tilemaps/hex_layout.h"
#include "runtime/objects/event.h"

namespace Engine {

/// Hashes a cell for the maps' look-ups.
struct CellHash {
    size_t operator()(Vector3Int cell) const;
};

/// What a painted cell holds: the object made at the cell's centre, or nothing to show.
class Tile : public virtual Object {
public:
    /// None for a tile that only marks its cell.
    Ref<Template> Prefab;
};

/// A painted cell as the map is written: its position and the index of its tile in the map's palette.
struct TileCell {
    Vector3Int Cell{0};
    int Tile = 0;
};

/// Which plane of its object's space a grid lies in. A map on the ground lies in XZ, its rows running along z.
enum class GridPlane { XY, XZ };

/// A hexagonal map of tiles, placed by its scene object. Each painted cell holds one tile, and the tile's object, when
/// it has one, is made as a child of the map at the cell's centre when the map first runs or the cell is painted.
class Tilemap final : public Component {
public:
    Vector3 CellToLocal(Vector3Int cell) const;
    Vector3 CellToWorld(Vector3Int cell) const;
    /// The cell of a point, on layer 0.
    Vector3Int WorldToCell(Vector3 world) const;
    Vector3Int LocalToCell(Vector3 local) const;
    /// In world units, as the map's object is scaled along x.
    float CellRadius() const;

    bool HasTile(Vector3Int cell) const;
    /// None for an unpainted cell.
    Ref<Engine::Tile> GetTile(Vector3Int cell) const;
    /// Paints the cell, replacing what it held; none clears it.
    void SetTile(Vector3Int cell, const Ref<Engine::Tile>& tile);
    void RemoveTile(Vector3Int cell) { SetTile(cell, nullptr); }
    /// Makes the cell's object anew.
    void RefreshTile(Vector3Int cell);
    /// The object made for the cell; none for an unpainted cell or a tile without one.
    Ref<SceneObject> GetInstantiatedObject(Vector3Int cell) const;

    /// The box around every painted cell; empty without any.
    CellBounds GetCellBounds() const { return _bounds; }
    /// In the order they were painted.
    const std::vector<Vector3Int>& PaintedCells() const { return _order; }
    int TileCount() const { return static_cast<int>(_order.size()); }

    /// After each cell that was painted or cleared.
    Event<Vector3Int> TileChanged;

    HexLayout Layout;
    GridPlane Plane = GridPlane::XZ;
    /// The tiles the written cells refer to.
    std::vector<Ref<Engine::Tile>> Palette;
    /// The cells as the map is written; read once, when the map is set up.
    std::vector<TileCell> Cells;

private:
    struct Painted {
        Ref<Engine::Tile> Tile;
        Weak<SceneObject> Object;
    };

    void Setup() override;
    void OnCreate() override;
    void Validate() const override;
    void MakeObject(Vector3Int cell, Painted& painted);
    void RecomputeBounds();

    std::unordered_map<Vector3Int, Painted, CellHash> _tiles;
    std::vector<Vector3Int> _order;
    CellBounds _bounds;
    bool _created = false;
};

/// Named integers kept per cell of a grid, stored with the scene. A cell without a value reads as the default asked.
class GridInformation final : public Component {
public:
    struct Entry {
        std::string Key;
        Vector3Int Cell{0};
        int Value = 0;
    };

    int GetPositionProperty(Vector3Int cell, std::string_view key, int defaultValue) const;
    void SetPositionProperty(Vector3Int cell, std::string_view key, int value);
    bool ErasePositionProperty(Vector3Int cell, std::string_view key);
    /// Every cell with a value under the key, in no order.
    std::vector<Vector3Int> GetAllPositions(std::string_view key) const;

    /// As the scene stores them; read once, when set up.
    std::vector<Entry> Values;

private:
    void Setup() override;

    std::unordered_map<std::string, std::unordered_map<Vector3Int, int, CellHash>> _values;
};

} // namespace Engine
