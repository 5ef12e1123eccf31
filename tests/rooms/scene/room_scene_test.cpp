#include "rooms/scene/location_state_visualizer.h"

#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "model/rooms/room_data.h"
#include "model/rooms/slots_data.h"
#include "model/scenes/locations_data.h"
#include "model/variables/variables_controller.h"
#include "rooms/scene/restriction_binding.h"
#include "rooms/slots_controller.h"
#include "rooms/triggers/triggers.h"
#include "rooms/views/room_view.h"
#include "rooms/views/slot_view_controller.h"
#include "support/model_test.h"
#include "support/rooms.h"
#include "view/effects/fade_effect.h"
#include "view/effects/material_effectors.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

class RoomSceneTest : public ModelTest {
protected:
    RoomSceneTest() {
        Screen::SetSize({540, 960});
        Resolve<SlotsController>()->Initialize();
    }

    Ref<SceneObject> Build(const std::string& roomId) {
        return TestRooms::Build(RootContainer(), roomId, [this](const Task<>& task) { Await(task); });
    }

    static float Brightness(const Ref<SceneObject>& node) {
        return node->GetComponent<Renderer>()->Values.GetFloat("_Brightness");
    }
};

// A binding's list passes or not, inverted where it says so; it applies only a change, and every binding looks again
// when a slot gets an item.
TEST_F(RoomSceneTest, RestrictionBindingsFollowTheSlots) {
    const Ref<SceneObject> scene = Instantiate(R"({ "children": [
        { "name": "Empty", "ActiveRestrictionBinding": {} },
        { "name": "EmptyInverted", "ActiveRestrictionBinding": { "Invert": true } },
        { "name": "Switch", "SwitchActiveRestrictionBinding": { "TrueObject": "On", "FalseObject": "Off",
          "Restriction": "[{\"$Type\": \"SlotUpgradedToSpecificLevelRestrictionDef\", \"SlotId\": \"Kitchen_Stove\", \"Level\": 1}]" },
          "children": [ { "name": "On" }, { "name": "Off" } ] } ] })");
    RunFrames();
    EXPECT_TRUE(scene->Find("Empty")->Active());
    EXPECT_FALSE(scene->Find("EmptyInverted")->Active());
    EXPECT_FALSE(scene->Find("Switch/On")->Active());
    EXPECT_TRUE(scene->Find("Switch/Off")->Active());

    // Unchanged values are not applied again.
    scene->Find("Empty")->SetActive(false);
    RestrictionBinding::UpdateAll();
    EXPECT_FALSE(scene->Find("Empty")->Active());

    Resolve<SlotsController>()->InstallSlotItem("Kitchen_Stove_Tiled");
    EXPECT_TRUE(scene->Find("Switch/On")->Active());
    EXPECT_FALSE(scene->Find("Switch/Off")->Active());
    scene->Destroy();
    RunFrames();
    EXPECT_TRUE(RestrictionBinding::Bindings().empty());
}

TEST_F(RoomSceneTest, ABindingWithFaultyJsonFailsWhenItFirstLooks) {
    const Ref<SceneObject> node =
        Instantiate(R"({ "active": false, "ActiveRestrictionBinding": { "Restriction": "[{" } })");
    EXPECT_ANY_THROW(node->GetComponent<ActiveRestrictionBinding>()->UpdateRestriction());
    node->Destroy();
}

// The studio's sun under the skylight comes with the clear skylight.
TEST_F(RoomSceneTest, TheStudiosSkylightLetsTheSunInOnceClear) {
    const Ref<SceneObject> room = Build("Studio");
    RunFrames();
    EXPECT_FALSE(room->Find("SkylightSun")->Active());
    Resolve<SlotsController>()->InstallSlotItem("Studio_Skylight_Clear");
    EXPECT_TRUE(room->Find("SkylightSun")->Active());
    room->Destroy();
}

// The look of a room at a brightness: the fog is opaque at the locked brightness and gone at the open one, and swells
// only as the room opens.
TEST_F(RoomSceneTest, AnUnopenedRoomStandsDimUnderFogAndOpens) {
    const Ref<SceneObject> room = Build("Studio");
    const Ref<LocationStateVisualizer> visualizer = room->GetComponent<LocationStateVisualizer>();
    visualizer->Initialize();
    const Ref<SceneObject> easel = room->Find("Slots/Studio_Easel/Studio_Easel_Old");

    Await(visualizer->SetStateAsync(false));
    EXPECT_FALSE(visualizer->Fog());
    EXPECT_EQ(Brightness(easel), 1);

    Await(visualizer->SetStateAsync(true));
    ASSERT_TRUE(visualizer->Fog());
    ASSERT_TRUE(visualizer->FireFly());
    const Ref<SceneObject> fog = visualizer->Fog();
    const auto opacity = [&] { return fog->GetComponent<Renderer>()->Values.GetFloat("_Opacity"); };
    EXPECT_FLOAT_EQ(Brightness(easel), 0.82f);
    EXPECT_FLOAT_EQ(opacity(), 1);
    // Items not shown yet are dimmed too, for when they come.
    EXPECT_FLOAT_EQ(Brightness(room->Find("Slots/Studio_Easel/Studio_Easel_Gilded")), 0.82f);
    for (const auto& [brightness, expected] :
         std::vector<std::pair<float, float>>{{0.82f, 1}, {0.91f, 0.5f}, {1.2f, 0}}) {
        visualizer->SetUnlockProgress(brightness);
        EXPECT_NEAR(opacity(), expected, 1e-5f) << brightness;
    }
    const Vector3 scale = fog->LocalScale();
    visualizer->SetUnlockProgress(0.82f);
    EXPECT_EQ(fog->LocalScale(), scale);

    // A second lock keeps the same fog.
    Await(visualizer->SetStateAsync(true));
    EXPECT_EQ(visualizer->Fog().Get(), fog.Get());

    Await(visualizer->UnlockAsync());
    EXPECT_FALSE(visualizer->Fog());
    EXPECT_EQ(Brightness(easel), 1);
    RunUntil([&] { return !visualizer->FireFly(); });
    room->Destroy();
}

TEST_F(RoomSceneTest, UnlockingWithoutFirefliesLogsAndStillOpens) {
    const Ref<SceneObject> node = Instantiate(R"({ "LocationStateVisualizer": {}, "CutOut": {} })");
    const Ref<LocationStateVisualizer> visualizer = node->GetComponent<LocationStateVisualizer>();
    visualizer->Initialize();
    Await(visualizer->UnlockAsync());
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Brightness(node), 1);
    node->Destroy();
}

// A pulse of one key lasts nothing and leaves the curve's start; an endless one ends there too, and ending none is
// harmless. The renderers' other values, such as a tint by the item shown, stay.
TEST_F(RoomSceneTest, AHighlightEndsAtTheCurvesStart) {
    const Ref<SceneObject> node = Instantiate(R"({ "MaterialBrightnessChanger": {}, "CutOut": {},
        "children": [ { "name": "Child", "CutOut": {} } ] })");
    node->GetComponent<Renderer>()->Values.SetColor("_Color", Color(1, 0, 0, 1));
    const Ref<MaterialBrightnessChanger> changer = node->GetComponent<MaterialBrightnessChanger>();
    changer->EndHighlighting();
    changer->BrightnessAnimationSettings = New<BrightnessAnimationSettings>();
    changer->BrightnessAnimationSettings->AnimationCurve = AnimationCurve({{0, 0.7f}});
    EXPECT_EQ(changer->BrightnessAnimationSettings->GetAnimationDuration(), 0);
    Await(changer->HighlightOnceAsync());
    EXPECT_FLOAT_EQ(Brightness(node->Find("Child")), 0.7f);

    // The settings file pulses up and back each second.
    changer->BrightnessAnimationSettings = nullptr;
    changer->StartHighlighting();
    RunSeconds(0.5);
    EXPECT_GT(Brightness(node), 1.1f);
    changer->EndHighlighting();
    RunFrames(2);
    EXPECT_FLOAT_EQ(Brightness(node), 1);
    EXPECT_EQ(node->GetComponent<Renderer>()->Values.GetColor("_Color"), Color(1, 0, 0, 1));
    node->Destroy();
}

// A trigger changes its action only on a change of state; an empty combination is on at once.
TEST_F(RoomSceneTest, TriggersDriveTheirActions) {
    const Ref<SceneObject> scene = Instantiate(R"({ "children": [
        { "name": "Shown", "CutOut": {}, "FadeEffect": { "Speed": 2 } },
        { "name": "Fader", "VisibilityAction": { "FadeEffects": ["Shown"], "Inverse": true } },
        { "name": "Variable", "BoolVariableTrigger": { "VariableName": "studio_open", "Invert": true, "Action": "Fader" } },
        { "name": "Always", "ComplexTrigger": {} },
        { "name": "Both", "ComplexTrigger": { "Triggers": [ { "Trigger": "Variable" }, { "Trigger": "Always" } ] } } ] })");
    RunFrames();
    const Ref<BaseTrigger> variable = scene->Find("Variable")->GetComponent<BaseTrigger>();
    const Ref<BaseTrigger> both = scene->Find("Both")->GetComponent<BaseTrigger>();
    EXPECT_TRUE(scene->Find("Always")->GetComponent<BaseTrigger>()->Triggered());
    EXPECT_TRUE(variable->Triggered());
    EXPECT_TRUE(both->Triggered());
    const Ref<Renderer> shown = scene->Find("Shown")->GetComponent<Renderer>();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(shown->Values.GetColor("_Color").a, 0);

    Resolve<VariablesController>()->SetBoolVariable("studio_open", true);
    EXPECT_FALSE(variable->Triggered());
    EXPECT_FALSE(both->Triggered());
    RunSeconds(1);
    EXPECT_FLOAT_EQ(shown->Values.GetColor("_Color").a, 1);
    scene->Destroy();
}

// Showing a fade that is hiding ends the hide at once, leaving the object on, and fades in from nothing.
TEST_F(RoomSceneTest, AFadeTurnsRoundFromItsEnd) {
    const Ref<SceneObject> node =
        Instantiate(R"({ "CutOut": {}, "FadeEffect": { "Speed": 1, "DisableWhenTransparent": true } })");
    const Ref<FadeEffect> fade = node->GetComponent<FadeEffect>();
    const auto alpha = [&] { return node->GetComponent<Renderer>()->Values.GetColor("_Color").a; };
    fade->Hide();
    RunSeconds(0.4);
    fade->Show();
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_TRUE(node->Active());
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(alpha(), 1);
    fade->Hide();
    RunSeconds(1.2);
    EXPECT_FALSE(node->Active());
    node->Destroy();
}

// Overlapping starts open the clip once, and it closes only with the last end.
TEST_F(RoomSceneTest, ADoorOpensOnceForOverlappingVisitors) {
    const Ref<SceneObject> node = Instantiate(R"({ "StateAnimationAction": { "ClipName": "Open" },
        "Animation": { "Clips": { "Open": { "Tracks": { "LocalPosition.y": [[0, 0], [1, 1]] } } } } })");
    const Ref<StateAnimationAction> action = node->GetComponent<StateAnimationAction>();
    action->OnTriggerStart();
    action->OnTriggerStart();
    RunSeconds(1.2);
    EXPECT_NEAR(node->LocalPosition().y, 1, 1e-4f);
    action->OnTriggerEnd();
    RunSeconds(1.2);
    EXPECT_NEAR(node->LocalPosition().y, 1, 1e-4f);
    action->OnTriggerEnd();
    RunSeconds(1.2);
    EXPECT_NEAR(node->LocalPosition().y, 0, 1e-4f);
    node->Destroy();
}

// The studio under its fog, as a phone shows it; TANSYBROOK_TEST_SHOTS=<folder> keeps the picture. The fog pales the
// wall behind it, and the opened room is clear again.
TEST_F(RoomSceneTest, TheUnopenedStudioIsDrawnUnderItsFog) {
    const Ref<SceneObject> eye = Instantiate(R"({ "children": [
        { "name": "Camera", "position": [0.5, 3.4, -10], "rotation": [12, 0, 0],
          "Camera": { "Orthographic": false, "FieldOfView": 62, "BackgroundColor": "$paper", "IsMain": true },
          "CameraShadowDrawer": {} },
        { "SceneLighting": { "Ambient": "#A89DB0", "Fog": true, "FogColor": "#FBF4E6", "FogStart": 12, "FogEnd": 30 } },
        { "rotation": [40, 35, 0], "Light": { "Type": "Directional", "Color": "#FFF1DC", "Intensity": 0.45 } } ] })");
    const Ref<SceneObject> room = Build("Studio");
    const Ref<LocationStateVisualizer> visualizer = room->GetComponent<LocationStateVisualizer>();
    visualizer->Initialize();
    const Vector3 wallPoint = Camera::Main()->WorldToScreenPoint(Vector3(-1.2f, 2.4f, 1.95f));
    RunFrames(2);
    const Color32 open = Display::Current().Capture().At(int(wallPoint.x), int(wallPoint.y));
    Await(visualizer->SetStateAsync(true));
    RunSeconds(1);
    const Pixmap shot = Display::Current().Capture();
    if (const char* folder = std::getenv("TANSYBROOK_TEST_SHOTS"))
        Display::Current().SaveScreenshot(fmt::format("{}/rooms_Studio_locked.png", folder));
    EXPECT_NE(shot.At(int(wallPoint.x), int(wallPoint.y)), open);
    Await(visualizer->UnlockAsync());
    RunFrames(2);
    EXPECT_EQ(Display::Current().Capture().At(int(wallPoint.x), int(wallPoint.y)), open);
    room->Destroy();
    eye->Destroy();
}

} // namespace
} // namespace TansyBrook
