// The level state of an adventure: every save of the game writes each saver's state into the adventure's record, and
// the next build of the level gives it back, object by object, the shipped level too; the autosave saves each period
// while a level is loaded.
#include "adventures/controller/shipped_level.h"
#include "adventures/interactions/quest_object_level.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "adventures/state/adventure_state_saver.h"
#include "runtime/data/json.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using AdventureStateTest = QuestObjectLevelTest;

std::vector<std::string> Ids(const LevelState& state) {
    std::vector<std::string> ids;
    for (const StateContainer& entry : state.objectsStates)
        ids.push_back(entry.Id);
    return ids;
}

std::string StateOf(const LevelState& state, const std::string& id) {
    for (const StateContainer& entry : state.objectsStates) {
        if (entry.Id == id)
            return entry.State;
    }
    return {};
}

TEST_F(AdventureStateTest, EverySaveWritesEachSaverAnewInTheLevelsOrder) {
    LoadLevel();
    EXPECT_FALSE(Adventure()->LevelState.has_value());

    Save();
    const LevelState& first = *Adventure()->LevelState;
    EXPECT_THAT(Ids(first),
                ElementsAre(Id("Gate"), Id("Bridge"), Id("Well"), Id("Chest"), Id("Rock"), Id("Log"), Id("Stump")));
    EXPECT_EQ(Json::Parse(StateOf(first, Id("Gate"))).Dump(), R"({"IsActivated":false})");
    const Json rock = Json::Parse(StateOf(first, Id("Rock")));
    EXPECT_EQ(rock.At("x").AsDouble(), 1);
    EXPECT_EQ(rock.At("y").AsDouble(), 2);

    Object("Gate")->Interact();
    Save();
    EXPECT_EQ(Json::Parse(StateOf(*Adventure()->LevelState, Id("Gate"))).Dump(), R"({"IsActivated":true})");
}

TEST_F(AdventureStateTest, TheNextLevelComesBackAsTheLastSaveLeftIt) {
    LoadLevel();
    Object("Gate")->Interact();
    Object<BuildQuestObject>("Bridge")->Interact();
    Node("Rock")->SetPosition({3, 0, 4});
    Node("Rock")->SetRotation(RotationFromEuler({0, 90, 0}));
    Save();
    UnloadLevel();

    // An object that the level no longer has, and a state that cannot be read, are left out; the rest comes back.
    Adventure()->LevelState->objectsStates.push_back({.Id = Id("Gone"), .State = R"({"IsActivated":true})"});
    for (StateContainer& entry : Adventure()->LevelState->objectsStates) {
        if (entry.Id == Id("Well"))
            entry.State = "{not json";
    }
    LoadLevel();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Id("Well"))));
    EXPECT_TRUE(Object("Gate")->IsActivated());
    EXPECT_TRUE(Object("Bridge")->IsActivated());
    EXPECT_TRUE(Node("Bridge")->Find("Built")->Active());
    EXPECT_FALSE(Node("Bridge")->Find("Broken")->Active());
    EXPECT_FALSE(Object("Well")->IsActivated());
    EXPECT_FALSE(Object("Chest")->IsActivated());
    EXPECT_NEAR(glm::distance(Node("Rock")->Position(), Vector3(3, 0, 4)), 0, 1e-4);
    EXPECT_NEAR(EulerFromRotation(Node("Rock")->Rotation()).y, 90, 1e-3);

    Save();
    EXPECT_THAT(Ids(*Adventure()->LevelState),
                ElementsAre(Id("Gate"), Id("Bridge"), Id("Well"), Id("Chest"), Id("Rock"), Id("Log"), Id("Stump")));
}

TEST_F(AdventureStateTest, AnObstacleKeepsTheEnergyBurnedIntoItAndComesBackGoneOnceDestroyed) {
    LoadLevel();
    Save();
    EXPECT_EQ(Json::Parse(StateOf(*Adventure()->LevelState, Id("Log"))).Dump(), R"({"Burned":0})");
    Object<DestructableObstacle>("Log")->SetEnergyBurned(3);
    Object<DestructableObstacle>("Stump")->Destroy(false);
    Save();

    EXPECT_EQ(Json::Parse(StateOf(*Adventure()->LevelState, Id("Log"))).Dump(), R"({"Burned":3})");
    EXPECT_EQ(Json::Parse(StateOf(*Adventure()->LevelState, Id("Stump"))).Dump(), R"({"Burned":-1})");
    UnloadLevel();

    LoadLevel();
    EXPECT_EQ(Object<DestructableObstacle>("Log")->EnergyLeft(), 2);
    EXPECT_TRUE(Object<DestructableObstacle>("Stump")->IsGone());
    EXPECT_FALSE(Node("Stump")->Active());
    Save();

    EXPECT_EQ(Json::Parse(StateOf(*Adventure()->LevelState, Id("Stump"))).Dump(), R"({"Burned":-1})");
}

TEST_F(AdventureStateTest, TheAutosaveSavesEachPeriodOnlyWhileALevelIsLoaded) {
    LoadLevel();
    // The first autosave comes a period after the level came up, whether anything changed or not.
    RunSeconds(14.5);
    EXPECT_FALSE(Adventure()->LevelState.has_value());
    RunSeconds(1);
    EXPECT_TRUE(Adventure()->LevelState.has_value());
    Adventure()->LevelState.reset();
    RunSeconds(15);
    EXPECT_TRUE(Adventure()->LevelState.has_value());

    UnloadLevel();
    Adventure()->LevelState.reset();
    RunSeconds(31);
    EXPECT_FALSE(Adventure()->LevelState.has_value());

    LoadLevel();
    RunSeconds(15.5);
    EXPECT_TRUE(Adventure()->LevelState.has_value());
}

/// The shipped level, built as the loader builds it.
class ShippedLevelStateTest : public ShippedLevelTest {
protected:
    ShippedLevelStateTest() {
        // Its lessons would hold the saves off while they play.
        WriteContent("Defs/Tutorials.json", R"({"Tutorials": []})");
        Restart();
        Resolve<IGameStateController>()->SetEnabled(true);
        Resolve<AdventureController>()->InitAdventure("FoggyRavine_1");
    }

    Ref<ActivatableQuestObject> QuestObject(std::string_view name) const {
        for (const Ref<ActivatableQuestObject>& object : _root->GetComponentsInChildren<ActivatableQuestObject>(true)) {
            if (object->Id() == name)
                return object;
        }
        return nullptr;
    }
};

TEST_F(ShippedLevelStateTest, EveryQuestObjectHasItsDataAndTheLevelComesBackAsItWasLeft) {
    Load();
    const std::vector<std::string> names = {"Signpost_1", "BrokenBridge_1", "Lantern_1", "Chest_1"};
    for (const std::string& name : names) {
        ASSERT_TRUE(QuestObject(name)) << name;
        EXPECT_TRUE(QuestObject(name)->Data()) << name;
    }
    const std::vector<Ref<DestructableObstacle>> obstacles = _root->GetComponentsInChildren<DestructableObstacle>(true);
    ASSERT_FALSE(obstacles.empty());
    QuestObject("BrokenBridge_1")->SetActivated();
    QuestObject("Chest_1")->SetActivated();
    obstacles.front()->SetEnergyBurned(1);
    Resolve<IGameStateController>()->Save(false);
    // Beside the quest objects and the obstacles: the gold dynamite, so that a used one never sells again, and the
    // character's place.
    EXPECT_EQ(Resolve<AdventuresData>()->CurrentAdventure()->LevelState->objectsStates.size(),
              names.size() + obstacles.size() + 2);
    const std::string burned = obstacles.front()->Node()->Name();
    Unload();

    Load();
    EXPECT_FALSE(QuestObject("Signpost_1")->IsActivated());
    EXPECT_TRUE(QuestObject("BrokenBridge_1")->IsActivated());
    EXPECT_TRUE(QuestObject("BrokenBridge_1")->Node()->Find("After")->Active());
    EXPECT_TRUE(QuestObject("Chest_1")->IsActivated());
    EXPECT_TRUE(QuestObject("Chest_1")->Node()->Find("Open")->Active());
    for (const Ref<DestructableObstacle>& obstacle : _root->GetComponentsInChildren<DestructableObstacle>(true))
        EXPECT_EQ(obstacle->EnergyBurned(), obstacle->Node()->Name() == burned ? 1 : 0) << obstacle->Node()->Name();
}

} // namespace
} // namespace TansyBrook
