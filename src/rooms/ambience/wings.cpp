/*
 * Draws fliers as flat pictures that face the camera, choosing frame, mirroring and lean or tint
 * from the flier's rotation and the values set by Bird and ButterflySwarm. The parent node carries
 * the flight, while the wings' own node is turned back to the camera.
 */
#include "rooms/ambience/wings.h"

#include <cmath>

#include "engine/render/cut_out.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

/// Through the frames and back: 0 1 2 1 0 1 2 ...
size_t PingPongFrame(double beats, size_t count) {
    // A single frame would make the period zero and the remainder below undefined.
    if (count < 2)
        return 0;
    // One beat is a full trip there and back. Three frames give a period of 4, so 0.75 of a beat
    // is step 3, which shows frame 1.
    const auto period = static_cast<int64_t>(2 * count - 2);
    const int64_t step = static_cast<int64_t>(std::floor(beats * static_cast<double>(period))) % period;
    return static_cast<size_t>(step < static_cast<int64_t>(count) ? step : period - step);
}

/// Faces the camera, which looks along +z, leaning by `lean` degrees.
void TurnToCamera(SceneObject& node, float lean) {
    node.SetRotation(glm::angleAxis(glm::radians(lean), Vector3(0, 0, 1)));
}

} // namespace

DESCRIBE(BirdWings, Component) {
    FIELD(Frames);
    FIELD(BeatsPerSecond);
}

void BirdWings::LateUpdate() {
    const Ref<SceneObject> node = Node();
    const Ref<CutOut> cutOut = node->GetComponent<CutOut>();
    if (!cutOut || Frames.empty())
        return;
    // Without a parent the node's own rotation is used.
    const Ref<SceneObject> flier = node->Parent() ? Ref<SceneObject>(node->Parent()) : node;
    const Vector3 forward = flier->Rotation() * Vector3(0, 0, 1);
    cutOut->FlipX = forward.x < 0;
    const float pose = cutOut->Values.GetFloat("_NormalizedSpeed");
    const float climb = std::clamp(cutOut->Values.GetFloat("_TakeOff"), 0.2f, 1.6f);
    // Leans by 0.6 of the climb angle: a forward.y of 0.5 is 30 degrees and gives 18. The clamp
    // keeps rounding from making asin return NaN.
    const float pitch = glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f))) * 0.6f;
    // A mirrored picture needs the opposite lean for its front to rise in a climb.
    TurnToCamera(*node, pose < 0.5f ? 0 : cutOut->FlipX ? -pitch : pitch);
    const size_t resting = Frames.size() / 2;
    // Below half pose the wings hold the middle frame without beating.
    if (pose < 0.5f) {
        cutOut->Sprite = Frames[resting];
        return;
    }
    const double beats = (Time::Now() + cutOut->Values.GetFloat("_AnimationOffset")) * BeatsPerSecond * climb;
    cutOut->Sprite = Frames[PingPongFrame(beats, Frames.size())];
}

DESCRIBE(ButterflyWings, Component) {
    FIELD(Frames);
    FIELD(BeatsPerSecond);
}

void ButterflyWings::LateUpdate() {
    const Ref<SceneObject> node = Node();
    const Ref<CutOut> cutOut = node->GetComponent<CutOut>();
    if (!cutOut || Frames.empty())
        return;
    const Ref<SceneObject> flier = node->Parent() ? Ref<SceneObject>(node->Parent()) : node;
    cutOut->FlipX = (flier->Rotation() * Vector3(1, 0, 0)).x < 0;
    TurnToCamera(*node, 0);
    // The offset shifts the phase by a part of a beat: 15 is a quarter.
    const double beats = Time::Now() * BeatsPerSecond + cutOut->Values.GetFloat("_Offcet") / 60.0;
    cutOut->Sprite = Frames[PingPongFrame(beats, Frames.size())];
    // Swings between the two colours once a beat, reaching the second at a quarter.
    const float shade = 0.5f + 0.5f * static_cast<float>(std::sin(beats * 2 * glm::pi<double>()));
    cutOut->Color = LerpUnclamped(cutOut->Values.GetColor("_Color_1"), cutOut->Values.GetColor("_Color_2"), shade);
}

} // namespace TansyBrook
