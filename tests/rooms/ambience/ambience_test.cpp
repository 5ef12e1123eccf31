/*
 * Builds bird flocks, sample areas, a butterfly swarm and a whole garden room in a live scene,
 * steps the simulation and checks what came out. The tests read bird states and positions,
 * butterfly angles, and the values that the effects hand to their renderers or to the shader
 * globals. Checks follow a known number of frames or seconds, so they look at a known moment. The
 * last test joins the parts in one room, bringing up the slots controller, room view, decor and
 * slot view in that order.
 */
#include <fmt/format.h>

#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/template.h"
#include "model/scenes/locations_data.h"
#include "rooms/ambience/birds.h"
#include "rooms/ambience/butterflies.h"
#include "rooms/ambience/wind.h"
#include "rooms/slots_controller.h"
#include "rooms/views/room_view.h"
#include "rooms/views/slot_view_controller.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

using Ambience::Bird;

class AmbienceTest : public ModelTest {};

TEST_F(AmbienceTest, AFlockOfNoBirdsSwitchesItselfOff) {
    // The flock is given no BirdsCount, and two frames are enough for it to turn its own object
    // inactive.
    const Ref<SceneObject> system = Instantiate(R"({ "BirdsSystem": {
        "OrbitalMovingTargetTemplate": "Rooms/Ambience/BirdTarget", "BirdTemplate": "Rooms/Ambience/Bird" } })");
    RunFrames(2);
    EXPECT_FALSE(system->Active());
}

// A flock that only flies never takes a landing place; one that lands goes through every state and rests on the place
// its target offered, with the wings folded.
TEST_F(AmbienceTest, BirdsCircleLandRestAndTakeOff) {
    const Ref<SceneObject> flying = Instantiate(R"({ "position": [0, 2, 0], "BirdsSystem": {
        "OrbitalMovingTargetTemplate": "Rooms/Ambience/BirdTarget", "BirdTemplate": "Rooms/Ambience/Bird",
        "BirdsCount": 2, "OnlyFly": true, "FlyZoneRadius": 1, "BirdSpeed": 1.5 } })");
    const Ref<SceneObject> landing = Instantiate(R"({ "position": [4, 2, 0], "BirdsSystem": {
        "OrbitalMovingTargetTemplate": "Rooms/Ambience/BirdTarget", "BirdTemplate": "Rooms/Ambience/Bird",
        "BirdsCount": 1, "FlyZoneRadius": 1, "BirdSpeed": 1.5, "Areas": ["Patch"] },
        "children": [{ "name": "Patch", "RectangleArea": { "Points": [[0, -2, 0], [0, -2, 0.5], [0.5, -2, 0.5], [0.5, -2, 0]] } }] })");
    RunFrames();
    ASSERT_EQ(flying->GetComponent<BirdsSystem>()->Birds().size(), 2u);
    const Ref<Bird> bird = landing->GetComponent<BirdsSystem>()->Birds()[0];
    std::set<Bird::FSMState> seen;
    // Landing has no fixed time, so the loop steps one frame at a time for up to 4200 frames, 70
    // seconds at 60 a second, and stops early once the bird is idle. Going frame by frame also
    // lets the set catch states that last only briefly.
    for (int frame = 0; frame < 60 * 70; ++frame) {
        RunFrames();
        seen.insert(bird->State());
        for (const Ref<Bird> flier : flying->GetComponent<BirdsSystem>()->Birds())
            ASSERT_EQ(flier->State(), Bird::FSMState::FOLLOWING_TARGET);
        if (bird->State() == Bird::FSMState::IDLE) {
            // The extra second lets the look settle before its speed and wing values are read.
            RunSeconds(1);
            break;
        }
    }
    ASSERT_EQ(seen.size(), 4u);
    const Vector3 place = bird->Node()->Position();
    // The patch is a child of the flock at (4, 2, 0), so its corners at local y -2 with x and z
    // from 0 to 0.5 come out in the world at y 0, x 4 to 4.5 and z 0 to 0.5.
    EXPECT_NEAR(place.y, 0, 1e-4);
    EXPECT_TRUE(place.x >= 4 && place.x <= 4.5f && place.z >= 0 && place.z <= 0.5f);
    const Ref<Renderer> look = bird->Node()->GetComponentInChildren<Renderer>();
    EXPECT_FLOAT_EQ(look->Values.GetFloat("_NormalizedSpeed"), 0);
    EXPECT_FLOAT_EQ(look->Values.GetFloat("_TakeOff"), 0.3f);
}

TEST_F(AmbienceTest, ARectangleSampleStaysInsideAndAFoldedOneOnTheDiagonal) {
    const Ref<RectangleArea> area =
        Instantiate(
            R"({ "position": [1, 0, 0], "RectangleArea": { "Points": [[0, 0, 0], [0, 0, 2], [2, 0, 2], [2, 0, 0]] } })")
            ->GetComponent<RectangleArea>();
    for (int draw = 0; draw < 200; ++draw) {
        const Vector3 point = area->GetRandomPointInArea();
        // The object stands at x = 1, so local corners from 0 to 2 give world x from 1 to 3;
        // samples left in local space would soon fall below 1.
        ASSERT_TRUE(point.x >= 1 && point.x <= 3 && point.z >= 0 && point.z <= 2 && point.y == 0);
        // The sign of the normal is left open; what counts is that it is vertical.
        EXPECT_NEAR(std::abs(area->CalculatePointNormal().y), 1, 1e-5);
    }
    // An area with one corner still instantiates; the exception comes when a point is asked of it.
    const Ref<RectangleArea> broken =
        Instantiate(R"({ "RectangleArea": { "Points": [[0, 0, 0]] } })")->GetComponent<RectangleArea>();
    EXPECT_THROW(broken->GetRandomPointInArea(), std::out_of_range);
}

TEST_F(AmbienceTest, ButterfliesGoRoundTheirEllipses) {
    const Ref<ButterflySwarm> swarm = Instantiate(R"({ "position": [0, 1, 0], "ButterflySwarm": {
        "ButterflyTemplate": "Rooms/Ambience/Butterfly",
        "Settings": [{ "EllipseRadiusX": 1, "EllipseRadiusZ": 0.5, "Speed": 20, "Color1": "#FF0000", "Color2": "#0000FF" }] } })")
                                          ->GetComponent<ButterflySwarm>();
    RunFrames();
    ASSERT_EQ(swarm->Butterflies.size(), 1u);
    const Ref<Renderer> look = swarm->Butterflies[0]->GetComponentInChildren<Renderer>();
    EXPECT_EQ(look->Values.GetColor("_Color_1"), Color(1, 0, 0, 1));
    const float offset = look->Values.GetFloat("_Offcet");
    EXPECT_TRUE(offset >= 1 && offset < 60);
    // The settings hold the running angle, so writing it here moves the butterfly. The next frame
    // places it at the angle from before the step, 350 degrees, giving x = -0.174 and z = 0.492,
    // and advances the angle by 20 / 60 to 350.333. Placing it by the advanced angle would shift x
    // by about 0.006, well over the tolerance.
    swarm->Settings[0].Angle = 350;
    RunFrames();
    EXPECT_NEAR(swarm->Settings[0].Angle, 350 + 20.0f / 60, 1e-3);
    const Vector3 point = swarm->Butterflies[0]->Position();
    EXPECT_NEAR(point.x, std::sin(glm::radians(350.0f)), 1e-4);
    EXPECT_NEAR(point.z, 0.5f * std::cos(glm::radians(350.0f)), 1e-4);
}

// The garden with its birds, butterflies and wind, as a phone shows it; TANSYBROOK_TEST_SHOTS=<folder> keeps the
// picture.
TEST_F(AmbienceTest, TheGardenIsAlive) {
    Screen::SetSize({540, 960});
    Resolve<SlotsController>()->Initialize();
    const Ref<SceneObject> eye = Instantiate(R"({ "children": [
        { "name": "Camera", "position": [0.5, 3.4, -10], "rotation": [12, 0, 0],
          "Camera": { "Orthographic": false, "FieldOfView": 62, "BackgroundColor": "$paper", "IsMain": true } },
        { "SceneLighting": { "Ambient": "#A89DB0", "Fog": true, "FogColor": "#FBF4E6", "FogStart": 12, "FogEnd": 30 } },
        { "rotation": [40, 35, 0], "Light": { "Type": "Directional", "Color": "#FFF1DC", "Intensity": 0.45 } } ] })");
    const Ref<RoomData> data = Resolve<LocationsData>()->FindLocationDataById("Garden");
    const Ref<SceneObject> garden = Template::Load(data->Def->Prefab)->Instantiate(nullptr, Ref(&RootContainer()));
    garden->GetComponent<RoomView>()->Initialize(data);
    garden->GetComponent<DecorViewController>()->Initialize(data);
    Await(garden->AddComponent<SlotViewController>()->InitializeAsync(garden));
    RunSeconds(4);
    EXPECT_EQ(Shader::Globals().GetFloat("_WindWorldScale"), 0.15f);
    EXPECT_TRUE(Shader::Globals().GetTexture("_WindPowerMap"));
    EXPECT_EQ(garden->GetComponentsInChildren<Bird>().size(), 3u);
    Display::Current().Capture();
    if (const char* folder = std::getenv("TANSYBROOK_TEST_SHOTS"))
        Display::Current().SaveScreenshot(fmt::format("{}/garden_ambience.png", folder));
    garden->Destroy();
    eye->Destroy();
    RunFrames();
}

} // namespace
} // namespace TansyBrook
