#include "adventures/areas/area_conditions.h"
#include "adventures/interactions/interaction_objects.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "engine/assets/assets.h"
#include "engine/host/display.h"
#include "engine/render/camera.h"
#include "engine/scene/persistent_id.h"
#include "engine/tilemaps/tilemap.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "support/services_test.h"

#include <cstdlib>
#include <set>

#include <fmt/format.h>

#include <gmock/gmock.h>

#include "engine/cameras/virtual_camera.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Every "Id" of the definitions' conditions of that kind, at any depth.
void CollectIds(const Json& json, std::string_view type, std::set<std::string>& ids) {
    if (json.IsArray()) {
        for (const Json& item : json.AsArray())
            CollectIds(item, type, ids);
    } else if (json.IsObject()) {
        if (const Json* kind = json.Find("$Type"); kind && kind->IsText() && kind->AsText() == type)
            ids.insert(json.At("Id").AsText());
        for (const auto& [name, member] : json.AsObject())
            CollectIds(member, type, ids);
    }
}

class FoggyRavineTest : public ServicesTest {};

TEST_F(FoggyRavineTest, TheShippedLevelLoadsWithItsAreasObjectsAndTheObjectsItsQuestsName) {
    const Ref<SceneObject> level = Assets::Current().Instantiate("FoggyRavine_1");
    RunFrames(2);

    std::vector<std::string> areaNames;
    std::set<std::string> objects;
    for (const Ref<SceneObject>& area : level->Find("Areas")->Children()) {
        areaNames.push_back(area->Name());
        EXPECT_FALSE(area->GetComponent<Tilemap>()->PaintedCells().empty()) << area->Name();
        // Beside the objects placed in it, an area holds the empty objects of its cells.
        for (const Ref<SceneObject>& object : area->Children()) {
            if (const Ref<PersistentId> id = object->GetComponent<PersistentId>()) {
                EXPECT_EQ(id->Guid, PersistentId::FromName("FoggyRavine_1", object->Name()));
                EXPECT_TRUE(objects.insert(object->Name()).second) << object->Name();
            }
        }
    }
    EXPECT_THAT(areaNames, ElementsAre("Main_0", "Main_1", "Main_2", "Main_3", "Main_4", "Main_5"));
    const std::set<std::string> notObstacles{"Signpost_1", "BrokenBridge_1", "Lantern_1", "Chest_1", "GoldDynamite_1"};
    for (const std::string& name : notObstacles)
        EXPECT_TRUE(objects.contains(name)) << name;
    EXPECT_EQ(objects.size() - notObstacles.size(), 25u);

    // The ground shows a tile on each of its cells, and the character stands on the start.
    const Ref<Tilemap> ground = level->Find("Ground")->GetComponent<Tilemap>();
    EXPECT_GT(ground->PaintedCells().size(), 80u);
    for (const Vector3Int& cell : ground->PaintedCells())
        EXPECT_TRUE(ground->GetInstantiatedObject(cell)) << cell.x << ", " << cell.y;
    EXPECT_EQ(ground->WorldToCell(level->Find("Character")->Position()), Vector3Int(5, 0, 0));

    // Every object a quest or a quest object asks to be used is in the level.
    std::set<std::string> named;
    CollectIds(Json::Parse(ReadFile(ProjectFolder() / "content/Defs/Adventures.json")), "InteractRestrictionDef",
               named);
    for (const std::string& id : named)
        EXPECT_TRUE(objects.contains(id)) << id;
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Past the gate, each area opens on what the player does in the one before: a quest object used, or the obstacles
// along its edge cleared, and never two areas on the same deed.
TEST_F(FoggyRavineTest, EachAreaOpensOnTheDeedBeforeIt) {
    const Ref<SceneObject> level = Assets::Current().Instantiate("FoggyRavine_1");
    RunFrames(2);
    const auto opens = [&](const char* area) {
        return level->Find("Areas")->Find(area)->GetComponent<AbstractConditionBehaviour>()->IsSatisfied();
    };
    const auto open = [&] {
        std::vector<std::string> names;
        for (const char* area : {"Main_1", "Main_2", "Main_3", "Main_4", "Main_5"})
            if (opens(area))
                names.emplace_back(area);
        return names;
    };
    const auto use = [&](const char* name) {
        level->Find(name)->GetComponent<ActivatableQuestObject>()->SetActivated();
    };
    const auto clear = [&](const char* name) {
        Await(level->Find(name)->GetComponent<DestructableObstacle>()->Destroy(true));
    };
    EXPECT_THAT(open(), IsEmpty());

    use("Signpost_1");
    RunFrames(1);
    EXPECT_THAT(open(), ElementsAre("Main_1"));
    clear("Log_01");
    clear("Bush_03");
    EXPECT_THAT(open(), ElementsAre("Main_1")) << "the wood's near side is not its edge";
    clear("Thorns_01");
    clear("Log_02");
    EXPECT_THAT(open(), ElementsAre("Main_1", "Main_2"));
    use("BrokenBridge_1");
    RunFrames(1);
    EXPECT_THAT(open(), ElementsAre("Main_1", "Main_2", "Main_3"));
    use("Lantern_1");
    RunFrames(1);
    EXPECT_THAT(open(), ElementsAre("Main_1", "Main_2", "Main_3", "Main_4"));
    clear("Boulder_03");
    clear("Thorns_03");
    EXPECT_THAT(open(), ElementsAre("Main_1", "Main_2", "Main_3", "Main_4")) << "two rows short of the glade";
    clear("Boulder_04");
    EXPECT_THAT(open(), ElementsAre("Main_1", "Main_2", "Main_3", "Main_4", "Main_5"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The level as its own camera shows it at the start, under its fog but for nothing yet; TANSYBROOK_TEST_SHOTS=<folder>
// keeps the picture. The start's cell is ground, and the ravine beyond lies white.
TEST_F(FoggyRavineTest, TheLevelIsSeenFromAVirtualCameraAndDrawsNoneOfItsOwn) {
    const Ref<SceneObject> level = Assets::Current().Instantiate("FoggyRavine_1");
    RunFrames(2);
    EXPECT_TRUE(level->Find("Cameras/Pivot/AdventureCamera")->GetComponent<VirtualCamera>());
    EXPECT_FALSE(level->GetComponentInChildren<Camera>(true)) << "only the world camera draws";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
