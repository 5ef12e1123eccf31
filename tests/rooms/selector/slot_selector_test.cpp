#include "rooms/selector/slot_selector_window.h"

#include "core/commands/command_executor.h"
#include "core/scene/tween_targets.h"
#include "defs/rooms/slots_def.h"
#include "drive/pointer.h"
#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/cut_out.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/canvas.h"
#include "model/resources/resources_data.h"
#include "model/rooms/decor_controller.h"
#include "model/rooms/room_data.h"
#include "model/rooms/slots_data.h"
#include "model/scenes/locations_data.h"
#include "model/scenes/scenes_data.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/camera/slot_camera.h"
#include "rooms/selector/slot_preview_window.h"
#include "rooms/selector/slot_selector_contexts.h"
#include "rooms/selector/slot_upgrade_commands.h"
#include "rooms/slots_controller.h"
#include "rooms/touch_progress_menu.h"
#include "rooms/views/room_view.h"
#include "rooms/views/rooms_controller.h"
#include "rooms/views/slot_view.h"
#include "rooms/views/slot_view_controller.h"
#include "rooms/world/world_view.h"
#include "rooms/world_ui/map_pins_controller.h"
#include "support/model_test.h"
#include "ui/flow/tween_target.h"
#include "ui/hud/hud.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The rooms that the test has built.
class BuiltRooms final : public IRoomsController {
public:
    std::vector<Ref<RoomView>> GetViews() const override { return Views; }
    bool TryFindView(const std::string& locationId, Ref<RoomView>& view) const override {
        for (const Ref<RoomView>& room : Views)
            if (room->RoomData()->Def->Id == locationId)
                return static_cast<bool>(view = room);
        return false;
    }
    Ref<SlotView> FindSlotView(const std::string& slotId) const override {
        for (const Ref<RoomView>& room : Views)
            if (Ref<SlotView> view = room->GetSlotView(slotId))
                return view;
        return nullptr;
    }

    std::vector<Ref<RoomView>> Views;
};

/// The kitchen under the gallery camera, bound as the world binds it. The player owns two stoves and shows the tiled
/// one, so its slot has a choice.
class SlotSelectorTest : public ModelTest {
protected:
    SlotSelectorTest() {
        Screen::SetSize({540, 960});
        HUD::Initialize();
        RootContainer().BindInstance(Rooms).As<IRoomsController>();
        RootContainer().BindInstance(Ref<GalleryCamera>(Rig->Find("Pivot/Rig")->GetComponent<GalleryCamera>()));
        Resolve<SlotsController>()->Initialize();
        Resolve<DecorController>()->UpdateDecors();
        Stove()->Acquire("Kitchen_Stove_Tiled");
        Stove()->Acquire("Kitchen_Stove_Enamel");
        Resolve<SlotsController>()->InstallSlotItem("Kitchen_Stove_Tiled");

        const Ref<RoomData> data = Resolve<LocationsData>()->FindLocationDataById("Kitchen");
        Kitchen = Template::Load(data->Def->Prefab)->Instantiate(nullptr, Ref(&RootContainer()));
        Kitchen->GetComponent<RoomView>()->Initialize(data);
        Kitchen->GetComponent<DecorViewController>()->Initialize(data);
        Await(Kitchen->AddComponent<SlotViewController>()->InitializeAsync(Kitchen));
        Rooms->Views = {Kitchen->GetComponent<RoomView>()};
        RunFrames(2);
    }

    ~SlotSelectorTest() override {
        if (Kitchen)
            Kitchen->Destroy();
        if (Rig)
            Rig->Destroy();
    }

    static Ref<SlotData> Stove() { return Resolve<SlotsData>()->GetSlot("Kitchen_Stove"); }
    Ref<SlotView> StoveView() const { return Kitchen->GetComponent<RoomView>()->GetSlotView("Kitchen_Stove"); }
    Ref<SlotViewController> Controller() const { return Kitchen->GetComponent<SlotViewController>(); }
    static Ref<SlotSelectorWindow> Selector() { return Resolve<WindowManager>()->GetWindow<SlotSelectorWindow>(); }
    Vector2 StoveOnScreen() const {
        const Vector3 point =
            Camera::Main()->WorldToScreenPoint(StoveView()->ShownItem()->Position() + Vector3(0, 0.7f, 0));
        return {point.x, point.y};
    }
    bool Focused() const { return StoveView()->Node()->GetComponent<TweenSlotCameraBehaviour>()->IsFocused(); }

    /// Holds a finger on the stove until the selector stands fully shown.
    void OpenByLongPress() {
        Pointer::Press(StoveOnScreen());
        Pointer::Rest(45);
        Pointer::Release();
        RunUntil([] { return Selector() && Selector()->State() == VisibilityState::Visible; });
    }
    void TapItem(int index) { Pointer::Tap(Selector()->Node()->Find(fmt::format("Sheet/Scroll/Items/{}", index))); }
    void TapConfirm() { Pointer::Tap(Selector()->Node()->Find("Sheet/Confirm")); }

    Ref<BuiltRooms> Rooms = New<BuiltRooms>();
    Ref<SceneObject> Rig = Template::Load("Rooms/SelectorRig")->Instantiate();
    Ref<SceneObject> Kitchen;
};

// A long press shows its progress while it is held, then opens the selector at the slot with the room's stars and the
// slot's own item chosen; another item shows at once, builds up on confirming, and is the slot's after a restart.
TEST_F(SlotSelectorTest, ALongPressOpensTheSelectorAndAnotherItemStays) {
    Pointer::Press(StoveOnScreen());
    Pointer::Rest(15);
    ASSERT_TRUE(Controller()->ProgressMenu());
    EXPECT_GT(Controller()->ProgressMenu()->ProgressProperty->GetValue(), 0.2f);
    EXPECT_FALSE(Selector());
    Pointer::Rest(30);
    Pointer::Release();
    EXPECT_FALSE(Controller()->ProgressMenu());
    RunUntil([] { return Selector() && Selector()->State() == VisibilityState::Visible; });
    EXPECT_TRUE(StartSlotUpgradingCommand::CurrentlyExecuting());
    EXPECT_EQ(Controller()->SelectedSlotDefId(), "Kitchen_Stove");
    EXPECT_TRUE(Focused());

    EXPECT_EQ(Selector()->Slot->Id(), "Kitchen_Stove");
    EXPECT_EQ(Selector()->LocationProperty->GetValue()->StarsAmountProperty->GetValue(), 1);
    EXPECT_EQ(Selector()->LocationProperty->GetValue()->StarsLimitProperty->GetValue(), 6);
    // Only the items the player owns: the others have a price, which only the shop shows.
    ASSERT_EQ(Selector()->Slot->Items->Count(), 2);
    EXPECT_EQ(Selector()->Slot->GetSelectedItem()->Id, "Kitchen_Stove_Tiled");
    if (const char* folder = std::getenv("TANSYBROOK_TEST_SHOTS"))
        Display::Current().SaveScreenshot(fmt::format("{}/selector_opened.png", folder));

    TapItem(1);
    RunFrames();
    EXPECT_EQ(StoveView()->ShownItem()->Name(), "Kitchen_Stove_Enamel");
    EXPECT_EQ(Stove()->ItemId(), "Kitchen_Stove_Tiled");
    if (const char* folder = std::getenv("TANSYBROOK_TEST_SHOTS"))
        Display::Current().SaveScreenshot(fmt::format("{}/selector_chosen.png", folder));

    const int gold = Resolve<ResourcesData>()->Gold()->Amount();
    TapConfirm();
    RunFrames(2);
    EXPECT_EQ(Stove()->ItemId(), "Kitchen_Stove_Enamel");
    const float growing = StoveView()->ShownItem()->LocalScale().y;
    EXPECT_GT(growing, 0.05f);
    EXPECT_LT(growing, 1);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(StoveView()->ShownItem()->LocalScale().y, 1);
    RunUntil([] { return !StartSlotUpgradingCommand::CurrentlyExecuting() && !Selector(); }, 2);
    EXPECT_FALSE(Focused());
    EXPECT_TRUE(Controller()->SelectedSlotDefId().empty());
    EXPECT_FALSE(Controller()->IsLocked());
    EXPECT_EQ(Resolve<ResourcesData>()->Gold()->Amount(), gold);

    Kitchen->Destroy();
    Rig->Destroy();
    Kitchen = Rig = nullptr;
    Rooms = nullptr;
    SaveAndRestart();
    EXPECT_EQ(Stove()->ItemId(), "Kitchen_Stove_Enamel");
}

// Back puts the slot's own item back and lets the camera go; a press let go early opens nothing.
TEST_F(SlotSelectorTest, BackRestoresTheOldItemAndAnEarlyReleaseOpensNothing) {
    OpenByLongPress();
    TapItem(1);
    RunFrames();
    ASSERT_EQ(StoveView()->ShownItem()->Name(), "Kitchen_Stove_Enamel");
    Pointer::Tap(Selector()->Node()->Find("Back"));
    RunUntil([] { return !StartSlotUpgradingCommand::CurrentlyExecuting() && !Selector(); }, 2);
    EXPECT_EQ(StoveView()->ShownItem()->Name(), "Kitchen_Stove_Tiled");
    EXPECT_EQ(Stove()->ItemId(), "Kitchen_Stove_Tiled");
    EXPECT_FALSE(Selector());
    EXPECT_FALSE(Focused());
    EXPECT_TRUE(Controller()->SelectedSlotDefId().empty());

    Pointer::Press(StoveOnScreen());
    Pointer::Rest(12);
    EXPECT_TRUE(Controller()->ProgressMenu());
    Pointer::Release();
    EXPECT_FALSE(Controller()->ProgressMenu());
    RunSeconds(1);
    EXPECT_FALSE(Selector());
    EXPECT_FALSE(StartSlotUpgradingCommand::CurrentlyExecuting());
}

// While an item is chosen the map pins are held hidden, the slot pulses and the item shown has its outline; Back lets
// all of it go. A preview does the same.
TEST_F(SlotSelectorTest, TheSlotIsHighlightedAndThePinsHeldWhileAnItemIsChosen) {
    const Ref<MapPinsController> pins = Resolve<IMapPinsController>().As<MapPinsController>();
    const auto brightness = [this] {
        return StoveView()->ShownItem()->GetComponent<Renderer>()->Values.GetFloat("_Brightness");
    };
    const Ref<Outline> outline = StoveView()->Node()->Find("Kitchen_Stove_Enamel")->AddComponent<Outline>();
    outline->Visible = false;
    OpenByLongPress();
    EXPECT_EQ(pins->LockCounter(), 1);
    TapItem(1);
    RunFrames(3);
    EXPECT_TRUE(outline->Visible);
    EXPECT_LT(outline->ShownWidth(), outline->Width);
    RunSeconds(0.45);
    EXPECT_GT(brightness(), 1.1f);
    Pointer::Tap(Selector()->Node()->Find("Back"));
    RunUntil([] { return !StartSlotUpgradingCommand::CurrentlyExecuting() && !Selector(); }, 2);
    RunFrames(2);
    EXPECT_EQ(pins->LockCounter(), 0);
    EXPECT_FALSE(outline->Visible);
    EXPECT_FLOAT_EQ(brightness(), 1);

    const Ref<SlotItemDef> enamel = Resolve<SlotsData>()->GetItemDef("Kitchen_Stove_Enamel");
    const Task<> preview = Resolve<CommandExecutor>()->ExecuteAsync<PreviewSlotCommand>(Stove(), enamel);
    RunUntil([&] { return StoveView()->ShownItem()->Name() == "Kitchen_Stove_Enamel"; });
    RunSeconds(0.45);
    EXPECT_EQ(pins->LockCounter(), 1);
    EXPECT_TRUE(outline->Visible);
    EXPECT_GT(brightness(), 1.1f);
    Resolve<WindowManager>()->GetWindow<SlotPreviewWindow>()->OnClose();
    Await(preview);
    RunFrames(2);
    EXPECT_EQ(pins->LockCounter(), 0);
    EXPECT_FALSE(outline->Visible);
    EXPECT_FLOAT_EQ(brightness(), 1);
}

// An installation that fails still gives the elements back, closes the selector and brings the camera back, and
// answers by what the slot now holds. A second operation meanwhile answers false at once.
TEST_F(SlotSelectorTest, AFailedInstallationClosesEverythingAndAnswersByTheSlot) {
    const Task<bool> upgrade = Resolve<CommandExecutor>()->ExecuteAsync<StartSlotUpgradingCommand>(Stove());
    RunUntil([] { return Selector() && Selector()->State() == VisibilityState::Visible; });
    EXPECT_FALSE(Await(Resolve<CommandExecutor>()->ExecuteAsync<StartSlotUpgradingCommand>(Stove())));
    TapItem(1);
    // The slot closes behind the player's back, so the slots controller refuses the item.
    Stove()->SetState(SlotState::Locked);
    TapConfirm();
    EXPECT_FALSE(Await(upgrade));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Kitchen_Stove_Enamel")));
    EXPECT_EQ(Stove()->ItemId(), "Kitchen_Stove_Tiled");
    RunUntil([] { return !Selector(); }, 1);
    EXPECT_FALSE(Focused());
    EXPECT_FALSE(Controller()->IsLocked());
    EXPECT_FALSE(StartSlotUpgradingCommand::CurrentlyExecuting());

    // Without a slot the command fails before it shows anything.
    EXPECT_FALSE(Await(Resolve<CommandExecutor>()->ExecuteAsync<StartSlotUpgradingCommand>(std::string("Kitchen"))));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Slot must be setted up.")));
}

// A preview shows the item until its window is closed; a failed one closes its window and shows the slot's own item.
TEST_F(SlotSelectorTest, APreviewPutsTheSlotBackHoweverItEnds) {
    const Ref<SlotItemDef> copper = Resolve<SlotsData>()->GetItemDef("Kitchen_Stove_Copper");
    const Task<> preview = Resolve<CommandExecutor>()->ExecuteAsync<PreviewSlotCommand>(Stove(), copper);
    RunUntil([&] { return StoveView()->ShownItem() && StoveView()->ShownItem()->Name() == "Kitchen_Stove_Copper"; });
    EXPECT_TRUE(Resolve<WindowManager>()->GetWindow<SlotPreviewWindow>());
    EXPECT_TRUE(Focused());
    EXPECT_FALSE(Await(Resolve<CommandExecutor>()->ExecuteAsync<StartSlotUpgradingCommand>(Stove())));
    Resolve<WindowManager>()->GetWindow<SlotPreviewWindow>()->OnClose();
    Await(preview);
    EXPECT_EQ(StoveView()->ShownItem()->Name(), "Kitchen_Stove_Tiled");
    EXPECT_FALSE(Resolve<WindowManager>()->GetWindow<SlotPreviewWindow>());
    EXPECT_FALSE(Focused());

    // An item that the room's template lacks.
    const auto gold = New<SlotItemDef>();
    gold->Id = "Kitchen_Stove_Gold";
    Await(Resolve<CommandExecutor>()->ExecuteAsync<PreviewSlotCommand>(Stove(), gold));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Kitchen_Stove_Gold")));
    EXPECT_EQ(StoveView()->ShownItem()->Name(), "Kitchen_Stove_Tiled");
    EXPECT_FALSE(Resolve<WindowManager>()->GetWindow<SlotPreviewWindow>());
    EXPECT_FALSE(StartSlotUpgradingCommand::CurrentlyExecuting());
}

// The list keeps the items the player owns, at no price; others only while they pass their conditions, and priced or
// offered ones only for the shop. Hidden items never show.
// The shop opens the selector on the item the player picked there: a slot that shows only its default item keeps that
// item chosen rather than a random one, and confirming pays for it and installs it.
TEST_F(SlotSelectorTest, TheShopsItemStaysChosenAndIsTheOnePaidForAndInstalled) {
    const Ref<SlotData> shelf = Resolve<SlotsData>()->GetSlot("Kitchen_Shelf");
    const Ref<SlotItemDef> herbs = Resolve<SlotsData>()->GetItemDef("Kitchen_Shelf_Herbs");
    const Ref<ResourceData> gold = Resolve<ResourcesData>()->Gold();
    gold->Add(1000, false, {});
    const int before = gold->Amount();
    const Task<bool> upgrade = Resolve<CommandExecutor>()->ExecuteAsync<StartSlotUpgradingCommand>(shelf, herbs, true);
    RunUntil([] { return Selector() && Selector()->State() == VisibilityState::Visible; });
    RunSeconds(1);
    EXPECT_EQ(Selector()->Slot->GetSelectedItem(), herbs);
    // There is no main screen here, as if the daily gifts had hidden its bars: the price flies from the corner where
    // they stand, each icon taking its share off the gold shown.
    ASSERT_FALSE(TweenTarget::Exists(TweenTargets::GoldIcon));
    TapConfirm();
    RunSeconds(0.3);
    EXPECT_LT(gold->DisplayAmount(), before);
    EXPECT_TRUE(Await(upgrade));
    EXPECT_EQ(shelf->ItemId(), "Kitchen_Shelf_Herbs");
    EXPECT_EQ(gold->Amount(), before - 500);
}

TEST_F(SlotSelectorTest, TheListOffersOwnedItemsAndPaidOnesOnlyForTheShop) {
    const auto ids = [](const Slot& slot) {
        std::vector<std::string> listed;
        for (const Ref<SlotItem>& item : *slot.Items)
            listed.push_back(fmt::format("{}:{}", item->Def->Id, item->Cost));
        return listed;
    };
    const Ref<SlotData> shelf = Resolve<SlotsData>()->GetSlot("Kitchen_Shelf");
    shelf->Acquire("Kitchen_Shelf_Plates");
    shelf->GetItem(1)->IsOffer = true;
    shelf->GetItem(1)->Cost = nullptr;
    EXPECT_THAT(ids(New<Slot>(shelf, false)->InitItems()), ElementsAre("Kitchen_Shelf_Plates:0"));
    EXPECT_THAT(ids(New<Slot>(shelf, true)->InitItems()),
                ElementsAre("Kitchen_Shelf_Jars:0", "Kitchen_Shelf_Plates:0", "Kitchen_Shelf_Herbs:500"));

    const Ref<Slot> slot = New<Slot>(shelf, true);
    slot->InitItems();
    EXPECT_FALSE(slot->GetSelectedItem());
    EXPECT_FALSE(slot->IsFullyUpgradedProperty->GetValue());
    EXPECT_TRUE(slot->IsImportantProperty->GetValue());
    std::vector<std::string> told;
    slot->WhenSelectedItemChanged({slot, [&](Ref<SlotItemDef> item) { told.push_back(item->Id); }});
    slot->SelectedItem("Kitchen_Shelf_Herbs").SelectedItem("Kitchen_Shelf_Herbs");
    EXPECT_THAT(told, ElementsAre("Kitchen_Shelf_Herbs", "Kitchen_Shelf_Herbs"));
    slot->SelectRandom();
    EXPECT_EQ(told.size(), 2u);
    EXPECT_TRUE(slot->GetSelectedItem());

    EXPECT_THROW(Room::Instantiate(nullptr, Ref(&RootContainer())), std::invalid_argument);
}

/// The shipped cottage, bound as the start-up binds it, under the world's own camera.
class SlotFramingTest : public ModelTest {
protected:
    SlotFramingTest() {
        HUD::Initialize();
        Resolve<SlotsController>()->Initialize();
        Resolve<DecorController>()->UpdateDecors();
        Await(Resolve<WorldView>()->Bind(Resolve<ScenesData>()->Scenes().front()));
        Resolve<WorldView>()->SetActive(true);
        RunFrames(2);
    }

    static Ref<SlotSelectorWindow> Selector() { return Resolve<WindowManager>()->GetWindow<SlotSelectorWindow>(); }
};

// At either size, every slot of every room, the bedroom and the porch at the cottage's two ends among them, is framed
// whole above the sheet and below the controls at the top with each item its sheet lists, once the camera has come to
// rest.
TEST_F(SlotFramingTest, EverySlotIsFramedWholeInTheViewThatTheSheetLeaves) {
    const Ref<GalleryCamera> gallery = Resolve<WorldView>()->Camera();
    std::vector<std::string> framed;
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(1280, 720)}) {
        Screen::SetWindowSize(size);
        RunFrames(2);
        for (const Ref<RoomView>& room : Resolve<WorldView>()->GetViews())
            for (const Ref<SlotView>& view : room->SlotViews()) {
                const std::string where = fmt::format("{} at {}x{}", view->SlotData()->Id(), size.x, size.y);
                // As the shop opens it, so that the sheet lists every item the slot sells.
                const Task<bool> upgrade = Resolve<CommandExecutor>()->ExecuteAsync<StartSlotUpgradingCommand>(
                    view->SlotData(), Ref<SlotItemDef>(), true);
                RunUntil([] { return Selector() && Selector()->State() == VisibilityState::Visible; });
                const Ref<SceneObject> window = Selector()->Node();
                const float low = ScreenRectOf(*window->Find("Sheet")).Max().y;
                const float high =
                    std::min(ScreenRectOf(*window->Find("Back")).y, ScreenRectOf(*window->Find("Furnished")).y);
                const auto expectFramed = [&] {
                    const Bounds box = view->Node()->GetComponent<TweenSlotCameraBehaviour>()->CalculateBounds();
                    Vector2 min = gallery->WorldToScreenPoint(box.Corner(0)), max = min;
                    for (int corner = 1; corner < 8; ++corner) {
                        min = glm::min(min, gallery->WorldToScreenPoint(box.Corner(corner)));
                        max = glm::max(max, gallery->WorldToScreenPoint(box.Corner(corner)));
                    }
                    const std::string shown = view->ShownItem() ? view->ShownItem()->Name() : "all its items";
                    EXPECT_TRUE(min.x >= 0 && max.x <= static_cast<float>(Screen::Width()) && min.y >= low &&
                                max.y <= high)
                        << where << " showing " << shown << ": seen from " << min.x << "," << min.y << " to " << max.x
                        << "," << max.y << ", the view left from " << low << " to " << high << " of " << Screen::Width()
                        << " wide";
                };
                // What the slot shows as the sheet comes in, its old piece at first; then each item the sheet lists,
                // as the player tries it on, once the one tried on by chance has come.
                expectFramed();
                const auto shows = [&](const Ref<SlotItemDef>& item) {
                    return item && view->ShownItem() && view->ShownItem()->Name() == item->Id && !gallery->IsGliding();
                };
                RunUntil([&] { return shows(Selector()->Slot->GetSelectedItem()); });
                int index = 0;
                for (const Ref<SlotItem>& item : *Selector()->Slot->Items) {
                    Pointer::Tap(window->Find(fmt::format("Sheet/Scroll/Items/{}", index++)));
                    RunUntil([&] { return shows(item->Def); });
                    expectFramed();
                }
                framed.push_back(where);

                Pointer::Tap(window->Find("Back"));
                RunUntil([] { return !StartSlotUpgradingCommand::CurrentlyExecuting() && !Selector(); }, 3);
                EXPECT_FALSE(Await(upgrade)) << where;
            }
    }
    // The slots at the cottage's two ends were among them.
    for (const char* slot :
         {"Bedroom_Bed at 540x960", "Bedroom_Bed at 1280x720", "Porch_Steps at 540x960", "Porch_Railing at 1280x720"})
        EXPECT_THAT(framed, testing::Contains(slot));
}

} // namespace
} // namespace TansyBrook
