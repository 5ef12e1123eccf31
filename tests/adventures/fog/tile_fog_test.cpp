// The fog over a level: laid on the locked areas at load, lifted tile by tile when an area opens, and hiding the
// objects that stand in it.
#include <set>

#include <gmock/gmock.h>

#include "adventures/areas/area_conditions.h"
#include "adventures/areas/unlockable_area.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/controller/adventure_utilities.h"
#include "adventures/fog/fog_lock_handlers.h"
#include "adventures/fog/tile_fog_object.h"
#include "adventures/fog/tile_fog_system.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/cut_out.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tilemaps/tilemap.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_ids.h"
#include "support/game_test.h"

namespace TansyBrook {

/// A condition that the test satisfies by hand.
class FogSwitchCondition final : public BaseConditionBehaviour {
public:
    // Resolve comes from the base class. This method lets a test settle the condition at a moment
    // it picks, such as before the areas are initialized or in the middle of play.
    void Satisfy() { Resolve(); }
};
// Makes the type known by name, so that a level's text can put a "FogSwitchCondition" on an
// object. It describes no fields, hence the empty braces in the levels.
DESCRIBE(FogSwitchCondition, BaseConditionBehaviour) {}

namespace {

using testing::Each;
using testing::ElementsAre;

// Cells 2 wide and 2 high: row y lies 1.5 further along z, odd rows 1 further along x. Main_0 is open from the start,
// Main_1 opens when the test says so, and Main_2 never does but is drawn lighter.
constexpr std::string_view Level = R"({"name": "Brook", "AdventureLevel": {}, "GridInformation": {}, "children": [
    {"name": "Fog", "TileFogSystem": {"FogMap": ".", "GridInformation": ".."},
     "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{"Prefab": {"name": "FogTile",
         "TileFogObject": {"AppearTime": 0.2, "DisappearTime": 0.5,
             "TopOpacityEffector": "Top", "SideOpacityEffector": "Side", "OpacityEffector": "."},
         "MaterialPropertyEffector": {"PropertyName": "_Opacity", "DefaultValue": 1},
         "children": [{"name": "Top", "MaterialPropertyEffector": {"PropertyName": "_TopOpacity"}},
                      {"name": "Side", "MaterialPropertyEffector": {"PropertyName": "_SideOpacity"}}]}}],
      "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 0, 0], "Tile": 0}, {"Cell": [2, 0, 0], "Tile": 0},
                {"Cell": [3, 0, 0], "Tile": 0}, {"Cell": [0, 1, 0], "Tile": 0}, {"Cell": [1, 1, 0], "Tile": 0},
                {"Cell": [2, 1, 0], "Tile": 0}, {"Cell": [3, 1, 0], "Tile": 0}, {"Cell": [8, 6, 0], "Tile": 0}]}},
    {"name": "Areas", "children": [
        {"name": "Main_0", "UnlockableArea": {}, "FogSwitchCondition": {},
         "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}],
             "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 0, 0], "Tile": 0}]}},
        {"name": "Main_1", "UnlockableArea": {}, "FogSwitchCondition": {},
         "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}],
             "Cells": [{"Cell": [2, 0, 0], "Tile": 0}, {"Cell": [3, 0, 0], "Tile": 0}, {"Cell": [0, 1, 0], "Tile": 0},
                       {"Cell": [1, 1, 0], "Tile": 0}, {"Cell": [2, 1, 0], "Tile": 0}, {"Cell": [3, 1, 0], "Tile": 0}]},
         "children": [
             {"name": "Berry", "position": [6, 0, 0], "FogHideEffect": {"PropertyName": "_Opacity", "Duration": 0.5,
                 "IgnorePattern": "^Shadow$"},
              "children": [{"name": "Bush", "SpriteRenderer": {}, "BoxCollider": {}},
                           {"name": "Shadow", "SpriteRenderer": {}}]},
             {"name": "Crate", "position": [3, 0, 1.5], "FogLockHandler": {},
              "children": [{"name": "Lit", "FogLockDisableHandler": {}}]}]},
        {"name": "Main_2", "UnlockableArea": {"Unfog": true},
         "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}], "Cells": [{"Cell": [8, 6, 0], "Tile": 0}]}}
    ]}]})";

// Builds the level above for each test and stops just short of the fog being laid, so a test can
// look at the time before. A test that wants the fog in place runs two frames first.
class TileFogTest : public GameTest {
protected:
    // The order matters. Main_0's condition is met before the fog is constructed and the areas are
    // initialized, so that area counts as open at load and its fog lifts silently. Were it met
    // after the fog is laid, its two tiles would lift as in play and add their sounds to the
    // counts below.
    TileFogTest() : _root(Instantiate(Level)) {
        RunFrames(1);
        _level = _root->GetComponent<AdventureLevel>();
        _areas = New<AdventureLevelAreas>(_root);
        _level->Construct(_areas);
        _fog = _root->Find("Fog")->GetComponent<TileFogSystem>();
        _map = _root->Find("Fog")->GetComponent<Tilemap>();
        Switch("Main_0")->Satisfy();
        _fog->Construct(_level, _areas);
        _areas->Initialize();
    }

    Ref<FogSwitchCondition> Switch(const std::string& area) const {
        return _root->Find("Areas/" + area)->GetComponent<FogSwitchCondition>();
    }
    // The world place of a cell, by the layout described above the level. Cell (3, 0) lies at x 6,
    // z 0, which is where Berry stands; cell (1, 1) lies at x 1 * 2 + 1 = 3, z 1.5, which is where
    // Crate stands. So both stand on cells of Main_1.
    Vector3 At(Vector3Int cell) const { return _map->CellToWorld(cell); }
    // Reads the effector on the tile's own root, which carries the dimming of the whole tile, not
    // the ones on its Top and Side. The cell must still have a tile, as the object found there is
    // used unchecked.
    float Opacity(Vector3Int cell) const {
        return _map->GetInstantiatedObject(cell)->GetComponent<MaterialPropertyEffector>()->Value();
    }
    Ref<FogHideEffect> Berry() const { return _root->Find("Areas/Main_1/Berry")->GetComponent<FogHideEffect>(); }
    /// The fog's sounds posted since the last call.
    int TakeFogSounds() {
        int count = 0;
        // The loop moves _seen itself, so the next call goes on where this one stopped and no
        // sound is counted twice. Other sounds are passed over but still count as seen.
        for (const auto& history = Audio::Current().History(); _seen < history.size(); ++_seen)
            count += history[_seen].Id == SoundIds::EVENTS::STINGER_FOGDISAPPEAR ? 1 : 0;
        return count;
    }

    Ref<SceneObject> _root;
    Ref<AdventureLevel> _level;
    Ref<AdventureLevelAreas> _areas;
    Ref<TileFogSystem> _fog;
    Ref<Tilemap> _map;
    // Index of the first entry in the audio history that TakeFogSounds has not looked at yet.
    size_t _seen = 0;
};

TEST_F(TileFogTest, TheFogAnswersOnlyOnceLaidAndThenLiesOnTheLockedAreasAlone) {
    // No frame has run since the areas were initialized in the constructor, so the fog is not laid
    // yet.
    EXPECT_FALSE(_fog->IsInitialized());
    // Asking too early is an error and not a plain "no", which a caller could take for open
    // ground. The cast drops the answer, since the throw is what matters here.
    EXPECT_THROW((void)_fog->IsPositionInFog(At({2, 0, 0})), NotInitializedException);
    RunFrames(2);
    ASSERT_TRUE(_fog->IsInitialized());
    EXPECT_TRUE(_fog->InitializedPromise().IsCompleted());

    EXPECT_FALSE(_fog->IsPositionInFog(At({0, 0, 0}))) << "opened at load";
    EXPECT_FALSE(_map->HasTile({1, 0, 0}));
    // IsFogableTile speaks of where fog was painted, not of where it lies now: (1, 0) has lost its
    // tile and still counts, while (-3, 0) never had one and does not.
    EXPECT_TRUE(_fog->IsFogableTile({1, 0, 0})) << "fog was there";
    EXPECT_TRUE(_fog->IsPositionInFog(At({2, 1, 0})));
    EXPECT_TRUE(_fog->IsPositionInFog(At({8, 6, 0})));
    EXPECT_FALSE(_fog->IsPositionInFog(At({-3, 0, 0}))) << "never fogged";
    EXPECT_FALSE(_fog->IsFogableTile({-3, 0, 0}));
    EXPECT_EQ(TakeFogSounds(), 0) << "what is open at load lifts without a sound";

    // Beside the cleared cells, as hexagons touch; (2, 1) touches (1, 0) only across the corner of the block.
    EXPECT_FLOAT_EQ(Opacity({2, 0, 0}), TileFogSystem::NearCellOpacityMultiplier);
    // In world places, (0, 1) at x 1 sits above and between the open cells at x 0 and x 2, and (1,
    // 1) at x 3 sits 1 to the right of the open (1, 0) at x 2. Two cells of neighbouring rows
    // touch when their x differs by 1.
    EXPECT_FLOAT_EQ(Opacity({0, 1, 0}), TileFogSystem::NearCellOpacityMultiplier);
    EXPECT_FLOAT_EQ(Opacity({1, 1, 0}), TileFogSystem::NearCellOpacityMultiplier);
    // (2, 1) stands at x 5, which is 3 away from (1, 0) at x 2, so it keeps its full opacity. A
    // neighbour test that ignored the shift of odd rows, or took in all eight cells of a square
    // grid, would give wrong answers here.
    EXPECT_FLOAT_EQ(Opacity({2, 1, 0}), 1);
    EXPECT_FLOAT_EQ(Opacity({3, 0, 0}), 1);
    // No cleared cell lies anywhere near (8, 6), so the lighter look comes from the area's Unfog
    // flag. The flag changes the look alone: the cell was found to be in fog above.
    EXPECT_FLOAT_EQ(Opacity({8, 6, 0}), TileFogSystem::NearCellOpacityMultiplier) << "a locked area drawn lighter";

    // A tile keeps two kinds of opacity apart. The values on Top and Side carry its appearing and
    // fading, and the one on its root carries the dimming. Here, two frames after the areas were
    // initialized, the tile is fully there.
    const Ref<TileFogObject> tile = _map->GetInstantiatedObject({3, 0, 0})->GetComponent<TileFogObject>();
    EXPECT_FLOAT_EQ(tile->TopOpacityEffector->Value(), 1);
    EXPECT_FLOAT_EQ(tile->SideOpacityEffector->Value(), 1);
    // The hidden value lies just below zero, so code that asks whether an object is hidden must
    // not compare it with 0.
    EXPECT_FLOAT_EQ(Berry()->Value(), -0.01f) << "hidden in its area's fog";
    // Hiding also switches off the renderers and colliders below the effect, so the bush can be
    // neither seen nor hit. The pattern is anchored at both ends, so it spares a child named
    // exactly "Shadow" and not one that merely has the word in its name.
    EXPECT_FALSE(_root->Find("Areas/Main_1/Berry/Bush")->GetComponent<Renderer>()->Enabled());
    EXPECT_FALSE(_root->Find("Areas/Main_1/Berry/Bush")->GetComponent<Collider>()->Enabled());
    EXPECT_TRUE(_root->Find("Areas/Main_1/Berry/Shadow")->GetComponent<Renderer>()->Enabled()) << "ignored";
    // Crate is handled by its lock handler and not by a hide effect: the child with the disabling
    // handler is switched off as a whole object while the fog lies on the crate's cell.
    EXPECT_FALSE(_root->Find("Areas/Main_1/Crate/Lit")->Active());
}

TEST_F(TileFogTest, AnAreaOpeningInPlayLiftsEachTileWithItsSoundAndShowsWhatStoodInIt) {
    RunFrames(2);
    std::vector<bool> visible;
    // Subscribed after the fog is laid, so the hiding at load is not in the list and the first
    // entry is the change that the opening brings.
    Berry()->OnSetVisibleEvent.Subscribe(_root, [&](bool shown) { visible.push_back(shown); });

    Switch("Main_1")->Satisfy();
    // No frame runs between the condition being met and these checks, so the map and the fog's
    // answers must change within that call. The cells are one beside the open ground, one in the
    // far corner and one on the odd row.
    for (const Vector3Int& cell : {Vector3Int(2, 0, 0), Vector3Int(3, 1, 0), Vector3Int(0, 1, 0)}) {
        EXPECT_FALSE(_fog->IsPositionInFog(At(cell))) << "at once";
        EXPECT_FALSE(_map->HasTile(cell));
    }
    EXPECT_TRUE(_fog->IsPositionInFog(At({8, 6, 0})));
    // Main_1 paints six cells. This is the test's first call, so it takes in the load as well, and
    // the two tiles lifted then have added nothing.
    EXPECT_EQ(TakeFogSounds(), 6) << "one for each tile";
    // The event comes once and at the start of the fade, while the effect's value has yet to
    // climb. A listener that needs the object fully visible has to wait for the value.
    EXPECT_THAT(visible, ElementsAre(true));
    EXPECT_TRUE(_root->Find("Areas/Main_1/Berry/Bush")->GetComponent<Renderer>()->Enabled());
    EXPECT_TRUE(_root->Find("Areas/Main_1/Crate/Lit")->Active());

    RunFrames(1);
    // The map has already dropped the lifted tiles, so what fades is a set of separate objects
    // under the fog. They can be found among its children but not by cell.
    ASSERT_EQ(_root->Find("Fog")->GetComponentsInChildren<TileFogObject>().size(), 7u)
        << "six copies fading beside the tile of Main_2";
    // The copies and the effect both take 0.5 seconds, so this stops close to the middle. The wide
    // band from 0.2 to 0.8 leaves room for easing and for the frame run before.
    RunSeconds(0.24);
    EXPECT_GT(Berry()->Value(), 0.2f);
    EXPECT_LT(Berry()->Value(), 0.8f);
    int halfway = 0;
    for (const Ref<TileFogObject>& tile : _root->Find("Fog")->GetComponentsInChildren<TileFogObject>()) {
        // The tile of Main_2 is among these objects too, but its top stays at 1 and falls outside
        // the band, so the count is that of the copies.
        const float top = tile->TopOpacityEffector->Value();
        halfway += top > 0.2f && top < 0.8f ? 1 : 0;
    }
    EXPECT_EQ(halfway, 6);
    // In all 0.74 seconds have passed, well beyond the 0.5 of the fade. A copy has to remove
    // itself at its end, or the fog would gather dead objects with each opening.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Berry()->Value(), 1);
    EXPECT_EQ(_root->Find("Fog")->GetComponentsInChildren<TileFogObject>().size(), 1u) << "the copies are gone";
    EXPECT_EQ(TakeFogSounds(), 0);

    // Locked again, as a cheat could: the fog falls back and fades in.
    _areas->GetById("Main_1")->SetLocked(true);
    EXPECT_TRUE(_fog->IsPositionInFog(At({2, 0, 0})));
    // Six tiles of Main_1 are back beside the one of Main_2. The two cells of Main_0 stay clear,
    // since locking one area must not fog another.
    EXPECT_EQ(_map->TileCount(), 7);
    EXPECT_THAT(visible, ElementsAre(true, false));
    // Longer than the AppearTime of 0.2, so the tiles have finished coming in.
    RunSeconds(0.3);
    // Looked up again by cell, because the tile that lay here before the opening is gone and the
    // fog has put a new object in its place.
    const Ref<TileFogObject> back = _map->GetInstantiatedObject({3, 0, 0})->GetComponent<TileFogObject>();
    EXPECT_FLOAT_EQ(back->TopOpacityEffector->Value(), 1);
    EXPECT_FLOAT_EQ(back->SideOpacityEffector->Value(), 1);
}

// Three rows of three cells under the fog of one area, on ground whose cells each draw a picture.
constexpr std::string_view Covered = R"({"name": "Glade", "AdventureLevel": {}, "GridInformation": {}, "children": [
    {"name": "Ground", "Tilemap": {"Layout": {"CellSize": [2, 2]},
         "Palette": [{"Prefab": {"name": "Grass", "children": [{"name": "Surface", "SpriteRenderer": {}}]}}],
         "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 0, 0], "Tile": 0}, {"Cell": [2, 0, 0], "Tile": 0},
                   {"Cell": [0, 1, 0], "Tile": 0}, {"Cell": [1, 1, 0], "Tile": 0}, {"Cell": [2, 1, 0], "Tile": 0},
                   {"Cell": [0, 2, 0], "Tile": 0}, {"Cell": [1, 2, 0], "Tile": 0}, {"Cell": [2, 2, 0], "Tile": 0}]}},
    {"name": "Fog", "TileFogSystem": {"FogMap": ".", "GridInformation": "..", "GroundMaps": ["../Ground"]},
     "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{"Prefab": {"name": "FogTile",
         "TileFogObject": {"DisappearTime": 0.5, "TopOpacityEffector": "Top", "SideOpacityEffector": "Side",
             "OpacityEffector": "."},
         "MaterialPropertyEffector": {"PropertyName": "_WholeOpacity", "DefaultValue": 1},
         "children": [{"name": "Top", "MaterialPropertyEffector": {"PropertyName": "_Opacity"}, "SpriteRenderer": {}},
                      {"name": "Side", "MaterialPropertyEffector": {"PropertyName": "_Opacity"}}]}}],
      "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 0, 0], "Tile": 0}, {"Cell": [2, 0, 0], "Tile": 0},
                {"Cell": [0, 1, 0], "Tile": 0}, {"Cell": [1, 1, 0], "Tile": 0}, {"Cell": [2, 1, 0], "Tile": 0},
                {"Cell": [0, 2, 0], "Tile": 0}, {"Cell": [1, 2, 0], "Tile": 0}, {"Cell": [2, 2, 0], "Tile": 0}]}},
    {"name": "Areas", "children": [
        {"name": "Main_0", "UnlockableArea": {}, "FogSwitchCondition": {},
         "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}],
             "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 0, 0], "Tile": 0}, {"Cell": [2, 0, 0], "Tile": 0},
                       {"Cell": [0, 1, 0], "Tile": 0}, {"Cell": [1, 1, 0], "Tile": 0}, {"Cell": [2, 1, 0], "Tile": 0},
                       {"Cell": [0, 2, 0], "Tile": 0}, {"Cell": [1, 2, 0], "Tile": 0},
                       {"Cell": [2, 2, 0], "Tile": 0}]}}]}]})";

// The ground and the sides of the fog over it are left undrawn only where the tops of the fog on the cell and on all
// six round it are whole and shown: the middle cell of the block, whose odd row touches (1, 0), (2, 0), (2, 2) and
// (1, 2). A top dimmed or switched off, as the testers' switch does, shows them again, and so do the fog switched off
// and the area opening, at once, its fading copies with their sides.
TEST_F(TileFogTest, TheGroundAndTheFogsSidesAreLeftOutOnlyWhereWholeFogCoversThem) {
    // The fixture has built its own level too, with its own _fog and _map. This test works on a
    // second one, so each lookup has to start from the local root.
    const Ref<SceneObject> root = Instantiate(Covered);
    RunFrames(1);
    const auto areas = New<AdventureLevelAreas>(root);
    root->GetComponent<AdventureLevel>()->Construct(areas);
    const Ref<TileFogSystem> fog = root->Find("Fog")->GetComponent<TileFogSystem>();
    // No condition has been met by now, unlike in the fixture, so all nine cells stay under fog.
    fog->Construct(root->GetComponent<AdventureLevel>(), areas);
    areas->Initialize();
    RunFrames(2);
    const Ref<Tilemap> ground = root->Find("Ground")->GetComponent<Tilemap>();
    const Ref<Tilemap> fogMap = root->Find("Fog")->GetComponent<Tilemap>();
    // Counts the ground cells whose picture is switched on. It asks the renderer and not the
    // object, so a ground tile left out is still on the map.
    const auto drawn = [&] {
        std::vector<Vector3Int> cells;
        for (const Vector3Int& cell : ground->PaintedCells())
            if (ground->GetInstantiatedObject(cell)->Find("Surface")->GetComponent<Renderer>()->Enabled())
                cells.push_back(cell);
        return cells.size();
    };
    // Held from here on as the side of the tile that now lies on (1, 1). That tile leaves the map
    // when the area opens, so hidden() is of use only until then.
    const Ref<SceneObject> middleSides = fogMap->GetInstantiatedObject({1, 1, 0})->Find("Side");
    // Tells whether the ground under the middle cell is left out and, on each call, also checks
    // that the side of the fog there agrees with it.
    const auto hidden = [&] {
        const bool left =
            !ground->GetInstantiatedObject({1, 1, 0})->Find("Surface")->GetComponent<Renderer>()->Enabled();
        EXPECT_EQ(middleSides->Active(), !left) << "the sides go with the ground";
        return left;
    };
    ASSERT_TRUE(fog->IsInitialized());
    EXPECT_TRUE(hidden());
    // Each of the other eight cells lacks fog on some side: (2, 1), for one, has nothing at (3,
    // 1). Ground left out there would show as a hole at the edge of the fog.
    EXPECT_EQ(drawn(), 8u) << "the rim of the block is seen past its fog";

    // (2, 2) stands at x 4, z 3 and the middle cell at x 3, z 1.5, so the two touch. Dimming this
    // one tile must bring back the middle's ground though the middle's own fog is whole.
    const Ref<TileFogObject> beside = fogMap->GetInstantiatedObject({2, 2, 0})->GetComponent<TileFogObject>();
    beside->UpdateOpacityMultiplier(TileFogSystem::NearCellOpacityMultiplier);
    // The change is taken up during a frame and not within the call, so each step here runs one
    // before looking.
    RunFrames(1);
    EXPECT_FALSE(hidden()) << "seen through a lighter top beside it";
    beside->UpdateOpacityMultiplier(1);
    RunFrames(1);
    EXPECT_TRUE(hidden());

    const Ref<Renderer> top = fogMap->GetInstantiatedObject({1, 0, 0})->Find("Top")->GetComponent<Renderer>();
    // This switches off the renderer and leaves the opacity at 1. A check of the opacity alone
    // would still take the top for whole and leave a gap in the picture.
    top->SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(hidden()) << "the fog switched off";
    top->SetEnabled(true);
    RunFrames(1);
    EXPECT_TRUE(hidden());

    // Here the ground is expected back at once, with no frame between. A system that is off can't
    // be counted on to put it back later.
    fog->SetEnabled(false);
    EXPECT_FALSE(hidden()) << "the fog's system switched off";
    fog->SetEnabled(true);
    RunFrames(1);
    EXPECT_TRUE(hidden());

    root->Find("Areas/Main_0")->GetComponent<FogSwitchCondition>()->Satisfy();
    // The ground has to be there before the first frame of the fade, or the thinning fog would
    // uncover empty space.
    EXPECT_EQ(drawn(), 9u) << "while the fog's copies fade";
    RunFrames(1);
    const std::vector<Ref<TileFogObject>> copies = root->Find("Fog")->GetComponentsInChildren<TileFogObject>();
    // One area covers the whole block, so no tile is left on the map and all nine objects are
    // copies.
    ASSERT_EQ(copies.size(), 9u);
    // The copy of the middle tile is the one that counts: its original had the side switched off,
    // and a copy that took this over would fade without sides.
    for (const Ref<TileFogObject>& copy : copies)
        EXPECT_TRUE(copy->Node()->Find("Side")->Active());
}

// Four cells across and three rows up under mist of two areas: Near, the two nearest cells, which the test opens, and
// Far, all the rest, which stays shut. The tops show the level's own pictures.
constexpr std::string_view Edges = R"({"name": "Edges", "AdventureLevel": {}, "GridInformation": {}, "children": [
    {"name": "Fog", "TileFogSystem": {"FogMap": ".", "GridInformation": ".."},
     "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{"Prefab": {"name": "FogTile",
         "TileFogObject": {"AppearTime": 0.2, "DisappearTime": 0.5, "TopOpacityEffector": "Top",
             "SideOpacityEffector": "Side", "OpacityEffector": ".",
             "TopSprites": ["Adventures/World/Fog/Mist1"], "EdgeSprites": ["Adventures/World/Fog/MistEdge1"],
             "WispSprites": ["Adventures/World/Fog/MistWisps"]},
         "MaterialPropertyEffector": {"PropertyName": "_WholeOpacity", "DefaultValue": 1},
         "children": [{"name": "Top", "MaterialPropertyEffector": {"PropertyName": "_Opacity", "DefaultValue": 1},
                       "children": [{"name": "Cloud", "rotation": [90, 0, 0],
                                     "Panel": {"Sprite": "Adventures/World/Fog/Mist1", "Size": [2, 2]}}]},
                      {"name": "Side", "MaterialPropertyEffector": {"PropertyName": "_Opacity", "DefaultValue": 1}}]}}],
      "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 0, 0], "Tile": 0}, {"Cell": [2, 0, 0], "Tile": 0},
                {"Cell": [3, 0, 0], "Tile": 0}, {"Cell": [0, 1, 0], "Tile": 0}, {"Cell": [1, 1, 0], "Tile": 0},
                {"Cell": [2, 1, 0], "Tile": 0}, {"Cell": [3, 1, 0], "Tile": 0}, {"Cell": [0, 2, 0], "Tile": 0},
                {"Cell": [1, 2, 0], "Tile": 0}, {"Cell": [2, 2, 0], "Tile": 0}, {"Cell": [3, 2, 0], "Tile": 0}]}},
    {"name": "Areas", "children": [
        {"name": "Near", "UnlockableArea": {}, "FogSwitchCondition": {},
         "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}],
             "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 0, 0], "Tile": 0}]}},
        {"name": "Far", "UnlockableArea": {}, "FogSwitchCondition": {},
         "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}],
             "Cells": [{"Cell": [2, 0, 0], "Tile": 0}, {"Cell": [3, 0, 0], "Tile": 0}, {"Cell": [0, 1, 0], "Tile": 0},
                       {"Cell": [1, 1, 0], "Tile": 0}, {"Cell": [2, 1, 0], "Tile": 0}, {"Cell": [3, 1, 0], "Tile": 0},
                       {"Cell": [0, 2, 0], "Tile": 0}, {"Cell": [1, 2, 0], "Tile": 0}, {"Cell": [2, 2, 0], "Tile": 0},
                       {"Cell": [3, 2, 0], "Tile": 0}]}}]}]})";

// The mist thins toward the ground past its rim from the start, and toward the cells that an opening clears, each edge
// tile turned to face them; beside cleared cells it is drawn lighter too. It comes in softly over the deep mist it was,
// which thins away above it; the cells further in keep the deep mist.
TEST_F(GameTest, TheMistBesideOpenGroundThinsTowardItAndMovesBackSoftly) {
    const Ref<SceneObject> root = Instantiate(Edges);
    RunFrames(1);
    const auto areas = New<AdventureLevelAreas>(root);
    const Ref<AdventureLevel> level = root->GetComponent<AdventureLevel>();
    level->Construct(areas);
    const Ref<TileFogSystem> fog = root->Find("Fog")->GetComponent<TileFogSystem>();
    const Ref<Tilemap> map = root->Find("Fog")->GetComponent<Tilemap>();
    // Both conditions are still unmet, so the whole field of twelve cells is laid under mist and
    // the first looks depend on the rim alone.
    fog->Construct(level, areas);
    areas->Initialize();
    RunFrames(2);
    ASSERT_TRUE(fog->IsInitialized());
    const auto tileAt = [&](Vector3Int cell) {
        return map->GetInstantiatedObject(cell)->GetComponent<TileFogObject>();
    };
    // Pictures are told apart by address, so the panel has to show the very sprite that the tile
    // holds in its lists. Each list has a single entry here, which makes front() the one possible
    // choice.
    const auto picture = [](const Ref<TileFogObject>& tile) {
        return tile->TopOpacityEffector->Node()->Find("Cloud")->GetComponent<Panel>()->Sprite.Get();
    };
    // The dimming of the whole tile, from its root. The top's own value would not do, since it
    // moves while a look changes.
    const auto whole = [](const Ref<TileFogObject>& tile) { return tile->OpacityEffector->Value(); };
    // Only (1, 1) and (2, 1) have fog on every side; the rest thin toward the rim, the corners to wisps, but are drawn
    // whole.
    for (const Vector3Int& cell : map->PaintedCells()) {
        // (1, 1) touches (0, 1), (2, 1), (1, 0), (2, 0), (1, 2) and (2, 2), all painted. (3, 1)
        // would need (4, 1), (4, 0) and (4, 2), which are past the rim, so three of its sides are
        // clear.
        const bool inside = cell == Vector3Int(1, 1, 0) || cell == Vector3Int(2, 1, 0);
        const Ref<TileFogObject> tile = tileAt(cell);
        EXPECT_EQ(tile->Edge().ClearSides == 0, inside) << cell.x << "," << cell.y;
        EXPECT_EQ(picture(tile) == tile->TopSprites.front().Get(), inside);
        EXPECT_FLOAT_EQ(whole(tile), 1);
    }

    root->Find("Areas/Near")->GetComponent<FogSwitchCondition>()->Satisfy();
    RunFrames(1);
    // Beside (0, 0) and (1, 0): (2, 0) on its row, and (0, 1) and (1, 1) of the odd row above, shifted to the right.
    for (const Vector3Int& cell : {Vector3Int(2, 0, 0), Vector3Int(0, 1, 0), Vector3Int(1, 1, 0)}) {
        // Three clear sides still make an edge and not wisps: (2, 0) has the cleared (1, 0) on its
        // left and two sides past the rim below it.
        EXPECT_EQ(picture(tileAt(cell)), tileAt(cell)->EdgeSprites.front().Get()) << cell.x << "," << cell.y;
        EXPECT_FLOAT_EQ(whole(tileAt(cell)), TileFogSystem::NearCellOpacityMultiplier);
    }
    // Sides past the rim thin the picture but do not dim the tile. Dimming is for neighbours of
    // cleared cells, and (3, 0) has none.
    EXPECT_FLOAT_EQ(whole(tileAt({3, 0, 0})), 1) << "beside the rim only";
    // (1, 1) has only the cleared (1, 0) open beside it: the picture thins toward its right, which the top's turn
    // brings to face it.
    const Ref<TileFogObject> edge = tileAt({1, 1, 0});
    EXPECT_EQ(edge->Edge().ClearSides, 1);
    const Vector3 right = edge->TopOpacityEffector->Node()->LocalRotation() * Vector3(1, 0, 0);
    // From (1, 1) at x 3, z 1.5 to (1, 0) at x 2, z 0 the way is (-1, 0, -1.5). Height is left out
    // of the comparison, and a dot product above 0.9 means the two directions lie within about 26
    // degrees of each other.
    const Vector3 way = map->CellToWorld({1, 0, 0}) - map->CellToWorld({1, 1, 0});
    EXPECT_GT(glm::dot(glm::normalize(Vector2(right.x, right.z)), glm::normalize(Vector2(way.x, way.z))), 0.9f);
    // On the row below, (2, 1) touches (2, 0) and (3, 0), which are both still under mist, so its
    // look has no reason to change.
    EXPECT_EQ(picture(tileAt({2, 1, 0})), tileAt({2, 1, 0})->TopSprites.front().Get()) << "further in";
    // The two lifting copies and, over each tile whose look changed, its old look thinning away, while the tile's own
    // top comes in.
    EXPECT_GT(root->Find("Fog")->GetComponentsInChildren<TileFogObject>().size(), 10u + 2u);
    // A quarter of a second is already more than the AppearTime of 0.2. A top still below 0.8
    // shows that a change of look runs slower than a fresh tile's coming in.
    RunSeconds(0.25);
    const float coming = edge->TopOpacityEffector->Value();
    EXPECT_GT(coming, 0.2f);
    EXPECT_LT(coming, 0.8f);
    // Together 0.65 seconds, past the DisappearTime of 0.5. What remains are the ten tiles of Far.
    RunSeconds(0.4);
    EXPECT_EQ(root->Find("Fog")->GetComponentsInChildren<TileFogObject>().size(), 10u) << "the copies are gone";
    EXPECT_FLOAT_EQ(edge->TopOpacityEffector->Value(), 1);

    // Ground clear on opposite sides, or on most, leaves only wisps; a look that does not change makes no copy.
    const Ref<TileFogObject> middle = tileAt({2, 1, 0});
    // Directions to opposite sides cancel out, as (1, 0) and (-1, 0) do, so Toward is zero and
    // there is no way for an edge picture to face.
    middle->SetEdge({.Toward = {0, 0}, .ClearSides = 2}, true);
    EXPECT_EQ(picture(middle), middle->WispSprites.front().Get());
    // This time there is a direction, but with five of six sides clear the count decides. The
    // picture is the same as before, so this call adds no copy.
    middle->SetEdge({.Toward = {1, 0}, .ClearSides = 5}, true);
    EXPECT_EQ(picture(middle), middle->WispSprites.front().Get());
    RunFrames(1);
    // Ten tiles and the copy made when the first call replaced the deep picture by wisps.
    EXPECT_EQ(root->Find("Fog")->GetComponentsInChildren<TileFogObject>().size(), 11u) << "one copy, of the deep look";
}

using FogHideEffectTest = GameTest;

// The alias gives this test a suite name of its own on the plain GameTest fixture. No fog is
// built: Hide and Show are called by hand.
TEST_F(FogHideEffectTest, WithoutADurationItShowsAtOnce) {
    const Ref<SceneObject> root = Instantiate(R"({"name": "Stump", "FogHideEffect": {"PropertyName": "_Opacity",
        "Duration": 0}, "children": [{"name": "Wood", "SpriteRenderer": {}}]})");
    RunFrames(1);
    const Ref<FogHideEffect> effect = root->GetComponent<FogHideEffect>();
    effect->Hide();
    EXPECT_FALSE(root->Find("Wood")->GetComponent<Renderer>()->Enabled());
    effect->Show();
    // No frame runs after Show, so with a duration of zero the value has to reach its end within
    // the call.
    EXPECT_FLOAT_EQ(effect->Value(), 1);
    EXPECT_TRUE(root->Find("Wood")->GetComponent<Renderer>()->Enabled());
}

// Twelve tiles of mist in a row, each of three tops; none has been shown yet.
constexpr std::string_view MistRow = R"({"name": "Mist", "children": [
    {"name": "Tile", "TileFogObject": {"DisappearTime": 0.5, "TopOpacityEffector": "Top",
         "SideOpacityEffector": "Side", "OpacityEffector": ".",
         "TopSprites": ["Adventures/World/Fog/Mist1", "Adventures/World/Fog/Mist2", "Adventures/World/Fog/Mist3"],
         "ScaleRange": [1, 1.2], "LiftRise": 1, "LiftSpread": 0.5},
     "MaterialPropertyEffector": {"PropertyName": "_WholeOpacity", "DefaultValue": 1},
     "children": [{"name": "Top", "MaterialPropertyEffector": {"PropertyName": "_Opacity", "DefaultValue": 1},
                   "children": [{"name": "Cloud", "rotation": [90, 0, 0],
                                 "Panel": {"Sprite": "Adventures/World/Fog/Mist1", "Size": [2, 2]}}]},
                  {"name": "Side", "MaterialPropertyEffector": {"PropertyName": "_Opacity", "DefaultValue": 1}}]}]})";

TEST_F(GameTest, EachMistTileTakesItsLookFromItsPlaceAndALiftingOneRisesAndSwellsAsItFades) {
    const Ref<SceneObject> row = Instantiate(MistRow);
    const Ref<SceneObject> first = row->Find("Tile");
    // The places are set before the first frame, because a tile takes its look from where it
    // stands. The fifth clone, for example, goes to x 8.65, z 3, as 5 % 3 is 2. The original stays
    // at the origin.
    for (int i = 1; i < 12; ++i)
        first->Clone(row)->SetLocalPosition(
            Vector3(1.73f * static_cast<float>(i), 0, 1.5f * static_cast<float>(i % 3)));
    RunFrames(1);
    struct Look {
        Quaternion Turn;
        float Scale;
        Ref<Sprite> Picture;
    };
    // The turn and the scale are read from the Top and not from the tile's root, which is left
    // free for the movement of a lifting copy.
    const auto lookOf = [](const Ref<TileFogObject>& tile) {
        const Ref<SceneObject> top = tile->TopOpacityEffector->Node();
        return Look{top->LocalRotation(), top->LocalScale().x, top->Find("Cloud")->GetComponent<Panel>()->Sprite};
    };
    std::set<const Sprite*> pictures;
    std::set<int> turns;
    const auto tiles = row->GetComponentsInChildren<TileFogObject>();
    ASSERT_EQ(tiles.size(), 12u);
    for (const Ref<TileFogObject>& tile : tiles) {
        const Look look = lookOf(tile);
        EXPECT_GE(look.Scale, 1.0f) << "never smaller than the cell it covers";
        EXPECT_LE(look.Scale, 1.2f);
        ASSERT_TRUE(look.Picture);
        pictures.insert(look.Picture.Get());
        // Rounded to whole degrees so that float noise does not make two turns out of one. The
        // angle has no direction, so turns of 60 and -60 count as the same; the set can come out
        // too small but not too large.
        turns.insert(static_cast<int>(std::lround(glm::degrees(glm::angle(look.Turn)))));
    }
    // The looks follow from the places, so the same twelve places give the same result on each run
    // and this is no matter of luck.
    EXPECT_EQ(pictures.size(), 3u) << "all three tops are shown";
    EXPECT_GT(turns.size(), 2u) << "the tops are turned apart";

    // A copy, as a lifting tile's, looks as the tile it copies; it rises and swells as it fades, and then goes.
    const Ref<TileFogObject> tile = tiles[5];
    // The copy stands in the same place as its tile, which is what gives it the same look. A
    // different one would make the mist jump at the moment it starts to lift.
    const Ref<TileFogObject> copy = tile->Clone();
    RunFrames(1);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(lookOf(copy).Turn, lookOf(tile).Turn, 1e-4f)));
    EXPECT_EQ(lookOf(copy).Picture, lookOf(tile).Picture);
    // Taken before the fade begins, since the copy moves from its first step on.
    const Vector3 from = copy->Node()->LocalPosition();
    const Task<> lifting = copy->DisappearAsync();
    RunSeconds(0.25);
    // With a LiftRise of 1 an even rise would reach 0.5 after half of the 0.5 seconds, so more
    // than that means it starts fast and slows down. The scale goes the same way: a LiftSpread of
    // 0.5 would give an even 1.25 here.
    EXPECT_GT(copy->Node()->LocalPosition().y, from.y + 0.5f) << "more than half the rise in half the time";
    EXPECT_GT(copy->Node()->LocalScale().x, 1.25f);
    EXPECT_GT(copy->TopOpacityEffector->Value(), 0.2f);
    EXPECT_LT(copy->TopOpacityEffector->Value(), 0.8f);
    RunSeconds(0.4);
    EXPECT_EQ(row->GetComponentsInChildren<TileFogObject>().size(), 12u) << "the copy is gone, the tile stays";
    // The root keeps a scale of 1 although its top may be scaled up to 1.2, as the look is set on
    // the top and the lifting on the root of the copy.
    EXPECT_FLOAT_EQ(tile->Node()->LocalScale().x, 1) << "the tile itself never moved";
}

} // namespace
} // namespace TansyBrook
