/*
 * Keeps the runtime state of a hexagonal tile map and of the integers stored per cell. Setup turns
 * the written cell list into _tiles, for look-up by cell, and _order, for the order of painting;
 * SetTile changes both together with _bounds, so the three agree after each call. The conversions
 * between cells and points go through Layout in the grid's plane, then through the scene object's
 * transform. Prefab objects are held back until OnCreate, which makes those of the cells painted
 * so far.
 */
#include "engine/tilemaps/tilemap.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(Tile) {
    FIELD(Prefab);
}

DESCRIBE(TileCell) {
    FIELD(Cell);
    FIELD(Tile);
}

DESCRIBE_ENUM(GridPlane, XY, XZ);

// The four fields are the written form; _tiles, _order and _bounds are not described here, as
// Setup fills them from Cells and Palette.
DESCRIBE(Tilemap, Component) {
    FIELD(Layout);
    FIELD(Plane);
    FIELD(Palette);
    FIELD(Cells);
}

DESCRIBE(GridInformation::Entry) {
    FIELD(Key);
    FIELD(Cell);
    FIELD(Value);
}

DESCRIBE(GridInformation, Component) {
    FIELD(Values);
}

size_t CellHash::operator()(Vector3Int cell) const {
    // The step through uint32_t keeps a negative coordinate from being sign-extended: -1 becomes
    // 4294967295, whatever the width of size_t.
    const auto bits = [](int value) { return static_cast<size_t>(static_cast<uint32_t>(value)); };
    return bits(cell.x) * 73856093u ^ bits(cell.y) * 19349663u ^ bits(cell.z) * 83492791u;
}

Vector3 Tilemap::CellToLocal(Vector3Int cell) const {
    const Vector2 center = Layout.CellCenter(cell);
    // On the XZ plane the layer turns into height: a cell on layer 2 lies at y = 2, and the row
    // coordinate runs along z.
    return Plane == GridPlane::XZ ? Vector3(center.x, static_cast<float>(cell.z), center.y)
                                  : Vector3(center.x, center.y, static_cast<float>(cell.z));
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    const Ref<SceneObject> node = Node();
    return node->TransformPoint(CellToLocal(cell));
}

Vector3Int Tilemap::LocalToCell(Vector3 local) const {
    // The coordinate across the plane is dropped, so a cell of layer 2 taken through CellToLocal
    // and back comes out on layer 0.
    return Layout.CellAt(Plane == GridPlane::XZ ? Vector2(local.x, local.z) : Vector2(local.x, local.y));
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    const Ref<SceneObject> node = Node();
    return LocalToCell(node->InverseTransformPoint(world));
}

float Tilemap::CellRadius() const {
    const Ref<SceneObject> node = Node();
    // Column 0 of the matrix is the object's x axis in world space, and its length is the scale
    // along x. A scale of 2 there doubles the radius.
    return Layout.CellRadius() * glm::length(Vector3(node->LocalToWorld()[0]));
}

bool Tilemap::HasTile(Vector3Int cell) const {
    return _tiles.contains(cell);
}

Ref<Tile> Tilemap::GetTile(Vector3Int cell) const {
    const auto found = _tiles.find(cell);
    return found == _tiles.end() ? nullptr : found->second.Tile;
}

Ref<SceneObject> Tilemap::GetInstantiatedObject(Vector3Int cell) const {
    const auto found = _tiles.find(cell);
    return found == _tiles.end() ? nullptr : Ref<SceneObject>(found->second.Object);
}

void Tilemap::SetTile(Vector3Int cell, const Ref<Tile>& tile) {
    const auto found = _tiles.find(cell);
    if (found != _tiles.end()) {
        // The old object goes first, for a replaced tile as for a cleared one; the entry below
        // forgets it.
        if (const Ref<SceneObject> object = found->second.Object)
            object->Destroy();
        if (!tile) {
            _tiles.erase(found);
            std::erase(_order, cell);
            // Encapsulate can only grow the box, so clearing a cell means building it again from
            // the cells left.
            RecomputeBounds();
            TileChanged.Raise(cell);
            return;
        }
        // A repainted cell keeps its place in _order, and the bounds already hold it.
        found->second = {tile, {}};
        MakeObject(cell, found->second);
        TileChanged.Raise(cell);
        return;
    }
    // Clearing a cell that holds nothing changes nothing and raises no event.
    if (!tile)
        return;
    // The reference stays good for the calls below: an unordered_map does not move its elements
    // when it grows.
    Painted& painted = _tiles[cell] = {tile, {}};
    _order.push_back(cell);
    _bounds.Encapsulate(cell);
    MakeObject(cell, painted);
    TileChanged.Raise(cell);
}

// The tile itself stays, so neither the order nor the bounds change and TileChanged is not raised.
void Tilemap::RefreshTile(Vector3Int cell) {
    const auto found = _tiles.find(cell);
    if (found == _tiles.end())
        return;
    if (const Ref<SceneObject> object = found->second.Object)
        object->Destroy();
    MakeObject(cell, found->second);
}

void Tilemap::Setup() {
    for (const TileCell& written : Cells) {
        // With a palette of 3 the indices 0 to 2 pass; an empty palette refuses each one.
        if (written.Tile < 0 || written.Tile >= static_cast<int>(Palette.size()))
            throw std::out_of_range(fmt::format("The cell ({}, {}, {}) names tile {} of a palette of {}",
                                                written.Cell.x, written.Cell.y, written.Cell.z, written.Tile,
                                                Palette.size()));
        // A cell written twice ends with the later tile, but keeps the place of the first in the
        // order.
        SetTile(written.Cell, Palette[written.Tile]);
    }
}

void Tilemap::Validate() const {
    for (const TileCell& written : Cells) {
        if (written.Tile < 0 || written.Tile >= static_cast<int>(Palette.size()))
            throw std::out_of_range(
                fmt::format("A cell names tile {} of a palette of {}", written.Tile, Palette.size()));
    }
}

void Tilemap::OnCreate() {
    // Must come before the loop, as MakeObject returns early while this is false.
    _created = true;
    // Going through _order makes the objects in the order of painting, which the hash map could
    // not give.
    for (const Vector3Int& cell : _order)
        MakeObject(cell, _tiles.at(cell));
}

void Tilemap::MakeObject(Vector3Int cell, Painted& painted) {
    // Objects wait for the map's first run, so that a map read from a template makes them in its own container.
    if (!_created || !painted.Tile || !painted.Tile->Prefab)
        return;
    const Ref<SceneObject> node = Node();
    const Ref<SceneObject> object = painted.Tile->Prefab->Instantiate(node);
    // The object was made under the map's node, so its position is given in the map's local space.
    object->SetLocalPosition(CellToLocal(cell));
    painted.Object = object;
}

void Tilemap::RecomputeBounds() {
    _bounds = {};
    for (const Vector3Int& cell : _order)
        _bounds.Encapsulate(cell);
}

void GridInformation::Setup() {
    // Where two entries share key and cell, the later one wins.
    for (const Entry& entry : Values)
        _values[entry.Key][entry.Cell] = entry.Value;
}

int GridInformation::GetPositionProperty(Vector3Int cell, std::string_view key, int defaultValue) const {
    // Looks up with find, since operator[] would add an empty table for each unknown key asked
    // for.
    const auto values = _values.find(std::string(key));
    if (values == _values.end())
        return defaultValue;
    const auto found = values->second.find(cell);
    return found == values->second.end() ? defaultValue : found->second;
}

void GridInformation::SetPositionProperty(Vector3Int cell, std::string_view key, int value) {
    _values[std::string(key)][cell] = value;
}

bool GridInformation::ErasePositionProperty(Vector3Int cell, std::string_view key) {
    const auto values = _values.find(std::string(key));
    // True when a value was there to remove. The key's table stays even when this empties it, and
    // GetAllPositions then returns no cells.
    return values != _values.end() && values->second.erase(cell) > 0;
}

std::vector<Vector3Int> GridInformation::GetAllPositions(std::string_view key) const {
    std::vector<Vector3Int> cells;
    if (const auto values = _values.find(std::string(key)); values != _values.end()) {
        for (const auto& [cell, value] : values->second)
            cells.push_back(cell);
    }
    return cells;
}

} // namespace Engine
