/*
 * Taps obstacles in small levels written as JSON and follows each tap through the processor: a
 * bubble offers the price, a second tap queues the obstacle, the character works through the
 * queue, and energy is spent and rewards are given. LoadLevel builds the scene and its container
 * and has to run before the helpers that look up obstacles, windows or the processor; UnloadLevel
 * takes both down again, so a test can load the same level twice and see what was saved. The
 * processor's events fill Durations and QueuesProcessed, which are not reset by a reload. The last
 * test checks the obstacles of a shipped level instead.
 */
#include "adventures/obstacles/destructable_obstacle_processor.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "adventures/controller/adventure_level.h"
#include "adventures/interactions/quest_object_level.h"
#include "adventures/state/object_state_savers.h"
#include "engine/ui/graphics/text.h"
#include "model/adventures/items_data.h"
#include "model/resources/resource_data.h"
#include "model/resources/resource_reserves.h"
#include "model/resources/resources_data.h"
#include "monetisation/shop/mini_shop_window.h"
#include "rooms/world_ui/action_bubbles.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::UnorderedElementsAre;

/// A strip of ground with the character at its start and the obstacles given, each with the persistent id and the
/// saver that the baker and the prefabs give it.
class DestructableObstaclesTest : public MainScreenTest {
protected:
    DestructableObstaclesTest() {
        WriteContent("Defs/Adventures.json", QuestObjectAdventures);
        Restart();
        // Saving is switched on explicitly, as one test saves and then reads the burned energy
        // back. The adventure is made current before a level is loaded.
        Resolve<IGameStateController>()->SetEnabled(true);
        Resolve<AdventureController>()->InitAdventure("Brook");
    }
    ~DestructableObstaclesTest() override { UnloadLevel(); }

    // The id depends on nothing but the adventure and the name, so an obstacle loaded again under
    // the same name gets the same id and finds its saved state.
    static std::string Id(std::string_view name) { return PersistentId::FromName("Brook", name); }

    /// Each obstacle is {name, x, components} with an obstacle component among the components.
    void LoadLevel(const std::vector<std::tuple<std::string, float, std::string>>& obstacles) {
        std::string cells;
        // Twelve cells in a row, 1.73 wide, so cell centres lie at multiples of 1.73: the
        // obstacles at 3.46, 5.19, 6.92 and 8.65 stand on cells 2 to 5.
        for (int x = 0; x < 12; ++x)
            cells += fmt::format(R"({}{{"Cell": [{}, 0, 0], "Tile": 0}})", x > 0 ? "," : "", x);
        std::string nodes;
        // Each node starts with a comma because the nodes are appended after the Character in the
        // list of children.
        for (const auto& [name, x, components] : obstacles)
            nodes += fmt::format(R"(, {{"name": "{}", "position": [{}, 0, 0], "PersistentId": {{"Guid": "{}"}},
                                      "DestructableObstacleStateSaver": {{}}, {}}})",
                                 name, x, Id(name), components);
        _root = Instantiate(fmt::format(R"({{"name": "Brook", "AdventureLevel": {{}}, "children": [
            {{"name": "Ground", "Tilemap": {{"Layout": {{"CellSize": [1.73, 2]}}, "Palette": [{{}}], "Cells": [{}]}},
              "NavMeshSurface": {{}}}},
            {{"name": "Character", "NavMeshAgent": {{"Speed": 20, "Acceleration": 400}},
              "AdventureCharacterController": {{}}}}{}]}})",
                                        cells, nodes));
        _level = RootContainer().CreateChild();
        InstallAdventureLevel(*_level, {_root});
        const Ref<NavMeshSurface> ground = _root->GetComponentInChildren<NavMeshSurface>();
        // The character can be placed on the mesh only when there is one, so the first build is
        // waited for before the warp.
        RunUntil([ground] { return ground->Instance() && !ground->IsBuilding(); });
        Object<NavMeshAgent>("Character")->Warp({0, 0, 0});
        RunFrames(2);
        // The duration is read while the event is being raised, so each entry belongs to the
        // obstacle just interacted with.
        Processor()->ObstacleInteracted.Subscribe(_root, [this](const Ref<DestructableObstacle>&) {
            Durations.push_back(Processor()->CurrentInteractionDuration());
        });
        Processor()->OnQueueProcessed.Subscribe(_root, [this] { ++QueuesProcessed; });
    }
    // Does nothing without a level, so the destructor may call it after a test has done so
    // already. The members are emptied as they are handed on, and the services are torn down while
    // the scene they work on still exists.
    void UnloadLevel() {
        if (!_level)
            return;
        TearDownAdventureLevel(*std::exchange(_level, nullptr));
        std::exchange(_root, nullptr)->Destroy();
        RunFrames(2);
    }

    template <class T = DestructableObstacle>
    Ref<T> Object(std::string_view name) const {
        // Gives null for a name not in the level and for a node without the component asked for.
        const Ref<SceneObject> node = _root->Find(name);
        return node ? node->GetComponent<T>() : nullptr;
    }
    Ref<SceneObject> Node(std::string_view name) const { return _root->Find(name); }
    template <class T>
    Ref<T> Open() const {
        // Asks the level's own container, so windows are looked for in the manager that the
        // level's services use.
        return _level->Resolve<WindowManager>()->GetWindow<T>();
    }
    Ref<DestructableObstacleProcessor> Processor() const { return _level->Resolve<DestructableObstacleProcessor>(); }
    /// As the input hands a tapped obstacle over.
    void Tap(std::string_view name) const { Processor()->TryProcess(Object(name)); }
    static Ref<ResourceData> Energy() { return Resolve<ResourcesData>()->Energy(); }
    static std::vector<std::string> BubbleNames() {
        std::vector<std::string> names;
        // A closing bubble stays in the HUD for a while, so it is left out; otherwise an offer
        // just taken back would still be listed.
        for (const Ref<EnergyActionBubble>& bubble : HUD::GetTransform()->GetComponentsInChildren<EnergyActionBubble>())
            if (!bubble->IsClosing())
                names.push_back(bubble->Node()->Name());
        return names;
    }

    static std::vector<std::string> BubbleLabels() {
        std::vector<std::string> labels;
        for (const Ref<EnergyActionBubble>& bubble : HUD::GetTransform()->GetComponentsInChildren<EnergyActionBubble>())
            if (!bubble->IsClosing())
                labels.push_back(bubble->EnergyLabel->GetText());
        return labels;
    }

    std::vector<float> Durations;
    // Counts ends of a queue, not obstacles: a chain of four adds 1, and so does a cancelled run.
    int QueuesProcessed = 0;

private:
    Ref<SceneObject> _root;
    Ref<Container> _level;
};

// The extra text must bring its own leading comma: a cost of 1 with a SkipActivationHud part gives
// "DestructableObstacle": {"energyCost": 1}, "SkipActivationHud": {}.
std::string Obstacle(int cost, std::string_view more = "") {
    return fmt::format(R"("DestructableObstacle": {{"energyCost": {}}}{})", cost, more);
}

TEST_F(DestructableObstaclesTest, AChainOfFourWorksQuickerAlongItAndSpendsWhatEachCosts) {
    // With SkipActivationHud a single tap queues the obstacle, with no bubble to confirm.
    LoadLevel({{"A", 3.46f, Obstacle(1, R"(, "SkipActivationHud": {})")},
               {"B", 5.19f, Obstacle(2, R"(, "SkipActivationHud": {})")},
               {"C", 6.92f, Obstacle(1, R"(, "SkipActivationHud": {})")},
               {"D", 8.65f, Obstacle(3, R"(, "SkipActivationHud": {})")}});
    Energy()->SetAmount(20);
    // The fifth tap repeats B, which is still waiting in the queue, so the size stays at 4.
    for (const char* name : {"A", "B", "C", "D", "B"})
        Tap(name);
    EXPECT_EQ(Processor()->ProcessingQueue().size(), 4u) << "a queued obstacle is not queued twice";

    RunSeconds(12);
    EXPECT_EQ(Processor()->ProcessingQueue().size(), 0u) << Node("Character")->Position().x;
    // The time drops by a quarter of a second for each obstacle along the chain and stops at half
    // a second: 1, 0.75, 0.5, and 0.5 again for the fourth.
    EXPECT_THAT(Durations, ElementsAre(FloatEq(1.0f), FloatEq(0.75f), FloatEq(0.5f), FloatEq(0.5f)));
    for (const char* name : {"A", "B", "C", "D"})
        EXPECT_TRUE(Object(name)->IsDestroyed()) << name;
    // The costs 1, 2, 1 and 3 add up to 7, which leaves 13 of the 20. The reserve must be back at
    // 0 too, or energy would stay held for work already done.
    EXPECT_EQ(Energy()->Amount(), 13);
    EXPECT_EQ(Resolve<EnergyReserve>()->Reserved(), 0);
    EXPECT_EQ(QueuesProcessed, 1);
}

TEST_F(DestructableObstaclesTest, TooLittleEnergyBurnsWhatThereIsAndNoneOpensTheShop) {
    LoadLevel({{"Rock", 3.46f, Obstacle(5)}});
    // 3 of the 5 needed: the confirmed tap burns all 3, and the obstacle remains with 2 to go.
    Energy()->SetAmount(3);

    Tap("Rock");
    EXPECT_THAT(BubbleLabels(), ElementsAre("5"));
    // The first tap only opened the bubble with the price; this one confirms it and starts the
    // work.
    Tap("Rock");
    RunSeconds(5);
    EXPECT_EQ(Energy()->Amount(), 0);
    EXPECT_EQ(Object("Rock")->EnergyLeft(), 2);
    EXPECT_FALSE(Object("Rock")->IsDestroyed());
    EXPECT_EQ(Resolve<EnergyReserve>()->Reserved(), 0);
    EXPECT_EQ(Resolve<EnergyReserve>()->DisplayAmount(), 0);

    // What was burned outlives a restart.
    EXPECT_EQ(Json::Parse(*Object<DestructableObstacleStateSaver>("Rock")->SerializeState()).At("Burned").AsInt(), 3);
    // Saved before the unload, while the obstacle's saver still exists to be asked for its state.
    Resolve<IGameStateController>()->Save(false);
    UnloadLevel();
    // The text gives the full cost of 5 again, so the 2 left can come only from the saved 3
    // burned.
    LoadLevel({{"Rock", 3.46f, Obstacle(5)}});
    EXPECT_EQ(Object("Rock")->EnergyLeft(), 2);
    Tap("Rock");
    EXPECT_THAT(BubbleLabels(), ElementsAre("2"));

    // Confirmed with no energy at all: the shop opens, the obstacle keeps its 2, and nothing stays
    // in the queue.
    Tap("Rock");
    RunSeconds(1);
    EXPECT_TRUE(Open<ResourceMiniShopWindow>());
    EXPECT_EQ(Object("Rock")->EnergyLeft(), 2);
    EXPECT_TRUE(Processor()->ProcessingQueue().empty());
}

TEST_F(DestructableObstaclesTest, ATapOffersTheReachableNeighboursWithinTwoUnitsFiveBubblesAtMost) {
    std::vector<std::tuple<std::string, float, std::string>> obstacles;
    // N0 to N7 stand a quarter of a unit apart from 5.0 to 6.75 and cost 1 to 8, so a label tells
    // which obstacle it belongs to: N3 costs 4.
    for (int i = 0; i < 8; ++i)
        obstacles.emplace_back(fmt::format("N{}", i), 5.0f + 0.25f * static_cast<float>(i), Obstacle(i + 1));
    obstacles.emplace_back("Idle", 5.3f, R"("DestructableObstacle": {"energyCost": 1, "ActionType": "None"})");
    // 2.2 units from Idle at 5.3, just out of reach. N6 and N7, at 1.2 and 1.45, are within reach
    // and are left out by the limit of five.
    obstacles.emplace_back("Far", 7.5f, Obstacle(9));
    LoadLevel(obstacles);
    // Destroyed before the tap, so it must not take one of the five places although it is the
    // nearest to Idle.
    Object("N1")->Destroy(true);

    // The tapped one cannot be worked on: its neighbours are offered, the first of them active.
    Tap("Idle");
    EXPECT_THAT(BubbleLabels(), UnorderedElementsAre("1", "3", "4", "5", "6"));
    EXPECT_THAT(BubbleNames(),
                UnorderedElementsAre("EnergyActionBubble_N0", "EnergyActionBubble_N2", "EnergyActionBubble_N3",
                                     "EnergyActionBubble_N4", "EnergyActionBubble_N5"))
        << "each bubble is named after its obstacle";
    EXPECT_TRUE(EnergyActionBubble::GetFirstSpawned()->IsActive());

    // A tap on an offered obstacle makes its bubble the active one, and a second confirms it.
    Tap("N3");
    // The first tap on an offered obstacle merely selects its bubble; nothing is queued until the
    // second.
    EXPECT_EQ(Processor()->ProcessingQueue().size(), 0u);
    Tap("N3");
    EXPECT_EQ(Processor()->ProcessingQueue().size(), 1u);
    EXPECT_THAT(BubbleLabels(), UnorderedElementsAre("1", "3", "5", "6")) << "the others stay to be chained";
    Tap("N0");
    Tap("N0");
    EXPECT_EQ(Processor()->ProcessingQueue().size(), 2u);

    // A revoke closes what is offered; with nothing offered it cancels the run.
    EXPECT_TRUE(Processor()->TryRevoke());
    // Only the offers are closed by the first revoke; the two queued obstacles are dropped by the
    // next one.
    EXPECT_THAT(BubbleLabels(), ElementsAre());
    // The result tells whether an offer was closed, so it is false here even though the call
    // empties the queue.
    EXPECT_FALSE(Processor()->TryRevoke());
    EXPECT_TRUE(Processor()->ProcessingQueue().empty());
    RunSeconds(1);
    // A cancelled run still reports its end once, and the energy set aside for it is released.
    EXPECT_EQ(QueuesProcessed, 1);
    EXPECT_EQ(Resolve<EnergyReserve>()->Reserved(), 0);
}

TEST_F(DestructableObstaclesTest, TheRewardDropsOnceAsTheDestructionIsDecidedThoughTheClipStillPlays) {
    // The clip lasts 2 seconds, which keeps the time between being destroyed and being gone long
    // enough to test. SkipApproach lets the work start from where the character stands.
    LoadLevel({{"Log", 3.46f, R"("AnimationDestructableObstacle": {"energyCost": 2, "Animation": "."},
                               "Animation": {"Clips": {"Destroy": {"Length": 2, "Tracks": {}}}},
                               "SkipApproach": {}, "SkipActivationHud": {},
                               "RewardDataBehaviour": {"Reward": {"$Type": "ItemRewardDef", "ItemType": "Wood",
                                                                  "Amount": 3}})"},
               {"Stone", 5.19f, Obstacle(0, R"(, "SkipApproach": {}, "SkipActivationHud": {})")}});
    Energy()->SetAmount(10);
    // No entry for the item counts as 0, so this can be asked before the first wood has been
    // given.
    const auto wood = [] {
        const Ref<ItemData> item = Resolve<ItemsData>()->Find(ItemType::Wood);
        return item ? item->Amount() : 0;
    };

    Tap("Log");
    // Three frames are far less than the clip's 2 seconds, so the reward and the cost cannot have
    // waited for it to end.
    RunFrames(3);
    EXPECT_EQ(wood(), 3);
    EXPECT_EQ(Energy()->Amount(), 8);
    EXPECT_TRUE(Object("Log")->IsDestroyed());
    EXPECT_FALSE(Object("Log")->IsGone()) << "its clip is still playing";

    // From now on nothing takes it again: a tap, or dynamite destroying it.
    Tap("Log");
    Object("Log")->Destroy(false);
    // Longer than the clip, so the obstacle is gone by now, and a second reward or charge would
    // show in the amounts.
    RunSeconds(3);
    EXPECT_TRUE(Object("Log")->IsGone());
    EXPECT_EQ(wood(), 3);
    EXPECT_EQ(Energy()->Amount(), 8);

    // An obstacle that costs nothing goes with one interaction, where the character stands.
    Tap("Stone");
    RunFrames(3);
    EXPECT_TRUE(Object("Stone")->IsDestroyed());
    EXPECT_EQ(Energy()->Amount(), 8);
    EXPECT_LT(glm::length(Node("Character")->Position()), 0.1f) << "nothing was walked to";
}

TEST_F(DestructableObstaclesTest, TheGoldAnObstacleDropsCountsUpOnTheBarOnlyOnceItIsShown) {
    LoadLevel({{"Chest", 3.46f, Obstacle(1, R"(, "SkipApproach": {}, "SkipActivationHud": {},
                             "RewardDataBehaviour": {"Reward": {"$Type": "ResourceRewardDef", "ResourceType": "Gold",
                                                                "Amount": 30}})")}});
    Energy()->SetAmount(5);
    const Ref<ResourceData> gold = Resolve<ResourcesData>()->Gold();
    // The amount at the start is kept and not assumed, so the test does not depend on how much
    // gold a new game gives.
    const int before = gold->Amount();
    Tap("Chest");
    RunFrames(2);
    // The gold is the player's at once; the amount displayed trails it until the coin lands, so
    // code that decides what can be paid and code that draws the bar read different values.
    EXPECT_EQ(gold->Amount(), before + 30);
    EXPECT_EQ(gold->DisplayAmount(), before) << "while the coin flies";
    RunSeconds(3);
    EXPECT_EQ(gold->DisplayAmount(), before + 30) << "once it has landed";
}

TEST_F(DestructableObstaclesTest, AnObstacleThatGivesEnergyOffersItWithAPlus) {
    LoadLevel({{"Crystal", 3.46f, Obstacle(2, R"(, "RewardDataBehaviour": {"Reward": {"$Type": "ResourceRewardDef",
                                                                   "ResourceType": "Energy", "Amount": 4}})")}});
    Tap("Crystal");
    const Ref<EnergyActionBubble> bubble = EnergyActionBubble::GetFirstSpawned();
    ASSERT_TRUE(bubble);
    // The label shows the 4 that the obstacle gives and not its cost of 2, and the plus sets it
    // apart from a price.
    EXPECT_EQ(bubble->EnergyLabel->GetText(), "4");
    EXPECT_TRUE(bubble->Plus->Active());
}

/// The shipped level's obstacles, as the baker placed them.
using ShippedObstaclesTest = MainScreenTest;

TEST_F(ShippedObstaclesTest, EachShippedObstacleCostsEnergyKeepsItsStateAndLocksItsCell) {
    Resolve<AdventureController>()->InitAdventure("FoggyRavine_1");
    const Ref<SceneObject> root = Instantiate(R"({"include": "FoggyRavine_1"})");
    const std::vector<Ref<DestructableObstacle>> obstacles = root->GetComponentsInChildren<DestructableObstacle>(true);
    // A lower limit on the count, so that a level that loads without obstacles fails here and does
    // not pass by skipping the loop.
    EXPECT_GE(obstacles.size(), 20u);
    for (const Ref<DestructableObstacle>& obstacle : obstacles) {
        const Ref<SceneObject> node = obstacle->Node();
        EXPECT_GT(obstacle->EnergyCost(), 0) << node->Name();
        EXPECT_NE(obstacle->ActionType, CharacterAction::Type::None) << node->Name();
        EXPECT_TRUE(node->GetComponent<PersistentId>()) << node->Name();
        EXPECT_TRUE(node->GetComponent<DestructableObstacleStateSaver>()) << node->Name();
        // Locked ground under it: walks keep off it, hints cross it.
        const Ref<NavMeshZone> zone = node->GetComponent<NavMeshZone>();
        // Asserted and not merely expected, because the next line reads the zone.
        ASSERT_TRUE(zone) << node->Name();
        EXPECT_EQ(zone->Area, 3) << node->Name();
    }
    root->Destroy();
    RunFrames(2);
}

} // namespace
} // namespace TansyBrook
