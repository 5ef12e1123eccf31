// The level's hints: which object an objective's conditions lead to, what a hint shows and what ends it, and the
// hint camera's flight along a route.
#include "adventures/hints/objective_hint_system.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "adventures/controller/level_restrictions.h"
#include "adventures/hints/hint_camera.h"
#include "adventures/input/custom_pivot.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "adventures/screen/hint_screen.h"
#include "defs/adventures/adventures_def.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/tilemaps/tilemap.h"
#include "model/adventures/adventures_data.h"
#include "model/adventures/item_restrictions.h"
#include "rooms/world_ui/bubbles.h"
#include "support/adventure_level_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Bridge's one objective asks for the lever to be pulled (it is) and the gate to be reachable; Path asks for Bridge.
constexpr char Adventures[] = R"({"Adventures": [{"Id": "Brook", "Quests": [
    {"Id": "Bridge", "Objectives": [{"Id": "cross", "Condition": [{"$Type": "CompositeObjectiveRestrictionDef",
        "Objectives": [{"$Type": "InteractRestrictionDef", "Id": "Lever"},
                       {"$Type": "AdventureUnlockObjectRestrictionDef", "Id": "Gate"}]}]}]},
    {"Id": "Path", "Objectives": [
        {"Id": "nothing", "Condition": [{"$Type": "ItemsTotalProfitRestrictionDef", "TotalProfit": 1000}]},
        {"Id": "after", "Condition": [{"$Type": "AdventureQuestCompletedRestrictionDef", "QuestId": "Bridge"}]}]},
    {"Id": "Lost", "Objectives": [{"Id": "none", "Condition": [
        {"$Type": "AdventureUnlockObjectRestrictionDef", "Id": "Nowhere"}]}]}]}]})";

// The lever is on, so its condition passes, while the gate is off and fails. The two stand at
// different places, so the point the camera follows tells which of them was chosen.
constexpr char LevelTree[] = R"({"name": "Brook", "AdventureLevel": {}, "children": [
    {"name": "Lever", "position": [-4, 0, 0], "LevelSwitch": {"IsOn": true}},
    {"name": "Gate", "position": [6, 0, 2], "LevelSwitch": {}}]})";

class ObjectiveHintSystemTest : public AdventureLevelTest {
protected:
    ObjectiveHintSystemTest() : AdventureLevelTest(Adventures, LevelTree) {
        Hints = Level->Resolve<ObjectiveHintSystem>();
        Camera = Level->Resolve<HintCamera>();
    }

    ~ObjectiveHintSystemTest() override {
        Hints = nullptr;
        Camera = nullptr;
    }

    // Makes new objective data from the definition on each call, so nothing that one search or
    // hint leaves in it reaches the next.
    Ref<ObjectiveData> Objective(const std::string& quest, int index = 0) const {
        return New<ObjectiveData>(Adventure->Def->GetQuestDef(quest)->Objectives[index]);
    }
    // The window manager can hand out a screen that is already destroyed, so such a one is turned
    // into null here and a test can simply ask whether a screen is shown.
    Ref<HintScreen> ShownScreen() const {
        const Ref<HintScreen> screen = Level->Resolve<WindowManager>()->GetWindow<HintScreen>();
        return screen && !screen->IsDestroyed() ? screen : nullptr;
    }
    static std::vector<Ref<PointerBubble>> Pointers() { return Scene::Current().FindAll<PointerBubble>(); }
    /// The point the hint camera follows, from where its virtual camera stands.
    Vector3 Followed() const {
        // Takes the offset off the camera's place again: a camera following (2, 0, 2) stands at
        // that point plus FollowOffset. This works while the camera keeps exactly that distance,
        // without trailing behind.
        const Ref<VirtualCamera> camera = Camera->VirtualCamera;
        return camera->Node()->Position() - Camera->FollowOffset;
    }
    // The same finger and the same spot each time, so a Began has to be followed by an Ended
    // before the next Began can count as a new touch.
    static void Touch(TouchPhase phase) { Input::PostTouch(1, phase, {540, 960}); }
    static size_t FollowPoints() {
        // Each flight makes a root object of this name for the camera to follow. Empty entries and
        // objects already marked for removal are left out, so the count is of those still in use.
        return std::ranges::count_if(Scene::Current().Roots(), [](const Ref<SceneObject>& root) {
            return root && !root->IsDoomed() && root->Name() == "Temp Follow Target";
        });
    }

    Ref<ObjectiveHintSystem> Hints;
    Ref<HintCamera> Camera;
};

TEST_F(ObjectiveHintSystemTest, TheSearchSkipsWhatPassesAndFollowsAQuestConditionToItsObjectives) {
    const std::optional<AdventureHintData> gate = Hints->TryFindHintPoint(Objective("Bridge"));
    ASSERT_TRUE(gate);
    EXPECT_EQ(Ref<SceneObject>(gate->Target), Object("Gate")) << "the lever is pulled, so the composite's next member";
    EXPECT_TRUE(gate->ShowPointer);
    EXPECT_TRUE(gate->Focus);

    // Now both members of the composite fail, and the one listed first is chosen.
    Object("Lever")->GetComponent<LevelSwitch>()->IsOn = false;
    EXPECT_EQ(Ref<SceneObject>(Hints->TryFindHintPoint(Objective("Bridge"))->Target), Object("Lever"));

    EXPECT_FALSE(Hints->TryFindHintPoint(Objective("Path", 0))) << "no hinter knows the kind";
    // The way goes from the condition on Bridge to that quest's objective and on into its
    // composite. The lever is still off from the step above, so the search ends there and not at
    // the gate.
    const std::optional<AdventureHintData> after = Hints->TryFindHintPoint(Objective("Path", 1));
    ASSERT_TRUE(after) << "the quest's own objectives are searched";
    EXPECT_EQ(Ref<SceneObject>(after->Target), Object("Lever"));

    EXPECT_FALSE(Hints->TryFindHintPoint(Objective("Lost"))) << "no object of that name";
    EXPECT_FALSE(Hints->TryFindHintPoint(nullptr));
}

TEST_F(ObjectiveHintSystemTest, AnObjectiveWithoutATargetShowsNothing) {
    Hints->Hint(Objective("Lost"));
    // The frames give a screen, a pointer or the camera time to turn up, if the hint should start
    // one by mistake.
    RunFrames(2);
    EXPECT_FALSE(ShownScreen());
    EXPECT_TRUE(Pointers().empty());
    EXPECT_FALSE(Camera->IsActive());
}

TEST_F(ObjectiveHintSystemTest, AHintShowsUntilATouchBeginsUnlessCancelIsLocked) {
    Hints->Hint(Objective("Bridge"));
    RunSeconds(0.5);
    ASSERT_TRUE(ShownScreen());
    ASSERT_EQ(Pointers().size(), 1u);
    EXPECT_TRUE(Camera->IsActive());
    EXPECT_EQ(Followed(), Object("Gate")->Position()) << "without a route the camera follows the target";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to display path line. Path is null")))
        << "a level without a character has no route";
    Shot("adventure_objective_hint");

    Hints->LockCancel = true;
    Touch(TouchPhase::Began);
    RunFrames(2);
    // The finger is lifted while cancelling is still locked, so the touch that ends the hint below
    // is a new one and not the rest of this one.
    Touch(TouchPhase::Ended);
    RunFrames(2);
    EXPECT_TRUE(ShownScreen()) << "locked";
    EXPECT_TRUE(Camera->IsActive());

    Hints->LockCancel = false;
    Touch(TouchPhase::Began);
    RunFrames(2);
    Touch(TouchPhase::Ended);
    RunFrames(2);
    EXPECT_FALSE(ShownScreen());
    EXPECT_TRUE(Pointers().empty());
    EXPECT_FALSE(Camera->IsActive());
    // With the hint already over, cancelling once more has to pass quietly.
    Hints->Cancel();
}

TEST_F(ObjectiveHintSystemTest, TheHintScreensCloseButtonEndsTheHint) {
    // The first flag asks for the camera and the second for the pointer, so this hint flies to the
    // lever without pointing at it.
    Hints->Hint(AdventureHintData(Object("Lever"), true, false));
    RunFrames(2);
    // The level has no character here either, so the failed route is reported again. Its errors
    // are taken out unread, as this test is about the button.
    TakeErrors();
    EXPECT_TRUE(Pointers().empty()) << "no pointer asked for";
    EXPECT_TRUE(Camera->IsActive());
    ShownScreen()->OnClose();
    RunFrames(2);
    EXPECT_FALSE(ShownScreen());
    EXPECT_FALSE(Camera->IsActive());
}

TEST_F(ObjectiveHintSystemTest, TheCameraFliesAlongTheRouteEvenlyAndHoldsAtItsEnd) {
    // The route has two legs of 2, so it is 4 long and takes one second. Half the time leads
    // exactly to the corner at (2, 0, 0), and the tolerance of 0.1 allows for about 0.025 seconds
    // of flight.
    const Task<> flight = Camera->Activate({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}, 1);
    RunFrames(1);
    EXPECT_TRUE(Camera->IsActive());
    RunSeconds(0.5);
    EXPECT_NEAR(Followed().x, 2, 0.1) << "half the length at half the time";
    EXPECT_NEAR(Followed().z, 0, 0.1);
    // 1.25 seconds after the start the flight is past its time, and the point stands exactly on
    // the last one without overshooting. Another second must not move it.
    RunSeconds(0.75);
    EXPECT_EQ(Followed(), Vector3(2, 0, 2));
    RunSeconds(1);
    EXPECT_EQ(Followed(), Vector3(2, 0, 2));
    EXPECT_FALSE(flight.IsCompleted()) << "it holds until deactivated";
    EXPECT_EQ(FollowPoints(), 1u);

    // A second flight ends the first, which takes its follow point with it.
    const Task<> straight = Camera->Activate({{0, 0, 0}, {4, 0, 0}}, 0);
    EXPECT_EQ(Followed(), Vector3(0, 0, 0)) << "no time: the first point for a frame";
    RunFrames(1);
    EXPECT_EQ(Followed(), Vector3(4, 0, 0)) << "then the last";
    // The first task completes though its flight was cut short, so whoever waits on it is not left
    // hanging.
    EXPECT_TRUE(flight.IsCompleted());

    Camera->Deactivate();
    RunFrames(2);
    EXPECT_TRUE(straight.IsCompleted());
    EXPECT_FALSE(Camera->IsActive());
    EXPECT_EQ(FollowPoints(), 0u);

    // One point makes no route. The call itself does not throw: it gives back a task that is
    // already completed, and the error comes out when its result is asked for.
    const Task<> tooShort = Camera->Activate({{1, 0, 1}}, 1);
    ASSERT_TRUE(tooShort.IsCompleted());
    EXPECT_THROW(tooShort.Result(), std::invalid_argument);
    EXPECT_FALSE(Camera->IsActive());
}

// Wood comes from two logs, the far one first in the level; a stone and an apple crate, whose hint point is up on
// its pivot; the area Main_1 has two tiles, the one at the origin nearest to where a character would start.
constexpr char SourcesTree[] = R"({"name": "Brook", "AdventureLevel": {}, "children": [
    {"name": "FarLog", "position": [9, 0, 0], "DestructableObstacle": {"energyCost": 1},
     "RewardDataBehaviour": {"Reward": {"$Type": "ItemRewardDef", "ItemType": "Wood", "Amount": 1}}},
    {"name": "NearLog", "position": [2, 0, 0], "DestructableObstacle": {"energyCost": 1},
     "RewardDataBehaviour": {"Reward": {"$Type": "ItemRewardDef", "ItemType": "Wood", "Amount": 1}}},
    {"name": "Rock", "position": [1, 0, 0], "DestructableObstacle": {"energyCost": 1},
     "RewardDataBehaviour": {"Reward": {"$Type": "ItemRewardDef", "ItemType": "Stone", "Amount": 1}}},
    {"name": "Crate", "position": [5, 0, 0], "DestructableObstacle": {"energyCost": 1}, "CustomPivot": {"LocalPosition": [0, 2, 0]},
     "RewardDataBehaviour": {"Reward": {"$Type": "ItemRewardDef", "ItemType": "Apple", "Amount": 1}}},
    {"name": "Areas", "children": [{"name": "Main_1", "position": [0, 0, 0], "UnlockableArea": {},
     "Tilemap": {"Layout": {"CellSize": [1.73, 2]}, "Palette": [{"Prefab": "Adventures/World/Tiles/AreaCell"}],
                 "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [3, 0, 0], "Tile": 0}]}}]}]})";

// The adventure has no quests, since these tests hand single restrictions to the hint system and
// skip the search through objectives.
class RestrictionHintersTest : public AdventureLevelTest {
protected:
    RestrictionHintersTest() : AdventureLevelTest(R"({"Adventures": [{"Id": "Brook"}]})", SourcesTree) {
        Hints = Level->Resolve<ObjectiveHintSystem>();
    }
    ~RestrictionHintersTest() override { Hints = nullptr; }

    // The object that a hint for one item of this type leads to, or null when there is no hint.
    Ref<SceneObject> ItemSource(ItemType type) const {
        const auto items = New<ItemsRestrictionDef>();
        items->Type = type;
        items->Amount = 1;
        const std::optional<AdventureHintData> hint = Hints->FindRestrictionHint(items);
        return hint ? Ref<SceneObject>(hint->Target) : nullptr;
    }

    Ref<ObjectiveHintSystem> Hints;
};

TEST_F(RestrictionHintersTest, AnItemIsHintedAtItsNearestSourceNotYetDestroyedOrAtAnyWhenNoneCanBeUsed) {
    // NearLog is at x 2 and FarLog at x 9. As FarLog comes first in the level, taking the first
    // match would fail here.
    EXPECT_EQ(ItemSource(ItemType::Wood), Object("NearLog"));
    EXPECT_EQ(ItemSource(ItemType::Stone), Object("Rock"));
    // The target is the pivot's own object, 2 above the crate, and not the crate itself.
    EXPECT_EQ(ItemSource(ItemType::Apple), Object("Crate")->GetComponent<CustomPivot>()->Transform())
        << "the pivot is the hint point";
    EXPECT_EQ(ItemSource(ItemType::Key), nullptr);

    Object("NearLog")->GetComponent<DestructableObstacle>()->Destroy(true);
    RunFrames(1);
    EXPECT_EQ(ItemSource(ItemType::Wood), Object("FarLog")) << "a destroyed one is never chosen";
    // NearLog is already destroyed, so this leaves no source that can be used. An unusable source
    // still gets the hint; a destroyed one does not.
    Object("FarLog")->GetComponent<DestructableObstacle>()->SetIsInteractable(false);
    EXPECT_EQ(ItemSource(ItemType::Wood), Object("FarLog")) << "the only source, though it cannot be used now";
}

TEST_F(RestrictionHintersTest, AnAreaIsHintedAtItsTileNearestToTheCharacter) {
    const auto area = New<AdventureUnlockAreaRestrictionDef>();
    area->Id = "Main_1";
    const std::optional<AdventureHintData> hint = Hints->FindRestrictionHint(area);
    ASSERT_TRUE(hint);
    // The cells are 1.73 wide, so the tiles stand at x 0 and x 5.19. The hint leads to the object
    // of the nearer tile and not to the area's own object.
    const Ref<Tilemap> tiles = Object("Areas/Main_1")->GetComponent<Tilemap>();
    ASSERT_TRUE(tiles->GetInstantiatedObject({0, 0, 0}));
    EXPECT_EQ(Ref<SceneObject>(hint->Target), tiles->GetInstantiatedObject({0, 0, 0}));
    area->Id = "Main_9";
    // An area that is not in the level gives no hint and no error.
    EXPECT_FALSE(Hints->FindRestrictionHint(area));
}

} // namespace
} // namespace TansyBrook
