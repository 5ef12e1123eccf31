/*
 * Checks easing and curves as pure functions, then tweens that run on a scene node frame by frame.
 * Positions are compared at chosen frames, 60 to the second, and callbacks append to a trace that
 * shows which fired and in what order. The later tests cover how tweens end: by completion, by
 * kill, by a failing setter or with the node that owns them.
 */
#include "engine/animation/tweens.h"

#include "runtime/tasks/time.h"
#include "runtime/types/serializer.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Tweening : public GameTest {
protected:
    float X() const { return Node->LocalPosition().x; }
    // Linear easing keeps the expected positions proportional to the elapsed time.
    Tweener MoveTo(float x, float duration) const {
        return Tweens::MoveLocal(Node, {x, 0, 0}, duration).SetEase(Ease::Linear);
    }
    auto Note(std::string text) {
        return [this, text] { Trace += text; };
    }

    // The scene keeps the node alive and the test only refers to it, so X() must not be called
    // once the node is destroyed.
    Weak<SceneObject> Node = SceneObject::Create("Node");
    std::string Trace;
};

TEST(AnimationCurves, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Step is left out because it jumps by design. For the others a thousandth of the time may
        // change the value by at most 0.05.
        for (int step = 0; step < 1000 && ease != Ease::Step; ++step)
            ASSERT_NEAR(ApplyEase(ease, step / 1000.0f), ApplyEase(ease, (step + 1) / 1000.0f), 0.05) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutCubic, 0.5f), 0.875f);
    // OutBack overshoots its target before settling, so values above 1 are valid and must not be
    // clamped.
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.6f), 1.09f);
}

TEST(AnimationCurves, EveryJsonFormIsReadAndSurvivesACopy) {
    // The forms are an ease name, a constant, or a list of keys with an optional wrap. Two numbers
    // per key blend linearly; a third sets the slope, and flat ends give 1 - 3 * 0.0625 + 2 *
    // 0.015625 = 0.84375 at 0.25. With keys from 1 to 2, Loop takes 3.25 back to 1.25 and so to
    // 0.25.
    const std::tuple<const char*, float, float> cases[] = {
        {R"("InQuad")", 0.5f, 0.25f},
        {"3", 9, 3},
        {"[]", 1, 0},
        {"[[0, 0], [2, 4], [3, 0]]", 0.5f, 1},
        {"[[0, 0], [2, 4], [3, 0]]", 2.25f, 3},
        {"[[0, 1, 0], [1, 0, 0]]", 0.25f, 0.84375f},
        {R"({"Keys": [[1, 0], [2, 1]], "Wrap": "Loop"})", 3.25f, 0.25f},
        {R"({"Keys": [[0, 0], [1, 1]], "Wrap": "PingPong"})", 1.25f, 0.75f},
    };
    for (const auto& [json, time, value] : cases) {
        const auto curve = FromJson<AnimationCurve>(Json::Parse(json));
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-5) << json;
        EXPECT_EQ(AnimationCurve::FromJson(curve.ToJson()), curve) << json;
    }
    for (const char* json : {R"("Wobbly")", "[[1]]", "[[1, 0], [0, 1]]"})
        EXPECT_THROW(AnimationCurve::FromJson(Json::Parse(json)), JsonError) << json;
}

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndYoyosBackToIt) {
    const Tweener tween = MoveTo(30, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
    const Task<> finished = tween.OnComplete(Node, Note("complete ")).OnKill(Node, Note("kill")).Finished();
    RunFrames(15);
    // The node moves during the delay, and the tween has to start from this 10 rather than from
    // where it was created.
    Node->SetLocalPosition({10, 0, 0});
    RunFrames(45);
    // At 1 second the tween is 0.5 past its delay, halfway from 10 to 30. At 1.75 seconds it is a
    // quarter of the way back, at 25.
    EXPECT_NEAR(X(), 20, 1e-3);
    RunFrames(45);
    EXPECT_NEAR(X(), 25, 1e-3);
    RunFrames(45);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(Trace, "complete kill");
    EXPECT_TRUE(finished.IsCompleted());
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, OnlyUnscaledAndInstantTweensMoveWhileTimeStands) {
    Time::SetScale(0);
    Tweens::Scale(Node, 2, 0.1f).SetUnscaled();
    // A duration of 0 applies its value even though the scaled clock stands still.
    Tweens::Resize(Node, {5, 5}, 0);
    MoveTo(10, 0.1f);
    RunFrames(10);
    EXPECT_EQ(Node->LocalScale(), Vector3(2));
    EXPECT_EQ(Node->Size(), Vector2(5));
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweening, EndsByKillByFailureAndWithItsOwner) {
    // A plain kill skips the completion handler. KillAll with true completes the tween first, so x
    // jumps to 20 and its handler runs.
    MoveTo(10, 1).OnComplete(Node, Note("killed ")).Kill();
    MoveTo(20, 1).OnComplete(Node, Note("completed"));
    Tweens::KillAll(Node, true);
    EXPECT_EQ(X(), 20);

    // The exception ends the tween, so three frames log one error and not three.
    Tweens::Value(Node, 0, 5, 1, [] { throw std::runtime_error("broken setter"); });
    const Task<> orphan = MoveTo(0, 1).Finished();
    RunFrames(3);
    Node->Destroy();
    RunFrames(2);
    EXPECT_EQ(Trace, "completed");
    // A task waiting on a tween whose node goes away is cancelled, so the waiting code is not left
    // hanging.
    EXPECT_EQ(orphan.Status(), TaskStatus::Cancelled);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken setter")));
}

TEST_F(Tweening, ASequenceChainsItsPartsLoopsAndRestarts) {
    // One round lasts 0.5 + 0.25 + 0.5 = 1.25 seconds; Join runs beside the first move and adds
    // nothing. Switching off the automatic kill keeps the sequence usable for the Restart below.
    const Tweener sequence = Sequence(Node)
                                 .AppendCallback(Node, Note("<"))
                                 .Append(MoveTo(10, 0.5f))
                                 .Join(Tweens::Scale(Node, 3, 0.25f))
                                 .AppendInterval(0.25f)
                                 .Append(MoveTo(30, 0.5f))
                                 .AppendCallback(Node, Note(">"))
                                 .SetLoops(2)
                                 .SetAutoKill(false);
    RunFrames(60);
    EXPECT_NEAR(X(), 20, 1e-3);
    EXPECT_EQ(Node->LocalScale(), Vector3(3));
    // 90 frames are 1.5 seconds, 0.25 into the second round. The first move starts from 0 again,
    // not from 30, and is halfway to 10.
    RunFrames(30);
    EXPECT_NEAR(X(), 5, 1e-3);
    Await(sequence.Finished());
    EXPECT_EQ(Trace, "<><>");

    // Restart puts the starting values back at once, without waiting for a frame.
    sequence.Restart();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Node->LocalScale(), Vector3(1));
    sequence.Complete();
    EXPECT_EQ(X(), 30);
}

TEST_F(Tweening, AHandlerMayKillOrRestartItsOwnTween) {
    Sequence killed(Node);
    // Both callbacks are due at the same moment, so the kill has to take effect within that step
    // to hold back the second.
    killed.AppendCallback(Node, [&] { killed.Kill(); }).AppendCallback(Node, Note("too late"));
    // Declared before it is assigned, because the handler refers to it by reference and needs it
    // alive while the frames run.
    Tweener again;
    again = Tweens::After(Node, 0.1f, [&] {
        Trace += "x";
        // The handler restarts the tween while the trace is shorter than 3, so it fires three
        // times. A restart from the completion handler has to win over the automatic kill.
        if (Trace.size() < 3)
            again.Restart();
    });
    RunSeconds(1);
    EXPECT_EQ(Trace, "xxx");
    EXPECT_FALSE(again.IsActive());
}

} // namespace
} // namespace Engine
