#include "rooms/world/world_view.h"

#include "camera/camera_effects.h"
#include "camera/world_camera.h"
#include "core/events/global_event_type.h"
#include "core/events/global_events.h"
#include "defs/rooms/room_def.h"
#include "engine/render/shader.h"
#include "engine/timeline/playable_director.h"
#include "model/rooms/room_data.h"
#include "model/rooms/slots_data.h"
#include "model/scenes/scenes_data.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/slots_controller.h"
#include "rooms/views/room_view.h"
#include "rooms/views/slot_view.h"
#include "rooms/weather/weather_controller.h"
#include "rooms/world/gallery_view.h"
#include "rooms/world/location_tasks.h"
#include "rooms/world/scene_view.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

/// The shipped cottage, bound as the start-up binds it, and what the world announces meanwhile.
class WorldViewTest : public ModelTest {
protected:
    WorldViewTest() {
        Resolve<SlotsController>()->Initialize();
        Resolve<IGlobalEventsService>()->Subscribe(
            GlobalEventType::SceneLoaded, World(),
            [this](const Ref<GlobalEventData>& data) { Heard.push_back(data.As<StringGlobalEventData>()->Value); });
        World()->SceneViewChanged.Subscribe(World(), [this] { Heard.push_back("changed"); });
    }

    static Ref<WorldView> World() { return Resolve<WorldView>(); }
    static Ref<SceneData> Cottage() { return Resolve<ScenesData>()->Scenes().front(); }
    static std::vector<std::string> RoomIds() {
        std::vector<std::string> ids;
        for (const Ref<RoomView>& view : World()->GetViews())
            ids.push_back(view->RoomData()->Def->Id);
        return ids;
    }

    std::vector<std::string> Heard;
};

TEST_F(WorldViewTest, BindingTheCottageMakesItsRoomsInOrderAndAnswersForThem) {
    Await(World()->Bind(Cottage()));
    EXPECT_THAT(RoomIds(), ElementsAre("Kitchen", "Parlour", "Studio", "Garden", "Bedroom", "Porch"));
    EXPECT_THAT(Heard, ElementsAre("Mansion"));
    EXPECT_EQ(Resolve<ScenesData>()->CurrentScene(), Cottage());

    Ref<RoomView> parlour;
    ASSERT_TRUE(World()->TryFindView("Parlour", parlour));
    EXPECT_EQ(parlour->Node()->Name(), "Parlour");
    const Ref<SlotView> stove = World()->FindSlotView("Kitchen_Stove");
    ASSERT_TRUE(stove);
    EXPECT_EQ(stove->SlotData()->Id(), "Kitchen_Stove");
    EXPECT_TRUE(stove->Node()->IsWithin(World()->GetViews()[0]->Node()));
    EXPECT_FALSE(World()->FindSlotView("Attic_Chest"));

    // A second bind puts the first scene away before it makes the new one, and tells of both.
    const Ref<SceneObject> first = World()->SceneView()->Node();
    Await(World()->BindLastScene());
    EXPECT_TRUE(first->IsDoomed());
    EXPECT_NE(World()->SceneView()->Node(), first);
    EXPECT_THAT(Heard, ElementsAre("Mansion", "Mansion", "changed"));
    EXPECT_THAT(RoomIds(), ElementsAre("Kitchen", "Parlour", "Studio", "Garden", "Bedroom", "Porch"));

    // Put away and bound again in one frame it is a change too; in a later frame (as "Load scene" does) a new start.
    World()->Unbind();
    Await(World()->BindLastScene());
    EXPECT_THAT(Heard, ElementsAre("Mansion", "Mansion", "changed", "Mansion", "changed"));
    World()->Unbind();
    RunFrames();
    Await(World()->BindLastScene());
    EXPECT_EQ(Heard.back(), "Mansion");
}

TEST_F(WorldViewTest, WithNoSceneNothingIsFoundAndUnbindingDoesNothing) {
    World()->Unbind();
    EXPECT_TRUE(World()->GetViews().empty());
    Ref<RoomView> view;
    EXPECT_FALSE(World()->TryFindView("Kitchen", view));
    EXPECT_FALSE(view);
    EXPECT_FALSE(World()->FindSlotView("Kitchen_Stove"));

    Await(World()->Bind(Cottage()));
    World()->Unbind();
    RunFrames();
    EXPECT_FALSE(World()->SceneView());
    EXPECT_TRUE(World()->GetViews().empty());
    // Only the heroes' place stays among the rooms.
    ASSERT_EQ(World()->RoomParent->Children().size(), 1u);
    EXPECT_EQ(World()->RoomParent->Children().front()->Name(), "Heroes");
}

// A scene whose template is missing is logged; the scene bound before is gone and the current one stays.
TEST_F(WorldViewTest, ASceneThatCannotBeMadeLeavesNoneBoundAndTheCurrentOneAlone) {
    Await(World()->Bind(Cottage()));
    const auto def = New<SceneDef>();
    def->Locations = Cottage()->Def->Locations;
    def->Id = "Attic";
    def->Prefab = "Rooms/Attic";
    const auto attic = New<SceneData>(def, *Resolve<LocationsData>());
    try {
        Await(World()->Bind(attic));
        ADD_FAILURE() << "no exception";
    } catch (const SceneCreationException& error) {
        EXPECT_STREQ(error.what(), "Failed to create scene 'Attic'. See log for more info.");
    }
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_FALSE(World()->SceneView());
    EXPECT_EQ(Resolve<ScenesData>()->CurrentScene(), Cottage());
    EXPECT_THAT(Heard, ElementsAre("Mansion"));
}

// A room whose template fails is logged, and the other rooms stand.
TEST_F(WorldViewTest, ARoomThatCannotBeMadeLeavesTheOthersStanding) {
    Cottage()->Locations[1]->Def->Prefab = "Rooms/Nowhere";
    Await(World()->Bind(Cottage()));
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_THAT(RoomIds(), ElementsAre("Kitchen", "Studio", "Garden", "Bedroom", "Porch"));
    EXPECT_FALSE(World()->FindSlotView("Parlour_Sofa"));
    EXPECT_TRUE(World()->FindSlotView("Garden_Bench"));
}

// A full-screen window keeps the world off whatever else asks, and the last ask stands once it closes.
TEST_F(WorldViewTest, AFullScreenWindowHidesTheWorldUntilItCloses) {
    const Ref<Camera> camera = Resolve<WorldCamera>()->TargetCamera();
    const auto shown = [&] { return World()->Node()->Active() && camera->Enabled(); };
    World()->SetActive(true);
    EXPECT_TRUE(shown());
    World()->SetCovered(true);
    EXPECT_FALSE(shown());
    World()->SetActive(true);
    EXPECT_FALSE(shown());
    World()->SetCovered(false);
    EXPECT_TRUE(shown());

    World()->SetCovered(true);
    World()->SetActive(false);
    World()->SetCovered(false);
    EXPECT_FALSE(shown());
}

// The rooms' pan and zoom stay off while the rooms are put away, also when a glide that began before then ends.
TEST_F(WorldViewTest, TheRoomsNavigationStaysOffWhileTheWorldIsAwayThroughTheEndOfAGlide) {
    const Ref<GalleryCamera> camera = World()->Camera();
    World()->SetActive(true);
    EXPECT_TRUE(camera->CompoundCam->Enabled());
    camera->MoveTo(camera->GetWorldPosition() + Vector3(1, 0, 0), camera->GetZoom(), 5);
    World()->SetActive(false);
    RunUntil([&] { return !camera->IsGliding(); });
    EXPECT_FALSE(camera->CompoundCam->Enabled());
    World()->SetActive(true);
    EXPECT_TRUE(camera->CompoundCam->Enabled());
}

TEST_F(WorldViewTest, TheStartUpBindsTheCottageHiddenAtThreeInTheAfternoon) {
    Await(RootContainer().Create<LoadLocationTask>()->RunAsync({}, {}));
    EXPECT_THAT(RoomIds(), ElementsAre("Kitchen", "Parlour", "Studio", "Garden", "Bedroom", "Porch"));
    EXPECT_FALSE(World()->RoomParent->Active());
    EXPECT_EQ(Resolve<WeatherController>()->Hour(), 15);

    // Before and after a picture.
    Await(RootContainer().Create<UnloadMainLocationTask>()->RunAsync({}, {}));
    EXPECT_FALSE(World()->SceneView());
    EXPECT_FALSE(World()->RoomParent->Active());
    float progress = 0;
    Await(RootContainer().Create<LoadMainLocationTask>()->RunAsync({},
                                                                   {World(), [&](float value) { progress = value; }}));
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(World()->Node()->Active());
    EXPECT_THAT(RoomIds(), ElementsAre("Kitchen", "Parlour", "Studio", "Garden", "Bedroom", "Porch"));
}

// The simpler holder makes every room of the locations, a room that fails left out, and answers for them like the
// world.
TEST_F(WorldViewTest, AGalleryHoldsEveryRoomAndLetsThemGo) {
    const Ref<SceneObject> node =
        Instantiate(R"({ "GalleryView": { "RoomParent": "Rooms" }, "children": [ { "name": "Rooms" } ] })");
    const Ref<GalleryView> gallery = node->GetComponent<GalleryView>();
    Resolve<LocationsData>()->Rooms()[3]->Def->Prefab = "Rooms/Nowhere";
    Await(gallery->Bind(Resolve<LocationsData>()));
    EXPECT_FALSE(TakeErrors().empty());
    std::vector<std::string> ids;
    for (const Ref<RoomView>& view : gallery->GetViews())
        ids.push_back(view->RoomData()->Def->Id);
    EXPECT_THAT(ids, ElementsAre("Kitchen", "Parlour", "Studio", "Bedroom", "Porch"));
    Ref<RoomView> studio;
    EXPECT_TRUE(gallery->TryFindView("Studio", studio));
    EXPECT_TRUE(studio->Node()->IsWithin(node->Find("Rooms")));
    EXPECT_EQ(gallery->FindSlotView("Parlour_Sofa")->SlotData()->Id(), "Parlour_Sofa");

    gallery->Unbind();
    RunFrames();
    EXPECT_TRUE(gallery->GetViews().empty());
    EXPECT_TRUE(node->Find("Rooms")->Children().empty());
    EXPECT_FALSE(gallery->FindSlotView("Parlour_Sofa"));
}

// A cutscene's effect track named after the world camera finds it through the references, and lays its pass there.
TEST_F(WorldViewTest, ACutscenesEffectTrackFindsTheWorldCamera) {
    const Ref<PlayableDirector> director = Instantiate(R"({"TimelineReferenceBinder": {}, "PlayableDirector": {
        "Timeline": {"Duration": 2, "Tracks": [{"$Type": "EffectControlTrack", "Name": "WorldCamera", "Clips": [
            {"Start": 0, "Duration": 2, "Asset": {"$Type": "HoleEffectAsset", "HoleClose": 0.5}}]}]}}})")
                                               ->GetComponent<PlayableDirector>();
    director->SetTime(1);
    director->Evaluate();
    const Ref<SceneObject> camera = Resolve<WorldCamera>()->Node();
    ASSERT_TRUE(camera->GetComponent<CameraMaterialPostEffect>());
    EXPECT_EQ(camera->GetComponent<CameraMaterialPostEffect>()->Material->Shader->Name(),
              "Shaders/PostEffects/HoleFade");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace TansyBrook
