/*
 * Checks the hexagon arithmetic on its own first, then the tilemap and the per-cell integer store
 * that are built from JSON inside a running game. The layout turns cells into plane positions and
 * back. The tilemap places prefab objects with it, keeps its painted bounds current and announces
 * changed cells. Cells are written as x, y, 0 nearly throughout, with odd rows shifted half a cell
 * to the right.
 */
#include "engine/tilemaps/tilemap.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// The range includes negative odd rows, where a parity test based on a plain remainder would
// easily go wrong.
TEST(HexLayoutTest, EveryCellContainsItsCentreAndTheEdgesOfItsNeighbours) {
    const HexLayout layout{.CellSize = {2, 3}};
    for (int y = -3; y <= 3; ++y) {
        for (int x = -3; x <= 3; ++x) {
            const Vector3Int cell{x, y, 0};
            const Vector2 center = layout.CellCenter(cell);
            EXPECT_EQ(layout.CellAt(center), cell);
            for (const Vector3Int& neighbour : HexLayout::Neighbours(cell)) {
                EXPECT_EQ(HexLayout::Distance(cell, neighbour), 1) << x << "," << y;
                // Two neighbours share an edge halfway between their centres, so 0.45 of the way
                // must still be this cell and 0.55 the next one. The exact middle is avoided
                // because it belongs to neither clearly.
                const Vector2 toward = layout.CellCenter(neighbour) - center;
                EXPECT_EQ(layout.CellAt(center + toward * 0.45f), cell) << x << "," << y;
                EXPECT_EQ(layout.CellAt(center + toward * 0.55f), neighbour) << x << "," << y;
            }
        }
    }
    // Row 1 is odd, so x = 1 * 2 + 1 = 3. Rows overlap by a quarter of the height, so y = 3 * 0.75
    // = 2.25.
    EXPECT_EQ(layout.CellCenter({1, 1, 0}), Vector2(3, 2.25f)) << "odd rows sit half a cell to the right";
}

// The z part does not count, hence 0 for a difference of 5. A step to another row also moves half
// a cell sideways: from (2, -3) to (-1, 2) the centres are 3.5 cells apart, five row steps cover
// 2.5 of that, and one sideways step remains, making 6.
TEST(HexLayoutTest, DistancesCountStepsOverNeighbours) {
    const std::vector<std::tuple<Vector3Int, Vector3Int, int>> cases = {
        {{0, 0, 0}, {0, 0, 5}, 0}, {{0, 0, 0}, {3, 0, 0}, 3}, {{0, 0, 0}, {0, 1, 0}, 1},   {{0, 0, 0}, {-1, 1, 0}, 1},
        {{0, 1, 0}, {1, 0, 0}, 1}, {{0, 0, 0}, {1, 2, 0}, 2}, {{0, 0, 0}, {-2, -4, 0}, 4}, {{2, -3, 0}, {-1, 2, 0}, 6},
    };
    for (const auto& [from, to, steps] : cases) {
        EXPECT_EQ(HexLayout::Distance(from, to), steps) << from.x << "," << from.y << " to " << to.x << "," << to.y;
        EXPECT_EQ(HexLayout::Distance(to, from), steps);
    }
}

using TilemapTest = GameTest;

// Layout x and y lie on the world's x and z. Cell (1, 1) has its centre at (3, 1.5), which the
// map's position turns into (13, 0, 21.5).
TEST_F(TilemapTest, PaintedCellsMakeTheirObjectsAtTheirCentresOnTheGround) {
    const Ref<SceneObject> root = Instantiate(R"({"name": "Map", "position": [10, 0, 20], "Tilemap": {
        "Layout": {"CellSize": [2, 2]},
        "Palette": [{"Prefab": {"name": "Grass"}}, {}],
        "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 1, 0], "Tile": 0}, {"Cell": [-2, 3, 0], "Tile": 1}]}})");
    const Ref<Tilemap> map = root->GetComponent<Tilemap>();
    RunFrames(1);

    EXPECT_EQ(map->TileCount(), 3);
    const Ref<SceneObject> grass = map->GetInstantiatedObject({1, 1, 0});
    ASSERT_TRUE(grass);
    EXPECT_EQ(grass->Position(), Vector3(13, 0, 21.5f));
    EXPECT_FALSE(map->GetInstantiatedObject({-2, 3, 0})) << "a tile without a prefab only marks its cell";
    EXPECT_TRUE(map->HasTile({-2, 3, 0}));
    // The height of 5 plays no part; on the ground the point is (3.4, 1.2) from the map, inside
    // cell (1, 1).
    EXPECT_EQ(map->WorldToCell({13.4f, 5, 21.2f}), Vector3Int(1, 1, 0));
    // Painted x runs from -2 to 1 and y from 0 to 3, so the size counts both ends: 4 by 4.
    EXPECT_EQ(map->GetCellBounds().Min, Vector3Int(-2, 0, 0));
    EXPECT_EQ(map->GetCellBounds().Size, Vector3Int(4, 4, 1));

    std::vector<Vector3Int> changed;
    map->TileChanged.Subscribe(map, [&](Vector3Int cell) { changed.push_back(cell); });
    map->RemoveTile({-2, 3, 0});
    // Palette entry 1 has no prefab, so the grass at (0, 0) goes while its cell stays painted. The
    // bounds therefore shrink just to the two cells left, (0, 0) and (1, 1).
    map->SetTile({0, 0, 0}, map->Palette[1]);
    RunFrames(1);
    EXPECT_EQ(changed, (std::vector<Vector3Int>{{-2, 3, 0}, {0, 0, 0}}));
    EXPECT_EQ(map->GetCellBounds().Min, Vector3Int(0, 0, 0));
    EXPECT_EQ(map->GetCellBounds().Size, Vector3Int(2, 2, 1));
    EXPECT_EQ(root->Children().size(), 1u) << "the replaced tile's object went with it";
    map->RemoveTile({5, 5, 0});
    EXPECT_EQ(changed.size(), 2u) << "clearing an unpainted cell changes nothing";
}

// The palette is empty here, so index 2 is out of range. The fault comes from checking the
// template, before any map is made.
TEST_F(TilemapTest, ACellNamingATileOutsideThePaletteFailsTheCheck) {
    const auto source =
        New<Template>("Map", Json::Parse(R"({"Tilemap": {"Cells": [{"Cell": [0, 0, 0], "Tile": 2}]}})"));
    EXPECT_THAT(source->Check(), testing::ElementsAre(HasSubstr("tile 2 of a palette of 0")));
}

// The last argument of a lookup is the answer for a cell and key without a value, which is why
// "Other" gives 7 and the erased "Fog" gives 0. Values from JSON and values set at run time share
// one store, so both count among the positions.
TEST_F(TilemapTest, GridInformationKeepsIntegersPerCellAndKey) {
    const Ref<SceneObject> root = Instantiate(R"({"GridInformation": {"Values": [
        {"Key": "Fog", "Cell": [1, 2, 0], "Value": 2}]}})");
    const Ref<GridInformation> grid = root->GetComponent<GridInformation>();
    EXPECT_EQ(grid->GetPositionProperty({1, 2, 0}, "Fog", 0), 2);
    EXPECT_EQ(grid->GetPositionProperty({1, 2, 0}, "Other", 7), 7);
    grid->SetPositionProperty({0, 0, 0}, "Fog", 1);
    EXPECT_EQ(grid->GetAllPositions("Fog").size(), 2u);
    EXPECT_TRUE(grid->ErasePositionProperty({1, 2, 0}, "Fog"));
    EXPECT_EQ(grid->GetPositionProperty({1, 2, 0}, "Fog", 0), 0);
}

} // namespace
} // namespace Engine
