// The fog over an adventure level: one fog tile on each cell of a locked area, kept in a tile map of its own, and a
// value per cell of the grid that tells whether the cell is in fog. None of it is saved: each load lays it anew from
// the areas' locks.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "runtime/tasks/task.h"
#include "runtime/values/math.h"

namespace Engine {
class GridInformation;
class Renderer;
class Tile;
class Tilemap;
} // namespace Engine

namespace TansyBrook {

class AdventureLevel;
class AdventureLevelAreas;
class IFogLockHandler;
class TileFogObject;
class UnlockableArea;

/// The level's fog; one per level.
class TileFogSystem final : public Component {
public:
    /// The values of a cell under FogPropertyKey.
    enum class FogState { None = 0, Disabled = 1, Enabled = 2 };

    static constexpr const char* FogPropertyKey = "Fog";
    /// The opacity of a fog tile beside cleared ground.
    static constexpr float NearCellOpacityMultiplier = 0.8f;

    /// Collects the objects the fog hides and starts laying the fog, which follows the areas as they initialise.
    void Construct(Ref<AdventureLevel> level, Ref<AdventureLevelAreas> levelAreas);

    /// The cell under the point is in fog; throws NotInitializedException until the fog is laid.
    bool IsPositionInFog(Vector3 position) const;
    bool IsInitialized() const { return _isInitialized; }
    /// Resolves once every area has been applied.
    Task<> InitializedPromise() const { return _initializedPromise.GetTask(); }

    /// The cell had fog when the level was laid.
    bool IsFogableTile(Vector3Int cell) const;
    void SetTileFogable(Vector3Int cell, bool fogable);
    /// Lays or lifts the cell's fog tile, fading it when animated.
    void EnableTileFog(Vector3Int cell, bool enable, bool animate);

    Weak<Engine::Tilemap> FogMap;
    Weak<Engine::GridInformation> GridInformation;
    /// The maps of what the fog stands on. A cell of theirs is not drawn while the tops of the fog on it and on every
    /// cell round it hide it whole, which spares the rasteriser the ground under the fog. The sides of the fog on such
    /// a cell, which those tops paint over, are left out too.
    std::vector<Weak<Engine::Tilemap>> GroundMaps;
    /// None: the first tile of the fog map's palette.
    Ref<Engine::Tile> FogTile;

    void Validate() const override;

private:
    /// A cell that the fog round it covers whole: its fog, whose sides are left undrawn, and the pictures of its ground
    /// that were switched off for it.
    struct CoveredCell {
        Vector3Int Cell;
        Weak<TileFogObject> Fog;
        std::vector<Weak<Engine::Renderer>> Ground;
    };

    void Update() override;
    void OnDisable() override;
    Task<> InitializeAsync();
    Task<> ApplyAreaWhenInitialized(Ref<UnlockableArea> area);
    void OnAreaLockChanged(Ref<UnlockableArea> area);
    void UpdateArea(const Ref<UnlockableArea>& area, bool animate);
    Task<> EnableTileFogAsync(Vector3Int cell, bool enable);
    /// Gives each fog tile its edge against the cells without fog beside it, and lowers the opacity of those beside
    /// cleared cells and of those in a locked area drawn lighter.
    void UpdateFogTilesLook(bool animate);
    int FogValue(Vector3Int cell) const;
    /// Leaves out the ground and the fog's sides on the cells that the fog covers whole, and draws them again on those
    /// it no longer does.
    void UpdateCoveredCells();
    static void Uncover(const CoveredCell& covered);

    Weak<AdventureLevelAreas> _levelAreas;
    std::vector<Weak<IFogLockHandler>> _fogHideObjects;
    TaskSource<> _initializedPromise;
    Task<> _initialization;
    bool _isInitialized = false;
    /// By row, then across.
    std::vector<CoveredCell> _coveredCells;
};

} // namespace TansyBrook
