// The areas of an adventure level, the conditions that open them, and the geometry of their tile maps.
#include <gmock/gmock.h>

#include "adventures/areas/area_conditions.h"
#include "adventures/areas/tilemap_utils.h"
#include "adventures/areas/unlockable_area.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/interactions/interactable.h"
#include "adventures/interactions/interaction_objects.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "defs/adventures/adventures_def.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/scene_object.h"
#include "engine/tilemaps/tilemap.h"
#include "model/adventures/adventures_data.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"

namespace TansyBrook {

/// A condition that the test satisfies by hand.
class SwitchCondition final : public BaseConditionBehaviour {
public:
    // Resolve is inherited and marks the condition as holding. This class offers no way back, and
    // a second call changes nothing, which the count test below relies on when it satisfies A
    // twice.
    void Satisfy() { Resolve(); }
};
// The JSON levels below name the component by this type. It has no fields to fill, so its entry
// there is an empty object.
DESCRIBE(SwitchCondition, BaseConditionBehaviour) {}

/// A level object that only remembers whether it may be used.
class Lever final : public Component, public IInteractable {
public:
    Ref<Engine::SceneObject> SceneObject() const override { return Node(); }
    bool RequiresProximity() const override { return false; }
    bool IsInteractable() const override { return _isInteractable; }
    void SetIsInteractable(bool isInteractable) override { _isInteractable = isInteractable; }
    void Interact() override { Interacted.Raise(); }
    void OnClick() override { Clicked.Raise(); }

private:
    // Starts out usable, so when the area test finds the lever unusable after Initialize, the area
    // must have switched it off through SetIsInteractable.
    bool _isInteractable = true;
};
DESCRIBE(Lever, Component) {}

namespace {

using testing::ElementsAre;

// Cells 2 wide and 2 high: row y lies 1.5 further along z, odd rows 1 further along x.
constexpr std::string_view Level = R"({"name": "Brook", "AdventureLevel": {}, "children": [
    {"name": "Areas", "children": [
        {"name": "Main_0", "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{"Prefab": {"name": "Cell"}}],
            "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 0, 0], "Tile": 0}]},
         "UnlockableArea": {"UnlockCondition": {"Type": "All", "Conditions": ["Open"]},
             "ObstacleConfiguration": {"Radius": 1.1}},
         "children": [{"name": "Open", "SwitchCondition": {}}, {"name": "Lever", "Lever": {}}]},
        {"name": "Main_1", "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}],
            "Cells": [{"Cell": [0, 2, 0], "Tile": 0}]},
         "UnlockableArea": {}, "SwitchCondition": {}, "SwitchCondition#2": {}},
        {"name": "Main_2", "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}],
            "Cells": [{"Cell": [5, 5, 0], "Tile": 0}]},
         "UnlockableArea": {}}
    ]}]})";

// Each test gets its own copy of Level, with the areas handed to the level but not yet
// initialised. The tests call Initialize themselves, so they can look at an area, subscribe to it
// or satisfy its conditions beforehand.
class AreasTest : public GameTest {
protected:
    AreasTest() : _root(Instantiate(Level)) {
        RunFrames(1);
        _areas = New<AdventureLevelAreas>(_root);
        _root->GetComponent<AdventureLevel>()->Construct(_areas);
    }

    // An unknown name gives an empty reference, so a misspelt id fails where the result is used
    // rather than here.
    Ref<UnlockableArea> Area(const std::string& id) const { return _areas->GetById(id); }
    // The path starts below the root, as in "Areas/Main_0/Open". Main_1 carries two switches and
    // this returns just one of them; a test that needs both goes through GetComponents.
    Ref<SwitchCondition> Switch(const std::string& path) const {
        return _root->Find(path)->GetComponent<SwitchCondition>();
    }

    Ref<SceneObject> _root;
    Ref<AdventureLevelAreas> _areas;
};

TEST_F(AreasTest, AreasAreFoundByNameAndByPoint) {
    std::vector<std::string> ids;
    for (const Ref<UnlockableArea>& area : _areas->Areas())
        ids.push_back(area->Id());
    EXPECT_THAT(ids, ElementsAre("Main_0", "Main_1", "Main_2"));
    EXPECT_FALSE(_areas->GetById("main_0")) << "names match exactly";

    // Cell (1, 0) has its centre at x 2, z 0, so this point lies about 0.36 from it, well inside a
    // cell of radius 1.
    EXPECT_EQ(_areas->GetByPoint({2.3f, 0, 0.2f}), Area("Main_0"));
    // Cell (0, 2) has its centre at z 2 * 1.5 = 3, and its even row adds nothing to x. The point
    // hangs 4 above that.
    EXPECT_EQ(_areas->GetByPoint({0, 4, 3}), Area("Main_1")) << "height does not matter";
    EXPECT_FALSE(_areas->GetByPoint({-3, 0, 0}));
    const Ref<AdventureLevel> level = _root->GetComponent<AdventureLevel>();
    // The context is built from the id when the point falls in an area, and from the coordinates
    // with one decimal when it does not.
    EXPECT_EQ(level->GetAreaContext({2.3f, 0, 0.2f}), "area_Main_0");
    EXPECT_EQ(level->GetAreaContext({-3, 0, 0}), "pos_(-3.0;0.0)");
}

TEST_F(AreasTest, AnAreaOpensOnceItsConditionHoldsAndItsGroundAndObjectsFollow) {
    const Ref<UnlockableArea> area = Area("Main_0");
    EXPECT_TRUE(area->IsLocked()) << "locked before it initialises";
    area->MakeWalkable({0, 0, 0});
    area->MakeWalkable({1, 0, 0});
    // No tile is painted at (4, 4), so there is no tile object to carry a zone. The count of two
    // further down checks that this call adds nothing.
    area->MakeWalkable({4, 4, 0});
    std::vector<bool> seen;
    // Subscribed before Initialize, because the first signal is raised inside it. The handler
    // reads the state during the signal, which shows that IsLocked is already up to date when
    // listeners are told.
    area->LockStateChanged.Subscribe(_root, [&](const Ref<UnlockableArea>& changed) {
        EXPECT_EQ(changed, area);
        seen.push_back(changed->IsLocked());
    });

    _areas->Initialize();
    EXPECT_TRUE(area->IfInitialized().IsCompleted());
    // The area was locked before as well, yet initialising still announces it, so a listener gets
    // a starting state without asking.
    EXPECT_THAT(seen, ElementsAre(true));
    const Ref<IInteractable> lever = _root->Find("Areas/Main_0/Lever")->GetComponent<Lever>();
    EXPECT_FALSE(lever->IsInteractable());
    // Main_0 needs the prefab in its palette: the zones are looked for on the tile objects made
    // from it.
    const std::vector<Ref<NavMeshZone>> zones = _root->Find("Areas/Main_0")->GetComponentsInChildren<NavMeshZone>();
    ASSERT_EQ(zones.size(), 2u) << "a zone on each tile object, none beside them";
    for (const Ref<NavMeshZone>& zone : zones) {
        EXPECT_EQ(zone->Area, UnlockableArea::LockedNavigationArea);
        // The radius comes from ObstacleConfiguration in the JSON. With centres 2 apart, two radii
        // of 1.1 reach 0.2 past each other.
        EXPECT_FLOAT_EQ(zone->Radius, 1.1f);
    }

    // No frame runs between this call and the checks, so the signal, the lever and the zones all
    // have to change within it.
    Switch("Areas/Main_0/Open")->Satisfy();
    EXPECT_THAT(seen, ElementsAre(true, false));
    EXPECT_FALSE(area->IsLocked());
    EXPECT_TRUE(lever->IsInteractable());
    for (const Ref<NavMeshZone>& zone : zones)
        EXPECT_EQ(zone->Area, UnlockableArea::UnlockedNavigationArea);
    area->MakeWalkable({0, 0, 0});
    // Searched for again, because the vector above was filled before the last MakeWalkable and
    // would not hold a zone laid since.
    EXPECT_EQ(_root->Find("Areas/Main_0")->GetComponentsInChildren<NavMeshZone>().back()->Area,
              UnlockableArea::UnlockedNavigationArea)
        << "a zone laid after the opening is open too";
}

// Main_1 lists no conditions in its UnlockableArea entry, so it goes by the condition components
// on its own object. The "#2" in the JSON gives that object a second component of the same type.
TEST_F(AreasTest, AnAreaWhoseConditionAlreadyHoldsOpensWhileItInitialises) {
    const Ref<UnlockableArea> area = Area("Main_1");
    Switch("Areas/Main_1")->Satisfy();
    std::vector<bool> seen;
    area->LockStateChanged.Subscribe(_root,
                                     [&](const Ref<UnlockableArea>& changed) { seen.push_back(changed->IsLocked()); });
    bool lockedWhenInitialized = true;
    // Runs when the first Initialize completes. One switch is still missing then, so it reads
    // true. It does not run again for the second Initialize.
    area->IfInitialized().ContinueWith({_root, [&] { lockedWhenInitialized = area->IsLocked(); }});

    area->Initialize();
    EXPECT_TRUE(area->IsLocked()) << "with its own components, all of which must hold";
    // One of the two already holds and is satisfied again, which changes nothing; the other one
    // opens the area.
    for (const Ref<SwitchCondition>& condition : _root->Find("Areas/Main_1")->GetComponents<SwitchCondition>())
        condition->Satisfy();
    EXPECT_FALSE(area->IsLocked());

    // Anew, with both holding before it starts.
    seen.clear();
    // Both switches still hold, so this one call signals twice: the area locks first, then finds
    // its condition met and opens. The list was cleared because the first round had left the same
    // pair in it.
    area->Initialize();
    EXPECT_THAT(seen, ElementsAre(true, false)) << "locked, then opened, before it reports itself ready";
    EXPECT_TRUE(lockedWhenInitialized) << "the first initialisation came before the opening";
}

TEST_F(AreasTest, AnAreaWithoutAnyConditionStaysLockedButInitialises) {
    const Ref<UnlockableArea> area = Area("Main_2");
    // Being ready and being open are separate: with nothing to wait for, initialising completes
    // and the area stays shut.
    area->Initialize();
    RunFrames(2);
    EXPECT_TRUE(area->IsLocked());
    EXPECT_TRUE(area->IfInitialized().IsCompleted());
    // The task is cancelled rather than left pending, as nothing could complete it. If the area
    // took a cancelled task for a satisfied one, it would open here.
    EXPECT_EQ(area->UnlockCondition.IfSatisfied().Status(), TaskStatus::Cancelled);
}

using ConditionsTest = GameTest;

// Three switches feed two Condition values made in code and two counting components from the JSON.
// They are satisfied in the order A, B, A, C, with the checks placed between the steps.
TEST_F(ConditionsTest, CombinationsAndCountsResolveOnceAndStay) {
    const Ref<SceneObject> root = Instantiate(R"({"name": "Conditions", "children": [
        {"name": "A", "SwitchCondition": {}}, {"name": "B", "SwitchCondition": {}}, {"name": "C", "SwitchCondition": {}},
        {"name": "Two", "AnyCountCondition": {"ReqCount": 2, "Conditions": ["A", "B", "C"]}},
        {"name": "Five", "AnyCountCondition": {"ReqCount": 5, "Conditions": ["A", "B", "C"]}}]})");
    RunFrames(1);
    // Looks components up by their abstract base, so one helper serves both the switches and the
    // counters. The switches are then cast, since Satisfy exists on their own type alone.
    const auto get = [&](const char* name) { return root->Find(name)->GetComponent<AbstractConditionBehaviour>(); };
    const Ref<SwitchCondition> a = get("A").As<SwitchCondition>();
    const Ref<SwitchCondition> b = get("B").As<SwitchCondition>();
    const Ref<SwitchCondition> c = get("C").As<SwitchCondition>();
    Condition all{.Type = ConditionType::All, .Conditions = {a, b}};
    Condition any{.Type = ConditionType::Any, .Conditions = {a, b}};
    // Both tasks are taken while nothing holds, so the checks below cover tasks that were already
    // waiting.
    const Task<> allPromise = all.IfSatisfied();
    const Task<> anyPromise = any.IfSatisfied();
    EXPECT_TRUE(all.IsSatisfied() == false && any.IsSatisfied() == false);

    // One member is enough for Any, but it is one of two for All and one of the two that "Two"
    // requires.
    a->Satisfy();
    EXPECT_FALSE(get("Two")->IsSatisfied());
    EXPECT_TRUE(anyPromise.IsCompleted());
    EXPECT_TRUE(any.IsSatisfied());
    EXPECT_FALSE(allPromise.IsCompleted());
    b->Satisfy();
    // A repeat must not count as a further member. "Five" is limited to its three members, so if
    // repeats counted, A, B, A would make three and satisfy it too early.
    a->Satisfy();
    EXPECT_EQ(allPromise.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(get("Two")->IsSatisfied()) << "the second of three is enough for two";
    EXPECT_FALSE(get("Five")->IsSatisfied());
    c->Satisfy();
    EXPECT_TRUE(get("Five")->IsSatisfied()) << "more than there are members asks for all of them";

    // A type that the combination does not know is neither satisfied nor waited for, although its
    // member A already holds.
    Condition unknown{.Type = static_cast<ConditionType>(7), .Conditions = {a}};
    EXPECT_EQ(unknown.IfSatisfied().Status(), TaskStatus::Cancelled);
    EXPECT_FALSE(unknown.IsSatisfied());
    // An empty condition gives two different answers, so IsSatisfied and IfSatisfied cannot stand
    // in for each other. The cancelled task is the same result that Main_2 shows above.
    EXPECT_TRUE(Condition{}.IsSatisfied()) << "all of none";
    EXPECT_EQ(Condition{}.IfSatisfied().Status(), TaskStatus::Cancelled) << "but nothing to wait for";
}

// ObjectActivationCondition looks at the quest object on its own node, while ActivationCondition
// looks at the one its ActivationObject names. Here both of them end at the signpost.
TEST_F(ConditionsTest, ActivationConditionsFollowTheirQuestObject) {
    const Ref<SceneObject> root = Instantiate(R"({"name": "Objects", "children": [
        {"name": "Signpost", "ActivatableQuestObject": {}, "ObjectActivationCondition": {}},
        {"name": "Watch", "ActivationCondition": {"ActivationObject": "Signpost"}},
        {"name": "Nothing", "ObjectActivationCondition": {}},
        {"name": "None", "AnyCountCondition": {"ReqCount": 0}}]})");
    RunFrames(1);
    const Ref<ActivatableQuestObject> signpost = root->Find("Signpost")->GetComponent<ActivatableQuestObject>();
    const Ref<AbstractConditionBehaviour> own = root->Find("Signpost")->GetComponent<ObjectActivationCondition>();
    const Ref<AbstractConditionBehaviour> watch = root->Find("Watch")->GetComponent<ActivationCondition>();
    const Task<> promise = own->IfSatisfied();
    EXPECT_FALSE(own->IsSatisfied() || watch->IsSatisfied());
    EXPECT_EQ(root->Find("Nothing")->GetComponent<ObjectActivationCondition>()->IfSatisfied().Status(),
              TaskStatus::Cancelled)
        << "no object to wait for";
    // Unlike the empty Condition above, this one is not satisfied: a count of 0 is met by number,
    // but the count is checked when a member reports.
    EXPECT_FALSE(root->Find("None")->GetComponent<AnyCountCondition>()->IsSatisfied())
        << "no member ever tells it to look";

    // The waiting task and both conditions change inside this call; no frame runs before the
    // checks.
    signpost->Interact();
    EXPECT_TRUE(signpost->IsActivated());
    EXPECT_EQ(promise.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(own->IsSatisfied());
    EXPECT_TRUE(watch->IsSatisfied()) << "told by the object's use";
}

TEST_F(ConditionsTest, AnActivationConditionFindsAnObjectActivatedBeforeItStarted) {
    const Ref<SceneObject> root = Instantiate(R"({"name": "Objects", "children": [
        {"name": "Signpost", "ActivatableQuestObject": {}},
        {"name": "Watch", "active": false, "ActivationCondition": {"ActivationObject": "Signpost"}}]})");
    RunFrames(1);
    // Watch is still inactive, so its condition has not started and misses this activation.
    root->Find("Signpost")->GetComponent<ActivatableQuestObject>()->SetActivated();
    const Ref<AbstractConditionBehaviour> watch = root->Find("Watch")->GetComponent<ActivationCondition>();
    EXPECT_FALSE(watch->IsSatisfied());
    root->Find("Watch")->SetActive(true);
    // The condition starts in this frame and has to read the signpost's present state, because no
    // further activation will be signalled.
    RunFrames(1);
    EXPECT_TRUE(watch->IsSatisfied()) << "as restored from a save";
}

// Cells 2 wide and 2 high; the map paints (0, 0) and (1, 0), at x 0 and 2.
TEST_F(ConditionsTest, EnergyConditionsSumTheCostsOfTheObstaclesTheyWatch) {
    // The obstacles at x 0, 2, 4 and 10 stand on cells 0, 1, 2 and 5 of row 0. Painted covers A
    // and B, 4 + 4 = 8. Dilated reaches one cell further and adds C, which makes 12. Ten takes A,
    // B and C by name. Listed has A on its cell but names Far.
    const Ref<SceneObject> root = Instantiate(R"({"name": "Level", "AdventureLevel": {}, "children": [
        {"name": "A", "position": [0, 0, 0], "DestructableObstacle": {"energyCost": 4}},
        {"name": "B", "position": [2, 0, 0], "DestructableObstacle": {"energyCost": 4}},
        {"name": "C", "position": [4, 0, 0], "DestructableObstacle": {"energyCost": 4}},
        {"name": "Far", "position": [10, 0, 0], "DestructableObstacle": {"energyCost": 1}},
        {"name": "Ten", "DestroyEnergyCondition": {"ReqCount": 10, "DestructableObjects": ["A", "B", "C"]}},
        {"name": "Only", "ObstacleDestoyCondition": {"Obstacle": "C"}},
        {"name": "Painted", "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}],
            "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 0, 0], "Tile": 0}]},
         "DestroyEnergyOverlapCondition": {"ReqCount": 8, "CellsDialation": 0}},
        {"name": "Dilated", "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}],
            "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 0, 0], "Tile": 0}]},
         "DestroyEnergyOverlapCondition": {"ReqCount": 12, "CellsDialation": 1}},
        {"name": "Listed", "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}],
            "Cells": [{"Cell": [0, 0, 0], "Tile": 0}]},
         "DestroyEnergyDistanceCondition": {"ReqCount": 1, "Radius": 0.5, "OverlappedObstacles": ["Far"]}}]})");
    RunFrames(2);
    const auto obstacle = [&](const char* name) { return root->Find(name)->GetComponent<DestructableObstacle>(); };
    const auto condition = [&](const char* name) {
        return root->Find(name)->GetComponent<AbstractConditionBehaviour>();
    };
    const auto painted = condition("Painted").As<DestroyEnergyOverlapCondition>();
    EXPECT_TRUE(painted->IsOverlapRaw({2, 0, 0}));
    EXPECT_FALSE(painted->IsOverlap({4, 0, 0})) << "a neighbour of the map, with no cells to spare";
    // x 4 is cell (2, 0), one step from the painted (1, 0). A dilation of 1 takes it in, while the
    // 0 of Painted leaves it out.
    EXPECT_TRUE(condition("Dilated").As<DestroyEnergyOverlapCondition>()->IsOverlapExternal({4, 0, 0}));
    const auto listed = condition("Listed").As<DestroyEnergyDistanceCondition>();
    // The cell's radius 1 and the Radius of 0.5 add up to a reach of 1.5 from the centre at x 0,
    // so 1.4 is within it and 1.6 is not.
    EXPECT_TRUE(listed->IsOverlapExternal({1.4f, 0, 0})) << "within the radius beyond the cell's";
    EXPECT_FALSE(listed->IsOverlap({1.6f, 0, 0}));

    // Awaited, so that each destruction has finished before the sums are read.
    Await(obstacle("A")->Destroy(true));
    Await(obstacle("B")->Destroy(true));
    EXPECT_FALSE(condition("Ten")->IsSatisfied()) << "8 of 10";
    EXPECT_TRUE(condition("Painted")->IsSatisfied()) << "both of its cells cleared";
    EXPECT_FALSE(condition("Dilated")->IsSatisfied()) << "it counts the neighbour too";
    EXPECT_FALSE(condition("Only")->IsSatisfied());
    // The requirement is a minimum. The sum goes from 8 to 12 in one step and never equals 10, so
    // a test for equality would fail for Ten.
    Await(obstacle("C")->Destroy(true));
    EXPECT_TRUE(condition("Ten")->IsSatisfied()) << "12 of 10";
    EXPECT_TRUE(condition("Dilated")->IsSatisfied());
    EXPECT_EQ(condition("Only")->IfSatisfied().Status(), TaskStatus::Succeeded);
    // A stood on this map's cell and cost 4, more than the 1 required, but an obstacle outside the
    // list adds nothing.
    EXPECT_FALSE(condition("Listed")->IsSatisfied()) << "only its own list counts";
    // Far stands 10 away, out of reach of the radius. Being listed is enough, and its cost of 1
    // meets the requirement.
    Await(obstacle("Far")->Destroy(true));
    EXPECT_TRUE(condition("Listed")->IsSatisfied());
}

// The level's state is restored as the level is injected, before its components start: an obstacle it restores as
// destroyed is already hidden when the condition looks for the obstacles on its map, and still counts.
TEST_F(ConditionsTest, AnOverlapConditionCountsTheObstaclesRestoredAsDestroyed) {
    const Ref<SceneObject> root = Instantiate(R"({"name": "Level", "AdventureLevel": {}, "children": [
        {"name": "A", "position": [0, 0, 0], "DestructableObstacle": {"energyCost": 4}},
        {"name": "B", "position": [2, 0, 0], "DestructableObstacle": {"energyCost": 4}},
        {"name": "Painted", "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}],
            "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 0, 0], "Tile": 0}]},
         "DestroyEnergyOverlapCondition": {"ReqCount": 8}}]})");
    // This and the destruction of A come before the first frame. With a frame first, the condition
    // would start while A still stood, and the restored case would not be tested.
    root->GetComponent<AdventureLevel>()->Construct(New<AdventureLevelAreas>(root));
    root->Find("A")->GetComponent<DestructableObstacle>()->Destroy(true);
    RunFrames(1);
    const Ref<AbstractConditionBehaviour> painted = root->Find("Painted")->GetComponent<AbstractConditionBehaviour>();
    EXPECT_FALSE(painted->IsSatisfied()) << "4 of 8";
    // B brings 4 of the 8, so reaching the requirement shows that the 4 of A were taken in at the
    // start.
    Await(root->Find("B")->GetComponent<DestructableObstacle>()->Destroy(true));
    EXPECT_TRUE(painted->IsSatisfied()) << "the restored one counted with the one cleared in play";
}

// A save brings cleared obstacles back hidden before the area's condition starts: they still count.
TEST_F(ConditionsTest, AnEnergyConditionCountsObstaclesRestoredDestroyedBeforeItStarted) {
    // Edge holds both the map and the condition, and stays inactive until A and B are gone.
    // Nothing is left to destroy once it starts, so it has to find the whole 4 + 4 = 8 at that
    // point or it would stay unsatisfied.
    const Ref<SceneObject> root = Instantiate(R"({"name": "Level", "AdventureLevel": {}, "children": [
        {"name": "A", "position": [0, 0, 0], "DestructableObstacle": {"energyCost": 4}},
        {"name": "B", "position": [2, 0, 0], "DestructableObstacle": {"energyCost": 4}},
        {"name": "Edge", "active": false, "Tilemap": {"Layout": {"CellSize": [2, 2]}, "Palette": [{}],
            "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 0, 0], "Tile": 0}]},
         "DestroyEnergyOverlapCondition": {"ReqCount": 8, "CellsDialation": 0}}]})");
    RunFrames(1);
    Await(root->Find("A")->GetComponent<DestructableObstacle>()->Destroy(true));
    Await(root->Find("B")->GetComponent<DestructableObstacle>()->Destroy(true));
    root->Find("Edge")->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(root->Find("Edge")->GetComponent<AbstractConditionBehaviour>()->IsSatisfied()) << "as after a restart";
}

TEST_F(ConditionsTest, AQuestConditionWaitsForItsQuestToStartAndComplete) {
    const auto def = New<AdventureDef>("Brook");
    const auto first = New<AdventureQuestDef>();
    first->Id = "First";
    const auto second = New<AdventureQuestDef>();
    second->Id = "Second";
    const auto adventure = New<AdventureData>(def);
    const auto done = New<AdventureQuestData>(first);
    // Set before the condition receives the adventure, so no change of state reaches it later; it
    // has to read the state when constructed.
    done->SetState(AdventureQuestState::Completed);
    adventure->Quests->Add(done);

    const Ref<SceneObject> root = Instantiate(R"({"name": "Quests", "children": [
        {"name": "First", "QuestCompletionCondition": {"QuestId": "First"}},
        {"name": "Second", "QuestCompletionCondition": {"QuestId": "Second"}}]})");
    RunFrames(1);
    const Ref<QuestCompletionCondition> onFirst = root->Find("First")->GetComponent<QuestCompletionCondition>();
    const Ref<QuestCompletionCondition> onSecond = root->Find("Second")->GetComponent<QuestCompletionCondition>();
    onFirst->Construct(adventure);
    onSecond->Construct(adventure);
    EXPECT_TRUE(onFirst->IsSatisfied()) << "already completed at load";
    EXPECT_FALSE(onSecond->IsSatisfied());

    const auto later = New<AdventureQuestData>(second);
    // The adventure had no such quest when the condition was constructed, so the condition has to
    // notice the addition and then follow the state of the added quest.
    adventure->Quests->Add(later);
    EXPECT_FALSE(onSecond->IsSatisfied());
    later->SetState(AdventureQuestState::Pending);
    EXPECT_FALSE(onSecond->IsSatisfied());
    later->SetState(AdventureQuestState::Completed);
    EXPECT_EQ(onSecond->IfSatisfied().Status(), TaskStatus::Succeeded);
    later->SetState(AdventureQuestState::New);
    EXPECT_TRUE(onSecond->IsSatisfied()) << "once satisfied, for the rest of the level";
}

TEST(TilemapUtilsTest, HexDistancesFollowTheRowsParity) {
    // Walks the 5 by 5 block around the centre, lower rows first and x rising within a row. The
    // expected lists below depend on that order.
    const auto ring = [](Vector3Int centre) {
        std::vector<Vector3Int> cells;
        for (int y = centre.y - 2; y <= centre.y + 2; ++y) {
            for (int x = centre.x - 2; x <= centre.x + 2; ++x) {
                // The lower bound 0 is excluded and the upper bound 1 included, which leaves the
                // cells exactly one step away.
                if (TilemapUtils::IsCellsNear(centre, {x, y, 0}, 0, 1))
                    cells.emplace_back(x, y, 0);
            }
        }
        return cells;
    };
    // In cells 2 wide, (2, 4) is centred at x 4. Row 3 is odd, so (1, 3) is at 2 + 1 = 3 and (2,
    // 3) at 5, one on either side.
    EXPECT_THAT(ring({2, 4, 0}), ElementsAre(Vector3Int(1, 3, 0), Vector3Int(2, 3, 0), Vector3Int(1, 4, 0),
                                             Vector3Int(3, 4, 0), Vector3Int(1, 5, 0), Vector3Int(2, 5, 0)));
    // In an odd row the centre moves to x 5, and its neighbours in the even rows are at 4 and 6,
    // which are columns 2 and 3.
    EXPECT_THAT(ring({2, 5, 0}), ElementsAre(Vector3Int(2, 4, 0), Vector3Int(3, 4, 0), Vector3Int(1, 5, 0),
                                             Vector3Int(3, 5, 0), Vector3Int(2, 6, 0), Vector3Int(3, 6, 0)));
    // One row and one column apart, but not touching: a step from (2, 4) into row 5 reaches column
    // 1 or 2, and column 3 is one step more.
    EXPECT_EQ(TilemapUtils::GetHexDistance({2, 4, 0}, {3, 5, 0}), 2);
    EXPECT_EQ(TilemapUtils::GetHexDistance({0, 0, 0}, {2, 0, 0}), 2);
    EXPECT_EQ(TilemapUtils::GetHexDistance({0, 0, 0}, {0, 2, 0}), 2);
    EXPECT_FALSE(TilemapUtils::IsCellsNear({2, 4, 0}, {2, 4, 0}, 0, 1)) << "a cell is not its own neighbour";
    // Covers 81 cells around an odd row, negative ones included. There C++ gives y % 2 as -1 for
    // an odd y, so a parity check against 1 would go wrong.
    for (int y = -4; y <= 4; ++y) {
        for (int x = -4; x <= 4; ++x) {
            EXPECT_EQ(TilemapUtils::GetHexDistance({0, 1, 0}, {x, y, 0}), HexLayout::Distance({0, 1, 0}, {x, y, 0}))
                << "the grid's own steps, to " << x << "," << y;
        }
    }
}

using TilemapGeometryTest = GameTest;

TEST_F(TilemapGeometryTest, NearestCellsAndDistancesOverAMap) {
    // The cells are centred at x 6 and x 2 with a gap at 4. The one with the larger x is listed
    // first, so that the order of the list and the order of the walk differ.
    const Ref<SceneObject> root = Instantiate(R"({"name": "Map", "Tilemap": {"Layout": {"CellSize": [2, 2]},
        "Palette": [{}], "Cells": [{"Cell": [3, 0, 0], "Tile": 0}, {"Cell": [1, 0, 0], "Tile": 0}]}})");
    const Ref<SceneObject> empty = Instantiate(R"({"name": "Empty", "Tilemap": {"Layout": {"CellSize": [2, 2]}}})");
    RunFrames(1);
    const Tilemap& map = *root->GetComponent<Tilemap>();
    const Tilemap& none = *empty->GetComponent<Tilemap>();

    Vector3Int cell;
    // The point is 2 away from both centres, so the order of the walk decides.
    ASSERT_TRUE(TilemapUtils::TryGetNearestCell(map, {4, 0, 0}, cell));
    EXPECT_EQ(cell, Vector3Int(1, 0, 0)) << "of two as near, the first in the walk over the bounds";
    ASSERT_TRUE(TilemapUtils::TryGetNearestCell(map, {5, 0, 0}, cell));
    EXPECT_EQ(cell, Vector3Int(3, 0, 0));
    // Off by 0.5 in x and in z, the point is about 0.71 from the centre at x 6. Its height of 3
    // plays no part.
    EXPECT_TRUE(TilemapUtils::IsOverlap(map, {6.5f, 3, 0.5f}));
    // The point falls in the gap, cell (2, 0): lying between painted cells is not enough.
    EXPECT_FALSE(TilemapUtils::IsOverlap(map, {4, 0, 0}));
    EXPECT_FLOAT_EQ(TilemapUtils::GetCellRadius(map), 1);
    // World x 12 is cell (6, 0), three steps from (3, 0). The next call names that cell directly
    // and has to agree.
    EXPECT_EQ(TilemapUtils::GetCellDistanceTo(map, Vector3(12, 0, 0)), 3);
    EXPECT_EQ(TilemapUtils::GetCellDistanceTo(map, Vector3Int(6, 0, 0)), 3);
    // Measured in cell widths without counting steps: (12 - 6) / 2 = 3.
    EXPECT_FLOAT_EQ(TilemapUtils::GetRawCellDistanceTo(map, {12, 0, 0}), 3);
    // In world units: from the centre at x 6 the point is 3 along x and 4 along z, which gives 5.
    EXPECT_FLOAT_EQ(TilemapUtils::GetDistanceTo(map, {9, 0, 4}), 5);

    // Without cells the search reports false, and each distance function returns a constant of its
    // own, so a caller has to compare with the one that belongs to the function it called.
    EXPECT_FALSE(TilemapUtils::TryGetNearestCell(none, {0, 0, 0}, cell));
    EXPECT_EQ(TilemapUtils::GetCellDistanceTo(none, Vector3(0, 0, 0)), TilemapUtils::NoCellDistance);
    EXPECT_EQ(TilemapUtils::GetRawCellDistanceTo(none, {0, 0, 0}), TilemapUtils::NoRawCellDistance);
    EXPECT_EQ(TilemapUtils::GetDistanceTo(none, {0, 0, 0}), TilemapUtils::NoDistance);
}

} // namespace
} // namespace TansyBrook
