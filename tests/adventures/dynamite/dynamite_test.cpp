// Dynamite in a small level: three rocks in a row, the nearest two within the blast's reach, and a crate of dynamite
// sold for gold beside them.
#include <gmock/gmock.h>

#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_installer.h"
#include "adventures/dynamite/dynamite.h"
#include "adventures/dynamite/dynamite_objects.h"
#include "adventures/dynamite/dynamite_tool.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "adventures/screen/dynamite_tool_screen.h"
#include "engine/scene/persistent_id.h"
#include "model/resources/resource_data.h"
#include "model/resources/resources_data.h"
#include "monetisation/bank/bank_window.h"
#include "notices/simple_notices.h"
#include "rooms/world_ui/action_bubbles.h"
#include "support/main_screen_test.h"
#include "support/sent_events.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Radius and timer of the tool's own dynamite. The crates in the level carry their own timers, and
// Crate its own radius of 1.5. With timers of one second, the tests wait 1.5 seconds or more after
// lighting to see the blast.
constexpr std::string_view Adventures = R"({
  "DynamiteTool": {"Radius": 2, "Timer": 1, "PrefabPath": "Adventures/Dynamite"},
  "Adventures": [{"Id": "Brook"}]})";

// Rock_A and Rock_B lie within 2 of the origin, Rock_B exactly on the edge; Rock_C lies beyond.
constexpr std::string_view Level = R"({"name": "Brook", "AdventureLevel": {}, "children": [
    {"name": "Rock_A", "position": [1, 0, 0], "DestructableObstacle": {"energyCost": 3},
     "BoxCollider": {"Size": [1, 1, 1]},
     "RewardDataBehaviour": {"Reward": {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 5}}},
    {"name": "Rock_B", "position": [0, 0, 2], "DestructableObstacle": {"energyCost": 4}, "BoxCollider": {"Size": [1, 1, 1]}},
    {"name": "Rock_C", "position": [3, 0, 0], "DestructableObstacle": {"energyCost": 2}, "BoxCollider": {"Size": [1, 1, 1]}},
    {"name": "Crate", "position": [0, 0, 0.5], "include": "Adventures/World/Dynamite/GoldCrate",
     "DynamiteLevelObject": {"Price": 30, "Radius": 1.5, "Timer": 1}, "PersistentId": {"Guid": "{0}"}},
    {"name": "Crate_2", "position": [0, 0, 1], "include": "Adventures/World/Dynamite/GoldCrate",
     "DynamiteLevelObject": {"Price": 30, "Timer": 1}, "PersistentId": {"Guid": "{1}"}}]})";

// Builds the level for each test and drives the tool and the crates through their handlers, with
// made-up taps and simulated time in place of real input.
class DynamiteTest : public MainScreenTest {
protected:
    DynamiteTest() {
        // The definitions must be in place before the restart, and the adventure current before
        // its level is installed.
        WriteContent("Defs/Adventures.json", Adventures);
        Restart();
        Resolve<AdventureController>()->InitAdventure("Brook");
        std::string level(Level);
        // Each placeholder is three characters long and is replaced in a copy of the text, so the
        // braces of the JSON need no escaping. A placeholder missing from the level would make
        // replace throw, as find would give npos.
        level.replace(level.find("{0}"), 3, PersistentId::FromName("Brook", "Crate"));
        level.replace(level.find("{1}"), 3, PersistentId::FromName("Brook", "Crate_2"));
        _root = Instantiate(level);
        _level = RootContainer().CreateChild();
        InstallAdventureLevel(*_level, {_root});
        RunFrames(2);
        // Discards the events sent while the level loaded, so a test reads only those it caused.
        TakeSentEvents();
    }
    // The level is torn down while its scene objects still exist, and only then is their root
    // destroyed.
    ~DynamiteTest() override {
        TearDownAdventureLevel(*_level);
        _root->Destroy();
        RunFrames(2);
    }

    Ref<DynamiteTool> Tool() const { return _level->Resolve<DynamiteTool>(); }
    Ref<DynamiteObjectProcessor> Processor() const { return _level->Resolve<DynamiteObjectProcessor>(); }
    Ref<DestructableObstacle> Rock(std::string_view name) const {
        return _root->Find(name)->GetComponent<DestructableObstacle>();
    }
    Ref<DynamiteLevelObject> Crate(std::string_view name = "Crate") const {
        return _root->Find(name)->GetComponent<DynamiteLevelObject>();
    }
    static Ref<ResourceData> Resource(ResourceType type) { return Resolve<ResourcesData>()->Get(type); }
    static void Have(ResourceType type, int amount) { Resource(type)->SetAmount(amount); }
    // Fills in the raycast result by hand, so a test names a point on the ground directly and
    // needs no camera to project it.
    static Ref<PointerEventData> TapAt(Vector3 ground) {
        const Ref<PointerEventData> event = New<PointerEventData>();
        event->CurrentRaycast.Node = HUD::GetTransform();
        event->CurrentRaycast.WorldPosition = ground;
        return event;
    }
    template <class T>
    Ref<T> Open() const {
        return _level->Resolve<WindowManager>()->GetWindow<T>();
    }
    /// Selects the tool and places its dynamite at the point.
    void Place(Vector3 ground) {
        // OnClick toggles the selection, so this expects an unselected tool and at least one
        // dynamite. Otherwise the click would deselect the tool or leave it unselected.
        Tool()->OnClick();
        RunSeconds(0.5);
        Tool()->OnPointerClick(TapAt(ground));
    }

    Ref<SceneObject> _root;
    Ref<Container> _level;
};

TEST_F(DynamiteTest, TheToolsBlastClearsItsReachForOneDynamiteAndReportsTheEnergyItSaved) {
    Have(ResourceType::Dynamite, 2);
    const int gold = Resource(ResourceType::Gold)->Amount();
    Place({0, 0, 0});
    const Ref<DynamiteTool> tool = Tool();
    ASSERT_TRUE(tool->IsPlaced());
    EXPECT_TRUE(Open<DynamiteToolScreen>());
    EXPECT_TRUE(tool->IsPlacedCorrectly()) << "no tutorial target, no fog";
    // The vectors are compared in order, so the targets must come as Rock_A, then Rock_B. Their
    // distances are 1 and 2 against a radius of 2.
    EXPECT_EQ(tool->Scope()->ActiveTargets(), (std::vector{Rock("Rock_A"), Rock("Rock_B")})) << "the edge counts";

    tool->OnApply();
    EXPECT_FALSE(tool->IsSelected());
    EXPECT_EQ(Resource(ResourceType::Dynamite)->DisplayAmount(), 1) << "shown gone as it is lit";
    EXPECT_EQ(Resource(ResourceType::Dynamite)->Amount(), 2) << "spent only once it goes off";
    tool->OnClick();
    EXPECT_FALSE(tool->IsSelected()) << "the button waits while a dynamite burns";
    // Half of the one-second timer: the screen has closed but the dynamite still burns. The
    // further second below carries it past the blast.
    RunSeconds(0.5);
    EXPECT_FALSE(Open<DynamiteToolScreen>());

    RunSeconds(1);
    EXPECT_TRUE(Rock("Rock_A")->IsDestroyed());
    EXPECT_TRUE(Rock("Rock_B")->IsDestroyed());
    EXPECT_FALSE(Rock("Rock_C")->IsDestroyed());
    EXPECT_EQ(Resource(ResourceType::Dynamite)->Amount(), 1);
    EXPECT_EQ(Resource(ResourceType::Dynamite)->DisplayAmount(), 1);
    EXPECT_EQ(Resource(ResourceType::Gold)->Amount(), gold + 5) << "Rock_A's reward is dropped";
    EXPECT_FALSE(tool->HasActiveDynamite());
    const std::vector<std::string> spends = TakeSentEvents("ResourceSpend");
    // The energy saved is the cost of the two cleared rocks, 3 + 4 = 7. Contains lets other spends
    // stand beside this one.
    EXPECT_THAT(spends, testing::Contains(AllOf(HasSubstr("resource=Energy"), HasSubstr("amount=7"),
                                                HasSubstr("Dynamite"), HasSubstr("pos_(0.0;0.0)"))));
    EXPECT_THAT(spends, testing::Contains(AllOf(HasSubstr("resource=Dynamite"), HasSubstr("UsedByPlayer"))));
}

TEST_F(DynamiteTest, CancellingAPlacedOrBurningDynamiteCostsNothingAndTargetsAreFixedWhenLit) {
    // A single dynamite serves all three placings below, which works only if cancelling gives it
    // back.
    Have(ResourceType::Dynamite, 1);
    Place({0, 0, 0});
    Tool()->Cancel();
    // Twice the timer, so a dynamite left burning would have gone off by now.
    RunSeconds(2);
    EXPECT_FALSE(Tool()->IsPlaced());
    EXPECT_FALSE(Rock("Rock_A")->IsDestroyed());

    Place({0, 0, 0});
    Tool()->OnApply();
    RunSeconds(0.5);
    Tool()->Cancel();
    RunSeconds(2);
    EXPECT_FALSE(Rock("Rock_A")->IsDestroyed()) << "the burning one was taken away";
    EXPECT_EQ(Resource(ResourceType::Dynamite)->Amount(), 1);
    EXPECT_EQ(Resource(ResourceType::Dynamite)->DisplayAmount(), 1);

    // Lit near Rock_A only; Rock_C never joins, wherever the dynamite is moved after.
    Place({-1, 0, 0});
    // Rock_A is 2 away both from here and from the later place at x = 3, so its end proves little
    // about when targets are chosen. Rock_C does: it is 4 away when the dynamite is lit and right
    // under it when it goes off.
    const Ref<Dynamite> dynamite = Tool()->Scope()->GetDynamite();
    Tool()->OnApply();
    dynamite->Node()->SetPosition({3, 0, 0});
    RunSeconds(1.5);
    EXPECT_TRUE(Rock("Rock_A")->IsDestroyed());
    EXPECT_FALSE(Rock("Rock_C")->IsDestroyed());
}

TEST_F(DynamiteTest, WithoutDynamiteTheButtonOpensTheShopAndASecondPressDeselects) {
    Have(ResourceType::Dynamite, 0);
    Tool()->OnClick();
    EXPECT_FALSE(Tool()->IsSelected());
    RunSeconds(0.5);
    EXPECT_FALSE(Open<DynamiteToolScreen>());

    Have(ResourceType::Dynamite, 1);
    Tool()->OnClick();
    EXPECT_TRUE(Tool()->IsSelected());
    // The same handler that selected the tool now deselects it, and no dynamite has been placed in
    // between.
    Tool()->OnClick();
    EXPECT_FALSE(Tool()->IsSelected());
    RunSeconds(0.5);
    EXPECT_FALSE(Open<DynamiteToolScreen>());
}

TEST_F(DynamiteTest, ADragMovesTheDynamiteOnlyWhenItStartsNearIt) {
    Have(ResourceType::Dynamite, 1);
    Place({0, 0, 0});
    const Ref<Dynamite> dynamite = Tool()->Scope()->GetDynamite();
    // Whether a drag counts is settled where it begins, so the moves that follow this distant
    // start are ignored too.
    Tool()->OnBeginDrag(TapAt({5, 0, 0}));
    Tool()->OnDrag(TapAt({6, 0, 0}));
    Tool()->OnEndDrag(TapAt({6, 0, 0}));
    EXPECT_FLOAT_EQ(dynamite->Node()->Position().x, 0) << "begun 5 away";

    Tool()->OnBeginDrag(TapAt({0.5, 0, 0}));
    Tool()->OnDrag(TapAt({4, 0, 0}));
    Tool()->OnEndDrag(TapAt({4, 0, 0}));
    // The finger took hold 0.5 to the right of the dynamite and that offset is kept: 4 - 0.5 =
    // 3.5. From there Rock_C is 0.5 away and Rock_A 2.5, beyond the radius of 2.
    EXPECT_FLOAT_EQ(dynamite->Node()->Position().x, 3.5) << "it keeps where the finger held it";
    EXPECT_EQ(Tool()->Scope()->ActiveTargets(), std::vector{Rock("Rock_C")});

    Tool()->SetTutorialTarget(Rock("Rock_A"));
    EXPECT_FALSE(Tool()->IsPlacedCorrectly()) << "the tutorial's rock is out of reach";
    Tool()->OnApply();
    EXPECT_TRUE(Tool()->IsPlaced()) << "a wrong place lights nothing";
    // The refused dynamite is still placed, so it is taken away before the level is torn down.
    Tool()->Cancel();
}

TEST_F(DynamiteTest, TheGoldDynamiteShowsItsPriceAsGoneWhenLitAndSpendsItAfterTheBlast) {
    Have(ResourceType::Gold, 100);
    const Ref<DynamiteObjectProcessor> processor = Processor();
    // The first tap only opens the bubble and highlights the crate. Nothing is paid until the
    // window is accepted.
    EXPECT_TRUE(processor->TryProcess(Crate()));
    ASSERT_TRUE(processor->Hud());
    EXPECT_TRUE(Crate()->IsHighlighted());
    // This tap lands on the other crate, yet it confirms the bubble already open, so it is Crate
    // that gets lit below.
    EXPECT_TRUE(processor->TryProcess(Crate("Crate_2"))) << "a second tap confirms the open bubble";
    RunSeconds(0.5);
    const Ref<DynamiteAcceptWindow> window = Open<DynamiteAcceptWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Price(), 30);
    EXPECT_TRUE(window->CanAfford());
    EXPECT_FALSE(processor->Hud());

    window->OnAccept();
    EXPECT_EQ(Resource(ResourceType::Gold)->DisplayAmount(), 70);
    // The price is held rather than spent while the dynamite burns: 100 - 30 = 70 is displayed,
    // and the real amount stays 100.
    EXPECT_EQ(Resource(ResourceType::Gold)->Amount(), 100);
    processor->TryLight(Crate());
    EXPECT_EQ(Resource(ResourceType::Gold)->DisplayAmount(), 70) << "a second consent is ignored";
    RunSeconds(1.5);
    // Crate stands at z = 0.5 with a radius of 1.5, so Rock_A is about 1.12 away and Rock_C about
    // 3.04.
    EXPECT_TRUE(Rock("Rock_A")->IsDestroyed());
    EXPECT_FALSE(Rock("Rock_C")->IsDestroyed());
    EXPECT_EQ(Resource(ResourceType::Gold)->Amount(), 75) << "30 spent, Rock_A's 5 dropped";
    EXPECT_EQ(Resource(ResourceType::Gold)->DisplayAmount(), 75);
    EXPECT_TRUE(Crate()->IsActivated());
    EXPECT_FALSE(Crate()->Node()->Active()) << "a used crate is gone";
    // The used crate is inactive but still there to be asked again, and the amount must not move
    // from 75.
    processor->TryLight(Crate());
    EXPECT_EQ(Resource(ResourceType::Gold)->Amount(), 75) << "a used crate never sells again";
}

TEST_F(DynamiteTest, AGoldDynamiteIsLitOnlyWhenTheGoldNotHeldForABurningOneCoversItsPrice) {
    Have(ResourceType::Gold, 50);
    const Ref<DynamiteObjectProcessor> processor = Processor();
    processor->TryLight(Crate());
    EXPECT_TRUE(processor->IsBusy(Crate()));
    processor->TryLight(Crate("Crate_2"));
    // The check uses the gold left after the first crate's hold, 50 - 30 = 20, which is less than
    // the price of 30, although the real amount is still 50.
    EXPECT_FALSE(processor->IsBusy(Crate("Crate_2"))) << "20 of the 50 are free";
    RunSeconds(0.5);
    // The bank, or without a store the notice that it cannot open.
    EXPECT_TRUE(Open<BankWindow>() || Open<NoInternetWindow>()) << "the bank is offered instead";
    EXPECT_EQ(Resource(ResourceType::Gold)->DisplayAmount(), 20);
    RunSeconds(1);
    // Only the first crate is charged: 50 - 30 + 5 = 25.
    EXPECT_EQ(Resource(ResourceType::Gold)->Amount(), 25) << "30 spent, Rock_A's 5 dropped";
}

} // namespace
} // namespace TansyBrook
