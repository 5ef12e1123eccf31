#include "rooms/views/room_view.h"

#include "camera/navigation/long_tap_detector.h"
#include "defs/records/decor_def.h"
#include "defs/rooms/slots_def.h"
#include "drive/pointer.h"
#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/physics/collider_raycaster.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "model/rooms/decor_controller.h"
#include "model/rooms/room_data.h"
#include "model/rooms/slots_data.h"
#include "model/scenes/locations_data.h"
#include "rooms/slots_controller.h"
#include "rooms/touch_progress_menu.h"
#include "rooms/views/slot_effects.h"
#include "rooms/views/slot_view.h"
#include "rooms/views/slot_view_controller.h"
#include "support/model_test.h"
#include "support/rooms.h"
#include "ui/hud/hud.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

int plays = 0;
int bounces = 0;

class CountedEffect final : public UserInteractionEffect {
public:
    void Play() override { ++plays; }
};

class CountedBounce final : public BounceUserInteractionEffect {
public:
    void Play() override { ++bounces; }
};

int destroyed = 0;

class CountedDestroy final : public DestroyEffect {
public:
    void Play() override { ++destroyed; }
};

/// A new player's cottage, with one room built from its template and bound as the world binds it, seen from the front
/// through a tall phone screen.
class RoomViewsTest : public ModelTest {
protected:
    RoomViewsTest() {
        Screen::SetSize({540, 960});
        // As the start-up does before the world is bound.
        Resolve<SlotsController>()->Initialize();
        Resolve<DecorController>()->UpdateDecors();
        plays = bounces = destroyed = 0;
    }

    Ref<SceneObject> Build(const std::string& roomId) {
        return TestRooms::Build(RootContainer(), roomId, [this](const Task<>& task) { Await(task); });
    }

    static Ref<SlotData> Slot(const std::string& id) { return Resolve<SlotsData>()->GetSlot(id); }
    static Ref<SceneObject> Shown(const Ref<SceneObject>& room, const std::string& slotId) {
        return room->GetComponent<RoomView>()->GetSlotView(slotId)->ShownItem();
    }
    /// The names of the slot's items that are drawn.
    static std::vector<std::string> Active(const Ref<SceneObject>& room, const std::string& slotId) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& item : room->GetComponent<RoomView>()->GetSlotView(slotId)->Node()->Children())
            if (item->ActiveInHierarchy())
                names.push_back(item->Name());
        return names;
    }

    /// A camera over the front of the room, with the afternoon's light and the pointer's raycaster.
    static Ref<SceneObject> Eye() {
        return Instantiate(R"({ "children": [
            { "name": "Camera", "position": [0.5, 3.4, -10], "rotation": [12, 0, 0],
              "Camera": { "Orthographic": false, "FieldOfView": 62, "BackgroundColor": "$paper", "IsMain": true },
              "ColliderRaycaster": {} },
            { "SceneLighting": { "Ambient": "#A89DB0", "Fog": true, "FogColor": "#FBF4E6", "FogStart": 12, "FogEnd": 30 } },
            { "rotation": [40, 35, 0], "Light": { "Type": "Directional", "Color": "#FFF1DC", "Intensity": 0.45 } } ] })");
    }
    static Vector2 OnScreen(Vector3 world) {
        const Vector3 point = Camera::Main()->WorldToScreenPoint(world);
        return {point.x, point.y};
    }
};

// Every room's template has a view for each of its slots, bound to that slot and showing what it holds: a new player's
// default looks, and nothing in a slot that is still locked.
TEST_F(RoomViewsTest, EachRoomBindsItsSlotViewsToTheirSlots) {
    for (const std::string roomId : {"Kitchen", "Parlour", "Studio", "Garden"}) {
        SCOPED_TRACE(roomId);
        const Ref<SceneObject> room = Build(roomId);
        const Ref<RoomView> view = room->GetComponent<RoomView>();
        const std::vector<Ref<SlotData>> slots = Resolve<SlotsData>()->GetSlotsFromLocation(*view->RoomData());
        ASSERT_GE(slots.size(), 6u);
        EXPECT_EQ(view->SlotViews().size(), slots.size());
        for (const Ref<SlotData>& slot : slots) {
            SCOPED_TRACE(slot->Id());
            const Ref<SlotView> slotView = view->GetSlotView(slot->Id());
            ASSERT_TRUE(slotView);
            EXPECT_EQ(slotView->SlotData(), slot);
            EXPECT_EQ(slotView->Node()->Children().size(), slot->Def->Items.size());
            if (slot->ItemId().empty())
                EXPECT_TRUE(Active(room, slot->Id()).empty());
            else
                EXPECT_EQ(Active(room, slot->Id()), std::vector{slot->ItemId()});
        }
        room->Destroy();
    }
    EXPECT_EQ(Slot("Kitchen_Window")->State(), SlotState::Locked);
    EXPECT_EQ(Slot("Kitchen_Stove")->State(), SlotState::Unlocked);
}

TEST_F(RoomViewsTest, ASlotViewFollowsTheItemItsSlotHolds) {
    const Ref<SceneObject> room = Build("Kitchen");
    const Ref<SlotView> stove = room->GetComponent<RoomView>()->GetSlotView("Kitchen_Stove");
    std::vector<std::string> changes;
    stove->ItemChanged().Subscribe(stove, [&](const std::string& id) { changes.push_back(id); });
    EXPECT_EQ(Active(room, "Kitchen_Stove"), std::vector<std::string>{"Kitchen_Stove_Old"});

    Slot("Kitchen_Stove")->SetItemId("Kitchen_Stove_Tiled");
    EXPECT_EQ(Active(room, "Kitchen_Stove"), std::vector<std::string>{"Kitchen_Stove_Tiled"});
    EXPECT_EQ(stove->ShownItem()->Name(), "Kitchen_Stove_Tiled");
    stove->Set("");
    EXPECT_TRUE(Active(room, "Kitchen_Stove").empty());
    EXPECT_FALSE(stove->ShownItem());
    stove->SetDefault();
    EXPECT_EQ(Active(room, "Kitchen_Stove"), std::vector<std::string>{"Kitchen_Stove_Old"});
    EXPECT_EQ(changes, (std::vector<std::string>{"Kitchen_Stove_Tiled", "", "Kitchen_Stove_Old"}));

    // An item that the room's template lacks hides them all and says which.
    EXPECT_THROW(
        {
            try {
                stove->Set("Kitchen_Stove_Gold");
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Не найдена трансформация с именем Kitchen_Stove_Gold");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_TRUE(Active(room, "Kitchen_Stove").empty());
    room->Destroy();
}

// An item kept as a template of its own is made when shown; of two quick sets only the later shows and is reported.
TEST_F(RoomViewsTest, AnAddressableViewShowsTheLatestItemItWasGiven) {
    for (const Ref<SlotItemDef>& item : Slot("Kitchen_Stove")->Def->Items)
        WriteContent("Templates/" + item->Id + ".json", R"({"CutOut": {"Size": [1, 1.5]}, "Outline": {}})");
    const Ref<SceneObject> node = Instantiate(R"({"name": "Kitchen_Stove", "AddressableSlotView": {}})");
    const Ref<AddressableSlotView> view = node->GetComponent<AddressableSlotView>();
    view->Initialize(Slot("Kitchen_Stove"));
    std::vector<std::string> changes;
    view->ItemChanged().Subscribe(view, [&](const std::string& id) { changes.push_back(id); });

    view->Set("Kitchen_Stove_Tiled");
    view->Set("Kitchen_Stove_Enamel");
    Await(view->PlayBuildingEffectAsync());
    RunFrames();
    ASSERT_EQ(node->Children().size(), 1u);
    EXPECT_EQ(node->Children()[0]->Name(), "Kitchen_Stove_Enamel");
    EXPECT_EQ(view->Outline(), node->Children()[0]->GetComponent<Outline>());
    EXPECT_EQ(changes, std::vector<std::string>{"Kitchen_Stove_Enamel"});

    view->CacheItems();
    EXPECT_TRUE(view->IsCached());
    view->ReleaseItemsCache();
    view->Set("Kitchen_Stove_Copper");
    RunUntil([&] { return changes.size() == 2; });
    view->Set("");
    RunFrames();
    EXPECT_TRUE(node->Children().empty());
    EXPECT_EQ(changes, (std::vector<std::string>{"Kitchen_Stove_Enamel", "Kitchen_Stove_Copper", ""}));
    node->Destroy();
}

// Decorations standing at the start are there at once; the story's word takes one away, and a condition that comes to
// pass brings one.
TEST_F(RoomViewsTest, DecorationsComeAndGoWithTheirRecords) {
    const Ref<SceneObject> room = Build("Kitchen");
    const Ref<DecorViewController> decors = room->GetComponent<DecorViewController>();
    const Ref<SceneObject> root = room->Find("Decors");
    EXPECT_TRUE(decors->InstantiatedDecors().Contains("Kitchen_Cobwebs"));
    EXPECT_FALSE(decors->InstantiatedDecors().Contains("Kitchen_HerbBunch"));
    ASSERT_EQ(root->Children().size(), 1u);
    root->Children()[0]->AddComponent<CountedDestroy>();

    // Without an animation it goes in the same frame, playing its destroy effect.
    Resolve<DecorController>()->SetDecorVisible("Kitchen_Cobwebs", false);
    EXPECT_EQ(destroyed, 1);
    RunFrames();
    EXPECT_FALSE(decors->InstantiatedDecors().Contains("Kitchen_Cobwebs"));
    EXPECT_TRUE(root->Children().empty());

    Slot("Kitchen_Shelf")->SetItemId("Kitchen_Shelf_Jars");
    Resolve<DecorController>()->UpdateDecors();
    RunFrames();
    ASSERT_TRUE(decors->InstantiatedDecors().Contains("Kitchen_HerbBunch"));
    ASSERT_EQ(root->Children().size(), 1u);
    EXPECT_TRUE(root->Children()[0]->GetComponent<DecorView>());

    // A decoration whose template is gone is logged and leaves the story's word, and the room, as they were.
    const Ref<RoomData> kitchen = Resolve<LocationsData>()->FindLocationDataById("Kitchen");
    kitchen->Def->GetDecor("Kitchen_Cobwebs")->Prefab = "Rooms/Kitchen/NoSuchDecor";
    Resolve<DecorController>()->SetDecorVisible("Kitchen_Cobwebs", true);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Rooms/Kitchen/NoSuchDecor")));
    EXPECT_TRUE(kitchen->Decors.ContainsKey("Kitchen_Cobwebs"));
    EXPECT_FALSE(decors->InstantiatedDecors().Contains("Kitchen_Cobwebs"));
    EXPECT_EQ(root->Children().size(), 1u);
    room->Destroy();
}

// A tap on the item goes through the camera's collider raycaster to the slot's view, which plays the item's reactions
// but not its bounce; a locked controller plays nothing.
TEST_F(RoomViewsTest, ATapOnAnItemReachesItsSlotView) {
    HUD::Initialize(); // where the old stove's message floats up
    const Ref<SceneObject> room = Build("Kitchen");
    const Ref<SceneObject> eye = Eye();
    RunFrames();
    const Ref<SceneObject> stove = Shown(room, "Kitchen_Stove");
    stove->AddComponent<CountedEffect>();
    stove->AddComponent<CountedBounce>();
    const Vector2 spot = OnScreen(stove->Position() + Vector3(0, 0.7f, 0));

    Pointer::Tap(spot);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(bounces, 0);
    // Beside the stove, on the bare wall, nothing answers.
    Pointer::Tap(OnScreen(Vector3(-0.9f, 2.6f, 1.9f)));
    EXPECT_EQ(plays, 1);

    room->GetComponent<SlotViewController>()->SetLocked(true);
    Pointer::Tap(spot);
    EXPECT_EQ(plays, 1);
    room->GetComponent<RoomView>()->GetSlotView("Kitchen_Stove")->PlayUserInteraction(true);
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(bounces, 1);
    // The template's own bounce hops the stove up and sets it down where it stood.
    const float rest = stove->LocalPosition().y;
    RunSeconds(0.1);
    EXPECT_GT(stove->LocalPosition().y, rest + 0.05f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(stove->LocalPosition().y, rest);
    room->Destroy();
    eye->Destroy();
}

// A long press opens the progress only on an open slot with something installed or owned and two items to choose from;
// a press let go early, or the tutorial's lock, closes it again.
TEST_F(RoomViewsTest, ALongPressShowsProgressOnlyWhereThereIsAChoice) {
    const Ref<SceneObject> room = Build("Kitchen");
    const Ref<SlotViewController> controller = room->GetComponent<SlotViewController>();
    const auto detector = [&](const std::string& slotId) {
        return room->GetComponent<RoomView>()->GetSlotView(slotId)->Node()->GetComponent<Navigation::LongTapDetector>();
    };
    const auto press = [&](const std::string& slotId) {
        controller->OnLongTapStarted(detector(slotId), nullptr);
        const bool opened = static_cast<bool>(controller->ProgressMenu());
        controller->OnLongTapInterrupted(detector(slotId));
        EXPECT_FALSE(controller->ProgressMenu());
        return opened;
    };
    EXPECT_FALSE(press("Kitchen_Window"));
    EXPECT_FALSE(press("Kitchen_Stove"));
    Slot("Kitchen_Stove")->Acquire("Kitchen_Stove_Tiled");
    EXPECT_TRUE(press("Kitchen_Stove"));

    controller->OnLongTapStarted(detector("Kitchen_Stove"), nullptr);
    EXPECT_EQ(controller->ActiveLongTapDetector(), detector("Kitchen_Stove"));
    controller->OnLongTapHolding(detector("Kitchen_Stove"), 0.5f);
    EXPECT_FLOAT_EQ(controller->ProgressMenu()->ProgressProperty->GetValue(), 0.5f);
    controller->SetLocked(true);
    EXPECT_FALSE(controller->ProgressMenu());
    EXPECT_FALSE(controller->ActiveLongTapDetector());
    controller->OnLongTapStarted(detector("Kitchen_Stove"), nullptr);
    EXPECT_FALSE(controller->ProgressMenu());
    RunFrames();
    room->Destroy();
}

// Each room as a phone shows it; TANSYBROOK_TEST_SHOTS=<folder> keeps the pictures. Its first slot stands out against
// the wall behind it.
TEST_F(RoomViewsTest, EachRoomIsDrawnAsADollsHouse) {
    const Ref<SceneObject> eye = Eye();
    for (const std::string roomId : {"Kitchen", "Parlour", "Studio", "Garden"}) {
        SCOPED_TRACE(roomId);
        const Ref<SceneObject> room = Build(roomId);
        RunFrames(2);
        const Pixmap shot = Display::Current().Capture();
        if (const char* folder = std::getenv("TANSYBROOK_TEST_SHOTS"))
            Display::Current().SaveScreenshot(fmt::format("{}/rooms_{}.png", folder, roomId));
        ASSERT_EQ(shot.Size, Vector2Int(540, 960));
        const Ref<SlotView> first = room->GetComponent<RoomView>()->SlotViews()[0];
        const Vector2 item = OnScreen(first->ShownItem()->Position() + Vector3(0, 0.4f, 0));
        const Vector2 wall = OnScreen(Vector3(-0.9f, 2.6f, 1.9f));
        EXPECT_NE(shot.At(int(item.x), int(item.y)), shot.At(int(wall.x), int(wall.y)));
        room->Destroy();
        RunFrames();
    }
    eye->Destroy();
}

} // namespace
} // namespace TansyBrook
