#include "adventures/fog/tile_fog_system.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "adventures/areas/tilemap_utils.h"
#include "adventures/areas/unlockable_area.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/controller/adventure_utilities.h"
#include "adventures/fog/fog_lock_handlers.h"
#include "adventures/fog/tile_fog_object.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tilemaps/tilemap.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

Ref<TileFogObject> FogObjectAt(const Tilemap& fogMap, Vector3Int cell) {
    const Ref<SceneObject> object = fogMap.GetInstantiatedObject(cell);
    return object ? object->GetComponent<TileFogObject>() : nullptr;
}

} // namespace

DESCRIBE(TileFogSystem, Component) {
    FIELD(FogMap);
    FIELD(FogTile);
    FIELD(GridInformation);
    FIELD(GroundMaps);
    PROPERTY(IsInitialized);
}

void TileFogSystem::Validate() const {
    if (!FogMap)
        throw std::invalid_argument("TileFogSystem needs its FogMap");
    if (!GridInformation)
        throw std::invalid_argument("TileFogSystem needs the level's GridInformation");
}

void TileFogSystem::Construct(Ref<AdventureLevel> level, Ref<AdventureLevelAreas> levelAreas) {
    _levelAreas = levelAreas;
    // A fog map written with one tile needs it named only once.
    if (const Ref<Tilemap> fogMap = FogMap; !FogTile && fogMap && !fogMap->Palette.empty())
        FogTile = fogMap->Palette.front();
    _fogHideObjects.clear();
    for (const Ref<IFogLockHandler>& handler : level->Node()->GetComponentsInChildren<IFogLockHandler>())
        _fogHideObjects.emplace_back(handler);
    _initialization = InitializeAsync();
}

Task<> TileFogSystem::InitializeAsync() {
    co_await NextFrame(DestroyToken());
    const Ref<Tilemap> fogMap = FogMap;
    const Ref<Engine::GridInformation> grid = GridInformation;
    for (const Vector3Int& cell : fogMap->GetCellBounds().AllPositions()) {
        if (!fogMap->HasTile(cell))
            continue;
        grid->SetPositionProperty(cell, FogPropertyKey, static_cast<int>(FogState::Enabled));
        if (const Ref<TileFogObject> fog = FogObjectAt(*fogMap, cell))
            fog->ForceUpdateOpacity(1);
    }
    std::vector<Task<>> areas;
    if (const Ref<AdventureLevelAreas> levelAreas = _levelAreas) {
        for (const Ref<UnlockableArea>& area : levelAreas->Areas())
            areas.push_back(ApplyAreaWhenInitialized(area));
    }
    co_await WhenAll(std::move(areas));
    // Each area laid its fog; the edges are found once all of it lies.
    UpdateFogTilesLook(false);
    UpdateCoveredCells();
    _isInitialized = true;
    _initializedPromise.SetResult();
}

Task<> TileFogSystem::ApplyAreaWhenInitialized(Ref<UnlockableArea> area) {
    co_await area->IfInitialized();
    UpdateArea(area, false);
    area->LockStateChanged.Subscribe(this, &TileFogSystem::OnAreaLockChanged);
}

void TileFogSystem::OnAreaLockChanged(Ref<UnlockableArea> area) {
    UpdateArea(area, true);
}

bool TileFogSystem::IsPositionInFog(Vector3 position) const {
    if (!_isInitialized)
        throw NotInitializedException();
    const Ref<Tilemap> fogMap = FogMap;
    return FogValue(TilemapUtils::WorldToCellFlat(*fogMap, position)) == static_cast<int>(FogState::Enabled);
}

int TileFogSystem::FogValue(Vector3Int cell) const {
    const Ref<Engine::GridInformation> grid = GridInformation;
    return grid ? grid->GetPositionProperty(cell, FogPropertyKey, static_cast<int>(FogState::None))
                : static_cast<int>(FogState::None);
}

bool TileFogSystem::IsFogableTile(Vector3Int cell) const {
    return FogValue(cell) != static_cast<int>(FogState::None);
}

void TileFogSystem::SetTileFogable(Vector3Int cell, bool fogable) {
    const Ref<Engine::GridInformation> grid = GridInformation;
    grid->SetPositionProperty(cell, FogPropertyKey, static_cast<int>(fogable ? FogState::Enabled : FogState::Disabled));
}

void TileFogSystem::EnableTileFog(Vector3Int cell, bool enable, bool animate) {
    if (animate) {
        EnableTileFogAsync(cell, enable);
        return;
    }
    // Painting a cell makes its object anew, so it needs no refresh of its own; a cell that has the fog already keeps
    // its tile as it stands.
    const Ref<Tilemap> fogMap = FogMap;
    const Ref<Tile> tile = enable ? FogTile : nullptr;
    if (fogMap->GetTile(cell) != tile)
        fogMap->SetTile(cell, tile);
}

Task<> TileFogSystem::EnableTileFogAsync(Vector3Int cell, bool enable) {
    const Ref<Tilemap> fogMap = FogMap;
    if (enable) {
        fogMap->SetTile(cell, FogTile);
        if (const Ref<TileFogObject> fog = FogObjectAt(*fogMap, cell))
            co_await fog->AppearAsync();
        co_return;
    }
    // The map's own tile goes at once, so that the cell is clear from now on; a copy of it plays the fading.
    const Ref<TileFogObject> fog = FogObjectAt(*fogMap, cell);
    const Ref<TileFogObject> copy = fog ? fog->Clone() : nullptr;
    fogMap->RemoveTile(cell);
    if (copy) {
        copy->ForceUpdateOpacity(1);
        co_await copy->DisappearAsync();
    }
}

void TileFogSystem::UpdateArea(const Ref<UnlockableArea>& area, bool animate) {
    const Ref<Tilemap> areaMap = area->GetTilemap();
    if (!areaMap)
        return;
    const bool locked = area->IsLocked();
    for (const Vector3Int& cell : areaMap->GetCellBounds().AllPositions()) {
        if (!areaMap->HasTile(cell) || !IsFogableTile(cell))
            continue;
        SetTileFogable(cell, locked);
        EnableTileFog(cell, locked, animate);
    }
    // Cleared cells change the edges of the fog beside them in the areas round this one as well.
    if (_isInitialized)
        UpdateFogTilesLook(animate);
    // What the fog no longer covers shows from the frame that starts lifting it.
    UpdateCoveredCells();
    for (const Weak<IFogLockHandler>& weak : _fogHideObjects) {
        const Ref<IFogLockHandler> handler = weak;
        if (!handler || !TilemapUtils::IsOverlap(*areaMap, handler->Position()))
            continue;
        if (locked)
            handler->Hide();
        else
            handler->Show();
    }
}

void TileFogSystem::Update() {
    // The tops' opacity changes as areas open, fog falls and the testers' switch hides it, so it is looked at each
    // frame; while nothing changes that costs a look at each top.
    if (_isInitialized)
        UpdateCoveredCells();
}

void TileFogSystem::OnDisable() {
    // Nothing is covered while the fog is off.
    for (const CoveredCell& covered : _coveredCells)
        Uncover(covered);
    _coveredCells.clear();
}

void TileFogSystem::Uncover(const CoveredCell& covered) {
    for (const Weak<Renderer>& weak : covered.Ground)
        if (const Ref<Renderer> renderer = weak)
            renderer->SetEnabled(true);
    if (const Ref<TileFogObject> fog = covered.Fog)
        fog->HideSides(false);
}

void TileFogSystem::UpdateCoveredCells() {
    const Ref<Tilemap> fogMap = FogMap;
    if (!fogMap)
        return;
    const auto byRow = [](Vector3Int a, Vector3Int b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); };
    // Each top is looked at once, and the cells round a cell are then looked up among those that hide.
    std::vector<Vector3Int> opaque;
    for (const Vector3Int& cell : fogMap->PaintedCells())
        if (const Ref<TileFogObject> fog = FogObjectAt(*fogMap, cell); fog && fog->IsTopOpaque())
            opaque.push_back(cell);
    std::ranges::sort(opaque, byRow);
    // A cell's own top stands above it, seen a little further off; the tops of the cells round it cover its edges, and
    // paint over its sides, which stand below them.
    std::vector<Vector3Int> hidden;
    for (const Vector3Int& cell : opaque) {
        bool covered = true;
        for (int x = cell.x - 1; x <= cell.x + 1 && covered; ++x)
            for (int y = cell.y - 1; y <= cell.y + 1 && covered; ++y) {
                const Vector3Int neighbour(x, y, 0);
                covered = !TilemapUtils::IsCellsNear(cell, neighbour, 0, 1) ||
                          std::ranges::binary_search(opaque, neighbour, byRow);
            }
        if (covered)
            hidden.push_back(cell);
    }
    if (std::ranges::equal(hidden, _coveredCells, {}, {}, &CoveredCell::Cell))
        return;
    // Only what this switched off is switched on again: a picture of the ground that was off already stays off.
    std::vector<CoveredCell> still;
    for (CoveredCell& was : _coveredCells) {
        if (std::ranges::binary_search(hidden, was.Cell, byRow))
            still.push_back(std::move(was));
        else
            Uncover(was);
    }
    std::vector<CoveredCell> now;
    auto kept = still.begin();
    for (const Vector3Int& cell : hidden) {
        if (kept != still.end() && kept->Cell == cell) {
            now.push_back(std::move(*kept++));
            continue;
        }
        CoveredCell& made = now.emplace_back(CoveredCell{.Cell = cell, .Fog = FogObjectAt(*fogMap, cell)});
        made.Fog->HideSides(true);
        for (const Weak<Tilemap>& weak : GroundMaps) {
            const Ref<Tilemap> ground = weak;
            const Ref<SceneObject> object = ground ? ground->GetInstantiatedObject(cell) : nullptr;
            if (!object)
                continue;
            for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(true))
                if (renderer->Enabled()) {
                    renderer->SetEnabled(false);
                    made.Ground.emplace_back(renderer);
                }
        }
    }
    _coveredCells = std::move(now);
}

void TileFogSystem::UpdateFogTilesLook(bool animate) {
    const Ref<Tilemap> fogMap = FogMap;
    std::vector<Vector3Int> lighter;
    if (const Ref<AdventureLevelAreas> levelAreas = _levelAreas)
        for (const Ref<UnlockableArea>& area : levelAreas->Areas())
            if (const Ref<Tilemap> areaMap = area->GetTilemap(); area->Unfog && areaMap)
                for (const Vector3Int& cell : areaMap->PaintedCells())
                    lighter.push_back(cell);
    const auto byRow = [](Vector3Int a, Vector3Int b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); };
    std::ranges::sort(lighter, byRow);
    for (const Vector3Int& cell : fogMap->PaintedCells()) {
        const Ref<TileFogObject> fog = FogObjectAt(*fogMap, cell);
        if (!fog)
            continue;
        // The mist thins toward every cell beside it without fog, the ground past the level's rim as well, but is drawn
        // lighter only beside ground that was cleared: along the rim it keeps hiding the ground as a whole top does.
        FogEdge edge;
        bool besideCleared = false;
        const Vector3 at = fogMap->CellToWorld(cell);
        for (int x = cell.x - 1; x <= cell.x + 1; ++x)
            for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
                const Vector3Int neighbour(x, y, 0);
                if (!TilemapUtils::IsCellsNear(cell, neighbour, 0, 1) || fogMap->HasTile(neighbour))
                    continue;
                const Vector3 way = fogMap->CellToWorld(neighbour) - at;
                edge.Toward += glm::normalize(Vector2(way.x, way.z));
                ++edge.ClearSides;
                besideCleared = besideCleared || IsFogableTile(neighbour);
            }
        fog->SetEdge(edge, animate);
        const bool lowered = besideCleared || std::ranges::binary_search(lighter, cell, byRow);
        fog->UpdateOpacityMultiplier(lowered ? NearCellOpacityMultiplier : 1.0f);
    }
}

} // namespace TansyBrook
