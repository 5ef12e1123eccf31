// The fog over a level: laid on the locked areas at load, lifted tile by tile when an area opens, and hiding the
// objects that stand in it.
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
    void Satisfy() { Resolve(); }
};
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

class TileFogTest : public GameTest {
protected:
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
    Vector3 At(Vector3Int cell) const { return _map->CellToWorld(cell); }
    float Opacity(Vector3Int cell) const {
        return _map->GetInstantiatedObject(cell)->GetComponent<MaterialPropertyEffector>()->Value();
    }
    Ref<FogHideEffect> Berry() const { return _root->Find("Areas/Main_1/Berry")->GetComponent<FogHideEffect>(); }
    /// The fog's sounds posted since the last call.
    int TakeFogSounds() {
        int count = 0;
        for (const auto& history = Audio::Current().History(); _seen < history.size(); ++_seen)
            count += history[_seen].Id == SoundIds::EVENTS::STINGER_FOGDISAPPEAR ? 1 : 0;
        return count;
    }

    Ref<SceneObject> _root;
    Ref<AdventureLevel> _level;
    Ref<AdventureLevelAreas> _areas;
    Ref<TileFogSystem> _fog;
    Ref<Tilemap> _map;
    size_t _seen = 0;
};

TEST_F(TileFogTest, TheFogAnswersOnlyOnceLaidAndThenLiesOnTheLockedAreasAlone) {
    EXPECT_FALSE(_fog->IsInitialized());
    EXPECT_THROW((void)_fog->IsPositionInFog(At({2, 0, 0})), NotInitializedException);
    RunFrames(2);
    ASSERT_TRUE(_fog->IsInitialized());
    EXPECT_TRUE(_fog->InitializedPromise().IsCompleted());

    EXPECT_FALSE(_fog->IsPositionInFog(At({0, 0, 0}))) << "opened at load";
    EXPECT_FALSE(_map->HasTile({1, 0, 0}));
    EXPECT_TRUE(_fog->IsFogableTile({1, 0, 0})) << "fog was there";
    EXPECT_TRUE(_fog->IsPositionInFog(At({2, 1, 0})));
    EXPECT_TRUE(_fog->IsPositionInFog(At({8, 6, 0})));
    EXPECT_FALSE(_fog->IsPositionInFog(At({-3, 0, 0}))) << "never fogged";
    EXPECT_FALSE(_fog->IsFogableTile({-3, 0, 0}));
    EXPECT_EQ(TakeFogSounds(), 0) << "what is open at load lifts without a sound";

    // Beside the cleared cells, as hexagons touch; (2, 1) touches (1, 0) only across the corner of the block.
    EXPECT_FLOAT_EQ(Opacity({2, 0, 0}), TileFogSystem::NearCellOpacityMultiplier);
    EXPECT_FLOAT_EQ(Opacity({0, 1, 0}), TileFogSystem::NearCellOpacityMultiplier);
    EXPECT_FLOAT_EQ(Opacity({1, 1, 0}), TileFogSystem::NearCellOpacityMultiplier);
    EXPECT_FLOAT_EQ(Opacity({2, 1, 0}), 1);
    EXPECT_FLOAT_EQ(Opacity({3, 0, 0}), 1);
    EXPECT_FLOAT_EQ(Opacity({8, 6, 0}), TileFogSystem::NearCellOpacityMultiplier) << "a locked area drawn lighter";

    const Ref<TileFogObject> tile = _map->GetInstantiatedObject({3, 0, 0})->GetComponent<TileFogObject>();
    EXPECT_FLOAT_EQ(tile->TopOpacityEffector->Value(), 1);
    EXPECT_FLOAT_EQ(tile->SideOpacityEffector->Value(), 1);
    EXPECT_FLOAT_EQ(Berry()->Value(), -0.01f) << "hidden in its area's fog";
    EXPECT_FALSE(_root->Find("Areas/Main_1/Berry/Bush")->GetComponent<Renderer>()->Enabled());
    EXPECT_FALSE(_root->Find("Areas/Main_1/Berry/Bush")->GetComponent<Collider>()->Enabled());
    EXPECT_TRUE(_root->Find("Areas/Main_1/Berry/Shadow")->GetComponent<Renderer>()->Enabled()) << "ignored";
    EXPECT_FALSE(_root->Find("Areas/Main_1/Crate/Lit")->Active());
}

TEST_F(TileFogTest, AnAreaOpeningInPlayLiftsEachTileWithItsSoundAndShowsWhatStoodInIt) {
    RunFrames(2);
    std::vector<bool> visible;
    Berry()->OnSetVisibleEvent.Subscribe(_root, [&](bool shown) { visible.push_back(shown); });

    Switch("Main_1")->Satisfy();
    for (const Vector3Int& cell : {Vector3Int(2, 0, 0), Vector3Int(3, 1, 0), Vector3Int(0, 1, 0)}) {
        EXPECT_FALSE(_fog->IsPositionInFog(At(cell))) << "at once";
        EXPECT_FALSE(_map->HasTile(cell));
    }
    EXPECT_TRUE(_fog->IsPositionInFog(At({8, 6, 0})));
    EXPECT_EQ(TakeFogSounds(), 6) << "one for each tile";
    EXPECT_THAT(visible, ElementsAre(true));
    EXPECT_TRUE(_root->Find("Areas/Main_1/Berry/Bush")->GetComponent<Renderer>()->Enabled());
    EXPECT_TRUE(_root->Find("Areas/Main_1/Crate/Lit")->Active());

    RunFrames(1);
    ASSERT_EQ(_root->Find("Fog")->GetComponentsInChildren<TileFogObject>().size(), 7u)
        << "six copies fading beside the tile of Main_2";
    RunSeconds(0.24);
    EXPECT_GT(Berry()->Value(), 0.2f);
    EXPECT_LT(Berry()->Value(), 0.8f);
    int halfway = 0;
    for (const Ref<TileFogObject>& tile : _root->Find("Fog")->GetComponentsInChildren<TileFogObject>()) {
        const float top = tile->TopOpacityEffector->Value();
        halfway += top > 0.2f && top < 0.8f ? 1 : 0;
    }
    EXPECT_EQ(halfway, 6);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Berry()->Value(), 1);
    EXPECT_EQ(_root->Find("Fog")->GetComponentsInChildren<TileFogObject>().size(), 1u) << "the copies are gone";
    EXPECT_EQ(TakeFogSounds(), 0);

    // Locked again, as a cheat could: the fog falls back and fades in.
    _areas->GetById("Main_1")->SetLocked(true);
    EXPECT_TRUE(_fog->IsPositionInFog(At({2, 0, 0})));
    EXPECT_EQ(_map->TileCount(), 7);
    EXPECT_THAT(visible, ElementsAre(true, false));
    RunSeconds(0.3);
    const Ref<TileFogObject> back = _map->GetInstantiatedObject({3, 0, 0})->GetComponent<TileFogObject>();
    EXPECT_FLOAT_EQ(back->TopOpacityEffector->Value(), 1);
    EXPECT_FLOAT_EQ(back->SideOpacityEffector->Value(), 1);
}

using FogHideEffectTest = GameTest;

TEST_F(FogHideEffectTest, WithoutADurationItShowsAtOnce) {
    const Ref<SceneObject> root = Instantiate(R"({"name": "Stump", "FogHideEffect": {"PropertyName": "_Opacity",
        "Duration": 0}, "children": [{"name": "Wood", "SpriteRenderer": {}}]})");
    RunFrames(1);
    const Ref<FogHideEffect> effect = root->GetComponent<FogHideEffect>();
    effect->Hide();
    EXPECT_FALSE(root->Find("Wood")->GetComponent<Renderer>()->Enabled());
    effect->Show();
    EXPECT_FLOAT_EQ(effect->Value(), 1);
    EXPECT_TRUE(root->Find("Wood")->GetComponent<Renderer>()->Enabled());
}

} // namespace
} // namespace TansyBrook
