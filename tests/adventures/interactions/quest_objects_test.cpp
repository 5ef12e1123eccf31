// The quest objects of a level, tapped as the input hands them over: the bubble or the window that asks first, the
// activation, the items the objectives took, and the chest, which pays once however the run ends.
#include "adventures/character/adventure_character_controller.h"
#include "adventures/interactions/quest_object_level.h"
#include "adventures/interactions/quest_objects_processor.h"
#include "adventures/items/chest_window.h"
#include "adventures/quests/adventure_quests_processor.h"
#include "adventures/screen/activation_object_bubble.h"
#include "adventures/screen/quest_windows.h"
#include "core/operation_info.h"
#include "model/adventures/items_controller.h"
#include "model/resources/resources_data.h"
#include "ui/hud/hud.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

class QuestObjectsTest : public QuestObjectLevelTest {
protected:
    /// Counts the taps that the quest objects answered, and their uses.
    QuestObjectsTest() {
        LoadLevel();
        for (const char* name : {"Gate", "Bridge", "Well", "Chest"}) {
            Object(name)->Clicked.Subscribe(_root, [this] { ++_clicks; });
            Object(name)->Interacted.Subscribe(_root, [this] { ++_uses; });
        }
    }

    Ref<QuestObjectsProcessor> Processor() const { return _level->Resolve<QuestObjectsProcessor>(); }
    /// As the input hands a tapped object over.
    bool Tap(const Ref<ActivatableQuestObject>& object) const { return Processor()->TryProcess(object); }
    static Ref<ActivationObjectBubble> Bubble() {
        return HUD::GetTransform()->GetComponentInChildren<ActivationObjectBubble>(true);
    }
    template <class T>
    Ref<T> Open() const {
        return _level->Resolve<WindowManager>()->GetWindow<T>();
    }
    static int Gold() { return Resolve<ResourcesData>()->Gold()->Amount(); }

    int _clicks = 0;
    int _uses = 0;
};

TEST_F(QuestObjectsTest, AnObjectWithoutObjectivesAsksWithABubbleAndIsUsedOnItsTap) {
    const Ref<ActivatableQuestObject> bridge = Object("Bridge");
    EXPECT_TRUE(Tap(bridge));
    ASSERT_TRUE(Bubble());
    EXPECT_EQ(_clicks, 1);
    // A tap elsewhere withdraws the bubble, and the object stays as it was.
    EXPECT_TRUE(Processor()->TryRevoke());
    RunFrames();
    EXPECT_FALSE(Bubble());
    EXPECT_FALSE(Processor()->TryRevoke());
    EXPECT_FALSE(bridge->IsActivated());

    Tap(bridge);
    Bubble()->Click();
    RunFrames();
    EXPECT_TRUE(bridge->IsActivated());
    EXPECT_EQ(_uses, 1);
    EXPECT_TRUE(Node("Bridge")->Find("Built")->Active());
    EXPECT_FALSE(Node("Bridge")->Find("Broken")->Active());

    // Once used, a tap does nothing at all.
    _clicks = 0;
    EXPECT_TRUE(Tap(bridge));
    RunFrames();
    EXPECT_FALSE(Bubble());
    EXPECT_EQ(_clicks, 0);
    EXPECT_EQ(_uses, 1);
}

TEST_F(QuestObjectsTest, AnObjectThatSkipsTheBubbleIsUsedOnTheTapItself) {
    const Ref<ActivatableQuestObject> well = Object("Well");
    EXPECT_FALSE(well->Data());
    Tap(well);
    EXPECT_TRUE(well->IsActivated());
    EXPECT_FALSE(Bubble());
    EXPECT_EQ(_uses, 1);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(QuestObjectsTest, TheWindowOfAnObjectWithObjectivesUsesItOnceTheCharacterIsThereAndTakesTheItems) {
    const Ref<ActivatableQuestObject> gate = Object("Gate");
    const auto openWindow = [&] {
        Tap(gate);
        RunSeconds(0.5);
        return Open<QuestObjectWindow>();
    };
    Ref<QuestObjectWindow> window = openWindow();
    ASSERT_TRUE(window);
    window->OnActivate();
    RunSeconds(1);
    EXPECT_FALSE(gate->IsActivated()) << "its objective is not done";

    const Ref<IAdventureItemsController> items = Resolve<IAdventureItemsController>();
    items->Add(ItemType::Stone, 2, AdditionalOperationInfo());
    RunSeconds(AdventureQuestsProcessor::QuestUpdateDelay + 0.1);
    // A walk that another replaces leaves the object as it was, and takes nothing.
    window->OnActivate();
    RunFrames(2);
    Object<AdventureCharacterController>("Character")->TryMoveTo({0, 0, 0}, false);
    RunSeconds(2);
    EXPECT_FALSE(gate->IsActivated());
    EXPECT_TRUE(items->Have(ItemType::Stone, 2));

    const int gold = Gold();
    window = openWindow();
    window->OnActivate();
    RunUntil([&] { return gate->IsActivated(); }, 5);
    EXPECT_LT(glm::distance(Node("Character")->Position(), gate->InteractionPoint()), 1.2f);
    EXPECT_EQ(_uses, 1);
    EXPECT_EQ(Gold(), gold + 7);
    EXPECT_TRUE(items->Have(ItemType::Stone, 1));
    EXPECT_FALSE(items->Have(ItemType::Stone, 2));
}

TEST_F(QuestObjectsTest, LeavingTheLevelOnTheWayLeavesTheObjectAsTheLeavesSaveHasIt) {
    // The home button cancels the level's interactions, as here, and saves at once; nothing the walk would do after
    // that save may be spent or paid, since the object's new state would not be saved with it.
    const Ref<ActivatableQuestObject> gate = Object("Gate");
    const Ref<IAdventureItemsController> items = Resolve<IAdventureItemsController>();
    items->Add(ItemType::Stone, 2, AdditionalOperationInfo());
    RunSeconds(AdventureQuestsProcessor::QuestUpdateDelay + 0.1);
    const int gold = Gold();
    Tap(gate);
    RunSeconds(0.5);
    Open<QuestObjectWindow>()->OnActivate();
    // In reach of the gate, and still on the way.
    RunUntil([&] {
        return gate->IsActivated() || glm::distance(Node("Character")->Position(), gate->InteractionPoint()) < 1;
    });
    ASSERT_FALSE(gate->IsActivated());
    Object<AdventureCharacterController>("Character")->Stop();
    Processor()->Cancel();
    Save();
    RunSeconds(2);
    EXPECT_FALSE(gate->IsActivated());
    EXPECT_EQ(_uses, 0);
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(items->Have(ItemType::Stone, 2));
}

TEST_F(QuestObjectsTest, AWindowWhoseObjectCannotBeReachedLeavesItAsItWas) {
    const Ref<ActivatableQuestObject> gate = Object("Gate");
    Resolve<IAdventureItemsController>()->Add(ItemType::Stone, 2, AdditionalOperationInfo());
    RunSeconds(AdventureQuestsProcessor::QuestUpdateDelay + 0.1);
    Tap(gate);
    RunSeconds(0.5);
    const Ref<QuestObjectWindow> window = Open<QuestObjectWindow>();
    ASSERT_TRUE(window);
    // The ground under the gate goes: no walk can start, and the character stays where it stood.
    gate->UseCustomInteractionPoint = true;
    gate->CustomInteractionPointOffset = {0, 0, 40};
    const Vector3 start = Node("Character")->Position();
    window->OnActivate();
    RunSeconds(1);
    EXPECT_FALSE(gate->IsActivated());
    EXPECT_EQ(_uses, 0);
    EXPECT_TRUE(Resolve<IAdventureItemsController>()->Have(ItemType::Stone, 2));
    EXPECT_EQ(Node("Character")->Position(), start);
}

TEST_F(QuestObjectsTest, AChestPaysOnceEvenWhenTheRunEndsWhileItsWindowIsOpen) {
    const int gold = Gold();
    const Ref<ActivatableQuestObject> chest = Object("Chest");
    Tap(chest);
    Bubble()->Click();
    RunSeconds(0.5);
    // The reward is paid before the window shows; the chest is activated only once that closes, yet a save made in
    // between counts it as used.
    EXPECT_EQ(Gold(), gold + 50);
    const Ref<ChestWindow> window = Open<ChestWindow>();
    ASSERT_TRUE(window);
    EXPECT_FALSE(chest->IsActivated());
    Save();

    // The run ends here; the next build of the level has the chest used.
    UnloadLevel();
    window->Destroy();
    RunFrames(2);
    LoadLevel();
    const Ref<ActivatableQuestObject> restored = Object("Chest");
    EXPECT_TRUE(restored->IsActivated());
    EXPECT_TRUE(Node("Chest")->Find("Open")->Active());
    EXPECT_FALSE(Node("Chest")->Find("Closed")->Active());
    Tap(restored);
    RunSeconds(0.5);
    EXPECT_FALSE(Bubble());
    EXPECT_FALSE(Open<ChestWindow>());
    EXPECT_EQ(Gold(), gold + 50);
}

TEST_F(QuestObjectsTest, AChestIsActivatedWhenItsWindowCloses) {
    const Ref<ActivatableQuestObject> chest = Object("Chest");
    Tap(chest);
    Bubble()->Click();
    RunSeconds(0.5);
    EXPECT_TRUE(Node("Chest")->Find("Closed")->Active());
    Open<ChestWindow>()->Destroy();
    RunSeconds(0.5);
    EXPECT_TRUE(chest->IsActivated());
    EXPECT_TRUE(Node("Chest")->Find("Open")->Active());
    EXPECT_EQ(_uses, 1);
}

} // namespace
} // namespace TansyBrook
