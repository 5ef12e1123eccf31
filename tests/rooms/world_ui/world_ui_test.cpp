/*
 * Runs the bubbles, notifications and map pins that stand over the world, with frames and seconds
 * advanced by hand between a call and its check. The bubble tests pin their widgets through HUD to
 * one shared target, and some widgets keep shared state there: the energy group, the list of
 * speech bubbles, the notification count and the factory's active pointer. The map pin tests need
 * no HUD; they set up a camera with a raycaster and watch its filter and a recording module.
 */
#include "engine/ui/graphics/text.h"
#include "rooms/camera/gallery_raycaster.h"
#include "rooms/world_ui/action_bubbles.h"
#include "rooms/world_ui/bubbles.h"
#include "rooms/world_ui/map_pins_controller.h"
#include "rooms/world_ui/world_notification.h"
#include "support/model_test.h"
#include "ui/hud/hud.h"

namespace TansyBrook {
namespace {

// One match among the lines is enough, so other messages may stand beside the expected one; an
// empty list gives false.
bool Contains(const std::vector<std::string>& messages, std::string_view text) {
    return std::ranges::any_of(messages, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class WorldUiTest : public ModelTest {
protected:
    // HUD is set up first, because the tests create their widgets through it.
    WorldUiTest() {
        HUD::Initialize();
        _target = Instantiate(R"({ "position": [0, 0, 0] })");
    }

    Ref<EnergyActionBubble> Energy(int cost) {
        return HUD::Create<EnergyActionBubble>("UI/Bubbles/EnergyActionBubble/EnergyActionBubble", _target)
            ->Initialize(cost);
    }

    // Bubbles pinned to this same object count as belonging together, which the pointer test
    // relies on.
    Ref<SceneObject> _target;
};

// Taps on a group of energy bubbles: a disabled one becomes the only active one, the active one is activated; each
// tap raises OnClick. Closing settles the promises once.
TEST_F(WorldUiTest, EnergyBubblesActOneAtATime) {
    const Ref<EnergyActionBubble> first = Energy(3);
    const Ref<EnergyActionBubble> second = Energy(0);
    RunFrames();
    EXPECT_EQ(EnergyActionBubble::SpawnedCount(), 2);
    EXPECT_EQ(EnergyActionBubble::GetFirstSpawned(), first);
    EXPECT_TRUE(first->EnergyLabel->Enabled());
    // An ordinary bubble hides its label at cost 0, while a bonus bubble, further down, shows both
    // label and plus at the same 0.
    EXPECT_FALSE(second->EnergyLabel->Enabled());
    EXPECT_FALSE(second->Plus->Active());

    int clicks = 0;
    second->OnClick.Subscribe(second, [&] { ++clicks; });
    // The first tap only selects: the bubble becomes active and moves to the last place among its
    // siblings, but its promise stays open. The second tap completes it, and OnClick has then been
    // raised twice.
    second->Click();
    EXPECT_TRUE(second->IsActive());
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IfActivated.IsCompleted());
    EXPECT_EQ(second->Node()->SiblingIndex(), static_cast<int>(second->Node()->Parent()->Children().size()) - 1);
    second->Click();
    EXPECT_TRUE(second->IfActivated.IsCompleted());
    EXPECT_EQ(clicks, 2);

    // Null leaves the group with no active bubble at all.
    EnergyActionBubble::SetActiveInGroup(nullptr);
    EXPECT_FALSE(second->IsActive());

    const Ref<EnergyActionBubble> bonus =
        HUD::Create<EnergyActionBubble>("UI/Bubbles/EnergyActionBubble/EnergyActionBubble", _target)
            ->InitializeAsBonus(0);
    EXPECT_TRUE(bonus->EnergyLabel->Enabled());
    EXPECT_TRUE(bonus->Plus->Active());

    // Taken before the close, this copy shares its state with the bubble's own promise, so it
    // shows that closing settles a promise nobody had activated.
    const TaskSource<> firstActivated = first->IfActivated;
    EnergyActionBubble::CloseAll();
    EXPECT_EQ(EnergyActionBubble::SpawnedCount(), 0);
    EXPECT_FALSE(EnergyActionBubble::GetFirstSpawned());
    EXPECT_TRUE(firstActivated.IsCompleted());
    EXPECT_TRUE(first->IsClosing() && bonus->IsClosing() && second->IsClosing());
    // With the group already empty, a second call must find nothing to settle again.
    EnergyActionBubble::CloseAll();
    RunFrames();
}

TEST_F(WorldUiTest, AClosedActionBubbleStaysClosed) {
    const Ref<DynamiteActionBubble> free =
        HUD::Create<DynamiteActionBubble>("UI/Bubbles/DynamiteActionBubble/DynamiteActionBubble", _target);
    free->Initialize(0);
    EXPECT_TRUE(free->FreeGroup->Active());
    EXPECT_FALSE(free->PriceGroup->Active());
    // Initialize may be called again on a living bubble: 0 showed the free group, and 25 now swaps
    // it for the price group.
    free->Initialize(25);
    EXPECT_EQ(free->PriceLabel->GetText(), "25");
    EXPECT_TRUE(free->PriceGroup->Active());
    EXPECT_FALSE(free->FreeGroup->Active());

    const TaskSource<> activated = free->IfActivated;
    free->Close();
    EXPECT_TRUE(free->IsClosing());
    EXPECT_TRUE(activated.IsCompleted());
    // Completed does not mean activated: closing cancels the promise, so whoever awaits it gets
    // OperationCancelled and must be ready for that.
    EXPECT_THROW(Await(activated.GetTask()), OperationCancelled);
    // Neither a second close nor a late tap may settle the cancelled promise again.
    free->Close();
    free->Click();
    RunFrames();
}

// One notification at a time: another within the delay is dropped, even after the first has gone.
TEST_F(WorldUiTest, AWorldNotificationShutsOutOthersForItsDelay) {
    WorldNotification::Show("Hello", Color::White(), 3, _target);
    WorldNotification::Show("Again", Color::White(), 3, _target);
    RunFrames();
    std::vector<Ref<WorldNotification>> shown = HUD::GetTransform()->GetComponentsInChildren<WorldNotification>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->TextComponent->GetText(), "Hello");
    EXPECT_EQ(WorldNotification::MessagesCount(), 1);
    RunSeconds(2);
    EXPECT_TRUE(HUD::GetTransform()->GetComponentsInChildren<WorldNotification>().empty()); // its clip ended it
    // The delay of 3 seconds outlives the notification itself. At about 2 seconds the text has
    // gone but the count is still 1, so this one is dropped; after 1.2 seconds more the delay is
    // over, the count is 0 and the next one is shown.
    WorldNotification::Show("Dropped", Color::White(), 3, _target);
    EXPECT_EQ(WorldNotification::MessagesCount(), 1);
    RunSeconds(1.2);
    EXPECT_EQ(WorldNotification::MessagesCount(), 0);
    WorldNotification::Show("Later", Color::White(), 3, _target);
    RunFrames();
    shown = HUD::GetTransform()->GetComponentsInChildren<WorldNotification>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->TextComponent->GetText(), "Later");
}

TEST_F(WorldUiTest, BubblesOfTheStoryGoWhenTold) {
    const Weak<DialogBubble> dialog = HUD::Create<DialogBubble>(DialogBubble::ResourcePath, _target);
    dialog->Show();
    RunFrames();
    dialog->Destroy();
    // The second call must be harmless while the first is still running. The bubble reports that
    // it is going at once, is still there after 0.2 seconds and has gone by 0.4.
    dialog->Destroy();
    EXPECT_TRUE(dialog->IsDestroying());
    RunSeconds(0.2);
    EXPECT_TRUE(dialog);
    RunSeconds(0.2);
    EXPECT_FALSE(dialog);

    const Ref<SpeechBubble> left = HUD::Create<SpeechBubble>(SpeechBubble::ResourcePath, _target)->Initialize("Hi");
    HUD::Create<SpeechBubble>(SpeechBubble::MirroredResourcePath, _target)->Initialize("Hello");
    RunFrames();
    EXPECT_EQ(left->MessageText->GetText(), "Hi");
    EXPECT_EQ(SpeechBubble::SpawnedBubbles().size(), 2u);
    // The list is empty as soon as this returns, with no frame run in between.
    SpeechBubble::DestroyAll();
    EXPECT_TRUE(SpeechBubble::SpawnedBubbles().empty());

    const Ref<PointerBubbleFactory> pointers = Resolve<PointerBubbleFactory>();
    // The factory keeps one pointer at a time: creating the second sends the first away, though
    // both have the same target.
    const Weak<PointerBubble> first = pointers->Create(_target);
    const Ref<PointerBubble> second = pointers->Create(_target);
    second->SetOffset({0, 40, 0});
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(second->Root->LocalPosition(), Vector3(0, 40, 0));
    // This handle turns empty although second still refers to the pointer, so holding a Ref does
    // not keep a closed pointer alive.
    const Weak<PointerBubble> last = second;
    pointers->CloseActive();
    RunFrames();
    EXPECT_FALSE(last);
}

// A hint's pointer over an obstacle whose price bubble is open stands over the bubble, so that the price stays in
// sight, and comes down again once the bubble goes; a widget pinned elsewhere leaves it where it is.
TEST_F(WorldUiTest, APointerStandsOverTheBubblesOfItsTarget) {
    const Ref<PointerBubble> pointer = Resolve<PointerBubbleFactory>()->Create(_target);
    pointer->SetOffset({0, 40, 0});
    // This bubble stands at the same position but on another object, so the pointer must go by the
    // target and not by the place.
    HUD::Create<DialogBubble>(DialogBubble::ResourcePath, Instantiate(R"({ "position": [0, 0, 0] })"));
    RunFrames();
    EXPECT_EQ(pointer->Root->LocalPosition(), Vector3(0, 40, 0));

    const Ref<EnergyActionBubble> price = Energy(3);
    RunFrames();
    // The lift is the bubble's top edge plus Gap, on top of the pointer's own offset: a top edge
    // of 60 would give 40 + 60 + Gap. The height is read from the bubble so that the check holds
    // for any layout.
    const float height = price->Node()->LocalRect().Max().y;
    ASSERT_GT(height, 0);
    EXPECT_EQ(pointer->Root->LocalPosition(), Vector3(0, 40 + height + pointer->Gap, 0));

    // The node is destroyed without closing the bubble first, so the pointer has to notice by
    // itself that it has gone.
    price->Node()->Destroy();
    RunFrames(2);
    EXPECT_EQ(pointer->Root->LocalPosition(), Vector3(0, 40, 0));
}

class MapPinsTest : public ModelTest {
protected:
    // The controller works on this camera's raycaster, which is therefore bound in the container
    // before the controller is created.
    MapPinsTest() {
        _camera = Instantiate(R"({ "Camera": {}, "ColliderRaycaster": {}, "GalleryRaycaster": {} })");
        RunFrames();
        RootContainer().BindInstance(_camera->GetComponent<GalleryRaycaster>());
        _pins = RootContainer().Create<MapPinsController>();
    }

    GalleryRaycasterFilter Filter() const { return _camera->GetComponent<GalleryRaycaster>()->Filter(); }

    Ref<SceneObject> _camera;
    Ref<MapPinsController> _pins;
};

// Keeps the calls in order, so that a test sees a missing or repeated call as well as a wrong one.
class CountingModule final : public MapPinsControllerModuleBase {
public:
    void HidePins() override { Calls.push_back("hide"); }
    void UpdatePins() override { Calls.push_back("update"); }
    std::vector<std::string> Calls;
};

// Enabling widens the taps to every layer and disabling restores what the first Enable found, whoever changed it in
// between; repeats only warn.
TEST_F(MapPinsTest, EnablingWidensTheTapsAndDisablingRestoresThem) {
    const GalleryRaycasterFilter start = Filter();
    EXPECT_EQ(static_cast<int>(start), 5);
    _pins->Enable();
    EXPECT_EQ(Filter(), GalleryRaycasterFilter::All);
    // A repeat must not store the filter again: it would remember All, and Disable would then
    // leave the taps widened.
    _pins->Enable();
    EXPECT_TRUE(Contains(TakeMessages(), "Tried to enable already enabled MapPins"));
    _camera->GetComponent<GalleryRaycaster>()->SetFilter(GalleryRaycasterFilter::None);
    _pins->Disable();
    EXPECT_EQ(Filter(), start);
    EXPECT_FALSE(_pins->IsEnabled());
    _pins->Disable();
    EXPECT_TRUE(Contains(TakeMessages(), "Tried to disable already disabled MapPins"));
    EXPECT_EQ(Filter(), start);
}

TEST_F(MapPinsTest, LocksNestAndASurplusUnlockIsReported) {
    const Ref<CountingModule> module = New<CountingModule>();
    // The pins are never enabled before the locks below, yet locking reaches the module all the
    // same.
    _pins->Modules.push_back(module);
    _pins->Lock();
    _pins->Lock();
    // The counter goes 1, 2, 1, 0. Only the step from 0 to 1 hides the pins and only the step back
    // to 0 updates them, which makes one call of each.
    _pins->Unlock();
    EXPECT_EQ(_pins->LockCounter(), 1);
    _pins->Unlock();
    EXPECT_EQ(module->Calls, (std::vector<std::string>{"hide", "update"}));
    // A surplus unlock logs an error, keeps the counter at 0 rather than -1 and does not update
    // the pins.
    _pins->Unlock();
    EXPECT_EQ(_pins->LockCounter(), 0);
    EXPECT_TRUE(Contains(TakeErrors(), "Slot bubbles unlocks not equal to locks."));
    // While a lock is held, enabling and disabling each hide the pins again and never update them,
    // hence three more hides.
    _pins->Lock();
    _pins->Enable();
    _pins->Disable();
    EXPECT_EQ(module->Calls, (std::vector<std::string>{"hide", "update", "hide", "hide", "hide"}));
}

} // namespace
} // namespace TansyBrook
