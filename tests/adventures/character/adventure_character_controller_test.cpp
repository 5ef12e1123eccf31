// The adventure character over a small level's navigation mesh: its paths around a lock, its walks, turns and fades.
#include "adventures/character/adventure_character_controller.h"

#include <gmock/gmock.h>

#include "adventures/character/adventure_character_animator.h"
#include "adventures/character/nav_agent_utils.h"
#include "adventures/character/small_level.h"
#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "heroes/ai/hero_facing.h"
#include "heroes/sockets/hero_sockets.h"
#include "heroes/sockets/installed_items.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

// The numbers in these tests come from the small level's layout: the character starts at x = 9,
// and the lock covers x = 4.6 to 5.4. A path going west therefore ends near x = 5.4, and whether a
// target beyond can be reached depends on its distance from there, with a limit of 1.
class AdventureCharacterControllerTest : public SmallLevel<GameTest> {};

TEST_F(AdventureCharacterControllerTest, PathsKeepOffLockedGroundUnlessTheyIgnoreIt) {
    struct Case {
        Vector3 Target;
        bool CanMove;
        // Empty means that no path comes back at all, which differs from a Partial one that ends
        // short of the target.
        std::optional<NavMeshPathStatus> Status;
    };
    // Measured from the lock's east side at 5.4, the target at 5.2 is 0.2 away and the one at 4.5
    // is 0.9 away, both within the reach of 1, while the one at 1 is 4.4 away and is refused.
    const Case cases[] = {
        {{11, 0, 0}, true, NavMeshPathStatus::Complete},
        // On the lock, within reach of open ground: an obstacle is reached from its side.
        {{5.2f, 0, 0}, true, NavMeshPathStatus::Complete},
        // Just beyond the lock: the path stops at it, within reach.
        {{4.5f, 0, 0}, true, NavMeshPathStatus::Partial},
        // Far beyond the lock.
        {{1, 0, 0}, false, NavMeshPathStatus::Partial},
        // Off the ground.
        {{9, 0, 6}, false, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("to ({}, {}, {})", each.Target.x, each.Target.y, each.Target.z));
        EXPECT_EQ(Controller()->CanMoveTo(each.Target), each.CanMove);
        const std::optional<NavMeshPath> path = Controller()->GetShortestPathTo(each.Target, false);
        // This has to stop the test on a mismatch: once both sides agree, a path implies an
        // expected status, and reading the status below is valid.
        ASSERT_EQ(path.has_value(), each.Status.has_value());
        if (path)
            EXPECT_EQ(path->Status, *each.Status);
    }
    // The flag is the only difference from the table's case with the same target, where the path
    // was Partial.
    const std::optional<NavMeshPath> across = Controller()->GetShortestPathTo({1, 0, 0}, true);
    ASSERT_TRUE(across);
    EXPECT_EQ(across->Status, NavMeshPathStatus::Complete) << "a hint's path crosses locked ground";

    // This form hands the path out even when the answer is no, so a caller can still see how far
    // the character would get. The table accepted the same point, 0.9 from the path's end, because
    // there a partial path was allowed.
    std::optional<NavMeshPath> partial;
    EXPECT_FALSE(Controller()->CanMoveTo({4.5f, 0, 0}, false, partial)) << "a partial path counts only when allowed";
    ASSERT_TRUE(partial);
    EXPECT_LE(glm::distance(partial->Corners.back(), Vector3(4.5f, 0, 0)), 1.0f);
}

TEST_F(AdventureCharacterControllerTest, AGroundMoveBeyondALockFailsAndAMoveToAnObjectWithinReachOfItsEndWalks) {
    // The target stays the same in the first two moves and only the last argument changes: false
    // demands a complete path, true accepts an end within reach. The third move starts from about
    // 5.4, so its target is still 4.4 beyond the path's end and the flag does not help.
    EXPECT_TRUE(Refused(Controller()->TryMoveTo({4.5f, 0, 0}, false)));
    EXPECT_NEAR(Character()->Position().x, 9, 0.01f) << "a refused move leaves the character where it stands";
    EXPECT_FALSE(Refused(Controller()->TryMoveTo({4.5f, 0, 0}, true)));
    EXPECT_NEAR(Character()->Position().x, 5.4f, 0.1f) << "it walks to the end of the partial path";
    EXPECT_TRUE(Refused(Controller()->TryMoveTo({1, 0, 0}, true)));
}

TEST_F(AdventureCharacterControllerTest, AfterArrivingTheCharacterTurnsToFaceTheTargetAndANearTargetLeavesItsFacing) {
    // The agent's own turning is off in this level, so the character keeps facing +z on the way
    // and any turn comes from the controller once the walk is over.
    const Task<> move = Controller()->TryMoveTo({5.2f, 0, 0}, true);
    RunFrames(2);
    EXPECT_FALSE(move.IsCompleted());
    EXPECT_GT(glm::dot(Forward(), Vector3(0, 0, 1)), 0.99f) << "it does not turn while walking";
    RunUntil([&] { return move.IsCompleted(); });
    // Result throws if the move failed, so this call is a check in itself.
    move.Result();
    EXPECT_NEAR(Character()->Position().x, 5.4f, 0.1f);
    // The cosine of 2 degrees is about 0.9994, so the facing may be off by two degrees at most.
    EXPECT_GT(glm::dot(Forward(), Vector3(-1, 0, 0)), std::cos(glm::radians(2.f)))
        << "it faces the target, to its west";

    // The target lies 0.05 away towards +z while the character faces west. Had it turned, the dot
    // product would have dropped to about 0.
    const Vector3 facing = Forward();
    Await(Controller()->TryMoveTo(Character()->Position() + Vector3(0, 0, 0.05f), false));
    EXPECT_GT(glm::dot(Forward(), facing), 0.9999f) << "a target within 0.1 leaves the facing as it was";
}

TEST_F(AdventureCharacterControllerTest, ANewMoveEndsTheWalkUnderWayWithoutErrorAndStopHaltsTheCharacter) {
    // Five frames put the first walk under way before the second order comes. One frame later the
    // first task must be complete, and its Result must not throw: being replaced is not the same
    // as being refused.
    const Task<> first = Controller()->TryMoveTo({11, 0, 0}, false);
    RunFrames(5);
    const Task<> second = Controller()->TryMoveTo({7, 0, 0}, false);
    RunFrames(1);
    ASSERT_TRUE(first.IsCompleted());
    first.Result();
    Await(second);
    EXPECT_NEAR(Character()->Position().x, 7, 0.1f);

    const Task<> third = Controller()->TryMoveTo({11, 0, 0}, false);
    RunFrames(5);
    Controller()->Stop();
    RunFrames(1);
    ASSERT_TRUE(third.IsCompleted());
    third.Result();
    // At a speed of 3, a second of further walking would show clearly, so the position has to stay
    // exactly equal. The bound of 10.5 shows that the walk ended short of its target at 11.
    const float stoppedAt = Character()->Position().x;
    RunSeconds(1);
    EXPECT_EQ(Character()->Position().x, stoppedAt);
    EXPECT_LT(stoppedAt, 10.5f);
}

TEST_F(AdventureCharacterControllerTest, AWayLongerThanTheThresholdFadesOutWaitsAndPlacesTheCharacterAtItsEnd) {
    // The way from (9, 0, 0) to (6, 0, 0.5) is about 3.04 long, twice this threshold, so the
    // controller fades the character instead of walking it.
    Controller()->TeleportationThresh = 1.5f;
    const auto opacity = [this](const std::string& card) {
        return Character()->Find("Puppet/" + card)->GetComponent<Renderer>()->Values.GetFloat("_Opacity");
    };
    const Task<> move = Controller()->TryMoveTo({6, 0, 0.5f}, false);
    // The level's fade has a DitherDuration of 0.5. At 0.25 seconds the cards are partly faded,
    // and at 0.4 the wait is still on, so the character must not have moved yet.
    RunSeconds(0.25);
    EXPECT_GT(opacity("Body"), 0) << "the whole puppet fades out";
    EXPECT_LT(opacity("Body"), 1);
    EXPECT_EQ(opacity("Head"), opacity("Body"));
    RunSeconds(0.15);
    EXPECT_FALSE(move.IsCompleted()) << "it waits the fade's dither duration";
    EXPECT_NEAR(Character()->Position().x, 9, 0.01f) << "it does not walk";
    Await(move);
    EXPECT_NEAR(Character()->Position().x, 6, 0.1f);
    EXPECT_NEAR(Character()->Position().z, 0.5f, 0.15f);
    RunSeconds(0.5);
    EXPECT_EQ(opacity("Head"), 1) << "and fades in where it arrived";

    // The way back to x = 8 is about 2.06 long and would be over the earlier threshold of 1.5, so
    // raising it is what makes this move a walk.
    Controller()->TeleportationThresh = 100;
    EXPECT_FALSE(Refused(Controller()->TryMoveTo({8, 0, 0}, false))) << "a short way is walked";
}

TEST_F(AdventureCharacterControllerTest,
       TheAnimatorFollowsTheWalkHoldsTheToolOfAnActionAndKeepsThePuppetFacingTheCamera) {
    const Ref<Animator> animator = Character()->GetComponent<Animator>();
    const Ref<AdventureCharacterAnimator> actions = Character()->GetComponent<AdventureCharacterAnimator>();
    const Quaternion lean = Character()->Find("Puppet")->Rotation();
    // The level turns this off. It is switched on here so that the character really turns west as
    // it walks; otherwise the checks of the puppet's side and lean would have no turn to
    // withstand.
    Agent()->UpdateRotation = true;
    const Task<> move = Controller()->TryMoveTo({6, 0, 0}, false);
    // The way is 3 long at a speed of 3, so half a second falls in the middle of the walk.
    RunSeconds(0.5);
    EXPECT_GT(animator->GetFloat("Speed"), 0.5f);
    EXPECT_TRUE(HeroFacing::FacesLeft(*Character())) << "walking west, the puppet shows its left";
    // A quaternion and its negative describe the same rotation, hence the absolute value.
    EXPECT_GT(std::abs(glm::dot(Character()->Find("Puppet")->Rotation(), lean)), 0.9999f)
        << "the cards keep their lean towards the camera however the character turns";
    Await(move);
    RunSeconds(1);
    EXPECT_EQ(animator->GetFloat("Speed"), 0);

    // An item whose prefab has not arrived has no instance yet and is listed as "loading". It
    // still counts as held, so the checks of size do not depend on how fast it loads.
    const auto held = [this] {
        std::vector<std::string> items;
        for (const Ref<InstalledItem>& item : Character()->GetComponent<HeroSockets>()->Sockets[0].Items())
            items.push_back(item->Instance() ? item->Instance()->Name() : "loading");
        return items;
    };
    actions->PlayAction(CharacterAction::Type::Axe);
    RunFrames(2);
    EXPECT_EQ(animator->GetInteger("Action"), 1);
    EXPECT_EQ(held().size(), 1u);
    // This comes while the axe is still in hand, so a type without an entry must also clear what
    // the last action left, and at once, as no frame runs before the checks.
    actions->PlayAction(CharacterAction::Type::Fix);
    EXPECT_EQ(animator->GetInteger("Action"), 0) << "no entry for the type: no action and no tool";
    EXPECT_TRUE(held().empty());
    // No frame passes between starting and stopping, so the stop must also take back a tool that
    // may still be loading.
    actions->PlayAction(CharacterAction::Type::Axe);
    actions->StopAction();
    EXPECT_EQ(animator->GetInteger("Action"), 0);
    EXPECT_TRUE(held().empty());
}

// These functions need only a path, so the test builds no level. A partial path is judged from its
// last corner, here x = 3: a point at 4 is exactly 1 away and still passes, one at 4.1 does not. A
// complete path passes even for a point far from its end. An invalid path gives false, whereas an
// absent one throws. The length adds up the legs, 3 + 4 = 7, and is 0 where there are no corners.
TEST(AdventureCharacterPathsTest, AccessFromAPathAndItsLength) {
    const NavMeshPath complete{NavMeshPathStatus::Complete, {{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}};
    const NavMeshPath partial{NavMeshPathStatus::Partial, {{0, 0, 0}, {3, 0, 0}}};
    const NavMeshPath invalid{NavMeshPathStatus::Invalid, {}};
    EXPECT_TRUE(AdventureCharacterController::CanAccessPointFromPath(complete, {50, 0, 0}));
    EXPECT_TRUE(AdventureCharacterController::CanAccessPointFromPath(partial, {4, 0, 0}));
    EXPECT_FALSE(AdventureCharacterController::CanAccessPointFromPath(partial, {4.1f, 0, 0}));
    EXPECT_FALSE(AdventureCharacterController::CanAccessPointFromPath(invalid, {0, 0, 0}));
    EXPECT_THROW(AdventureCharacterController::CanAccessPointFromPath(std::nullopt, {0, 0, 0}), std::invalid_argument);

    EXPECT_FLOAT_EQ(NavMeshPathUtils::CalculateLength(complete), 7);
    EXPECT_FLOAT_EQ(NavMeshPathUtils::CalculateLength(std::nullopt), 0);
    EXPECT_FLOAT_EQ(NavMeshPathUtils::CalculateLength(invalid), 0);
}

} // namespace
} // namespace TansyBrook
