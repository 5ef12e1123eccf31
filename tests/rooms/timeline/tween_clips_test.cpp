/*
 * Drives a single tween clip over props with known transforms and checks what it writes to Mover
 * or hands to a component below it. Make builds the scene and keeps it in _scene, through which
 * Find and MoverAt reach the props. A second Make replaces that reference, so later lookups see
 * the new props. Tests that set the time and evaluate can expect exact values, while those that
 * play through frames allow for uneven steps.
 */
#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "rooms/timeline/tween_clips.h"
#include "runtime/types/describe.h"
#include "support/services_test.h"
#include "ui/flow/tween_target.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

/// Notes the progress it hears.
class ProgressTrace final : public Component, public ITweenable {
public:
    void ProgressChanged(float progress) override { Heard.push_back(progress); }

    // Kept in the order heard, repeats included, so a test can check the first value and that
    // progress never runs backwards.
    std::vector<float> Heard;
};

DESCRIBE(ProgressTrace, Component) {}

MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

class TweenClips : public ServicesTest {
protected:
    /// A scene of a director with the props A, B and Mover, and one tween track of the clip.
    Ref<PlayableDirector> Make(const std::string& asset) {
        // The clip lasts two seconds, so time 1 is half way. A is at the origin and B differs from
        // it in position, rotation and scale, so one set of props serves moves, turns and
        // scalings.
        _scene = Instantiate(fmt::format(R"({{"children": [
            {{"name": "A", "position": [0, 0, 0]}}, {{"name": "B", "position": [10, 0, 0], "rotation": [0, 0, 90],
              "scale": [2, 3, 1]}},
            {{"name": "Mover", "children": [{{"name": "Part", "ProgressTrace": {{}}}}]}}],
            "PlayableDirector": {{"Timeline": {{"Tracks": [{{"$Type": "TweenControlTrack", "Clips": [
              {{"Start": 0, "Duration": 2, "Asset": {}}}]}}]}},
              "References": {{"A": "A", "B": "B", "Mover": "Mover"}}}}}})",
                                         asset));
        return _scene->GetComponent<PlayableDirector>();
    }
    Ref<SceneObject> Find(std::string_view name) const { return _scene->Find(name); }
    // Mover is looked up in the scene of the latest Make, so the director must be the one that
    // call returned.
    Vector3 MoverAt(const Ref<PlayableDirector>& director, double time) const {
        director->SetTime(time);
        director->Evaluate();
        return Find("Mover")->Position();
    }

private:
    Ref<SceneObject> _scene;
};

TEST_F(TweenClips, AMoveFollowsItsCurveBetweenAnchorsFoundByReferenceOrId) {
    const auto away = Instantiate(R"({"position": [0, 4, 0], "TweenTarget": {"Id": "Away"}})");
    // The reference wins over the id; the id stands in where the reference is missing.
    const auto director = Make(R"({"$Type": "MoveTransformAsset", "Target": "Mover", "From": "A", "FromId": "Away",
        "ToId": "Away", "Curve": [[0, 0], [1, 1]], "OffsetCurve": 0, "UseRandomLerpFactor": false})");
    // From is found, so the way runs from A at y 0 to Away at y 4, and half way is 2. Had FromId
    // won, both ends would be Away and y would be 4.
    EXPECT_THAT(MoverAt(director, 1), Near(Vector3(0, 2, 0)));
    // The anchors are followed as they move.
    away->SetPosition({0, 8, 0});
    // 1.5 of 2 seconds is 0.75, and 0.75 * 8 = 6; the anchor's old place would have given 3.
    EXPECT_THAT(MoverAt(director, 1.5), Near(Vector3(0, 6, 0)));

    // Without one of its anchors a move does nothing.
    const auto stranded = Make(R"({"$Type": "MoveTransformAsset", "Target": "Mover", "To": "B", "FromId": "None"})");
    // B is found, but nothing answers to the id None. This place is off any line to B from the
    // origin, so staying here shows that nothing was written.
    Find("Mover")->SetPosition({3, 3, 3});
    EXPECT_THAT(MoverAt(stranded, 1), Near(Vector3(3, 3, 3)));
}

TEST_F(TweenClips, AMoveBendsDownTheScreenWhicheverWayItGoes) {
    EXPECT_THAT(MoveTransformBehaviour::OffsetDirection({0, 0, 0}, {10, 0, 0}), Near(Vector3(0, -1, 0)));
    EXPECT_THAT(MoveTransformBehaviour::OffsetDirection({10, 0, 0}, {0, 0, 0}), Near(Vector3(0, -1, 0)));
    // A straight climb has only level perpendiculars, none of them pointing down, and a move of no
    // length has no direction to bend from. Both give zero, so no bend is added.
    EXPECT_THAT(MoveTransformBehaviour::OffsetDirection({0, 0, 0}, {0, 5, 0}), Near(Vector3(0)));
    EXPECT_THAT(MoveTransformBehaviour::OffsetDirection({1, 1, 1}, {1, 1, 1}), Near(Vector3(0)));

    // An offset curve that rises and falls lifts the middle of the way by the offset drawn, between the bounds.
    const auto director = Make(R"({"$Type": "MoveTransformAsset", "Target": "Mover", "From": "A", "To": "B",
        "OffsetCurve": [[0, 0], [0.5, 1], [1, 0]], "MinOffset": 2, "MaxOffset": 3, "UseRandomLerpFactor": false})");
    director->Play();
    RunSeconds(1);
    const Vector3 middle = Find("Mover")->Position();
    EXPECT_NEAR(middle.x, 5, 0.2);
    // The curve peaks at 1 half way, so an offset of 2 to 3 puts y between -3 and -2. The looser
    // -1.8 allows for a frame that misses the peak slightly.
    EXPECT_LE(middle.y, -1.8);
    EXPECT_GE(middle.y, -3);
    EXPECT_NEAR(middle.z, 0, 1e-4);
}

TEST_F(TweenClips, RotateAndScaleStartFromTheirObjectsWhenGiven) {
    const auto turn = Make(R"({"$Type": "RotateTransformAsset", "Target": "Mover", "RotateToTarget": "B",
        "Axis": [0, 0, 1], "Rotation": 0})");
    turn->SetTime(1);
    turn->Evaluate();
    // No start object is given, so the turn begins at Mover's own unturned rotation and goes to
    // B's 90 degrees; half way is 45.
    EXPECT_NEAR(Find("Mover")->LocalEulerAngles().z, 45, 0.01);

    // The turn of the curve is added to where it starts, and fades out as it reaches the end.
    const auto spin = Make(R"({"$Type": "RotateTransformAsset", "Target": "Mover", "Axis": [0, 0, 1],
        "Rotation": [30, 30]})");
    spin->SetTime(0);
    spin->Evaluate();
    // The angle of the whole rotation is its size whatever the sign of the axis, so this checks
    // the amount of the turn and not its direction.
    EXPECT_NEAR(glm::degrees(glm::angle(Find("Mover")->LocalRotation())), 30, 0.01);

    const auto grow = Make(R"({"$Type": "ScaleTransformAsset", "Target": "Mover", "ScaleFromTarget": "B",
        "From": [2, 2, 2], "To": [1, 1, 1]})");
    grow->SetTime(0);
    grow->Evaluate();
    // From multiplies the scale of B axis by axis: (2, 3, 1) * 2 = (4, 6, 2).
    EXPECT_THAT(Find("Mover")->LocalScale(), Near(Vector3(4, 6, 2)));
    grow->SetTime(1);
    grow->Evaluate();
    // Half way between (4, 6, 2) and the end scale (1, 1, 1).
    EXPECT_THAT(Find("Mover")->LocalScale(), Near(Vector3(2.5f, 3.5f, 1.5f)));
}

TEST_F(TweenClips, ATweenableClipCollectsOnItsFirstFrameAndThenHandsOnProgress) {
    const auto director = Make(R"({"$Type": "TweenableBehaviourAsset", "Target": "Mover"})");
    director->Play();
    RunSeconds(1.05);
    const auto trace = Find("Part")->GetComponent<ProgressTrace>();
    ASSERT_FALSE(trace->Heard.empty());
    // The trace sits on Part, a child of the target, so the clip also looks below its target. The
    // frame that collects hands nothing on, hence no zero is heard first.
    EXPECT_GT(trace->Heard.front(), 0);
    // 1.05 of 2 seconds is about 0.525, so the frame spent collecting does not delay the progress.
    EXPECT_NEAR(trace->Heard.back(), 0.5, 0.05);
    EXPECT_TRUE(std::ranges::is_sorted(trace->Heard));
}

TEST_F(TweenClips, ATweenTrackTakesOnlyTweenClips) {
    EXPECT_ANY_THROW(Make(R"({"$Type": "ActivationPlayableAsset"})")->Play());
    TakeErrors();
}

} // namespace
} // namespace TansyBrook
