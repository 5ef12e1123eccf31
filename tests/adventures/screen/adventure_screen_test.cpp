/*
 * Runs the screen of an adventure level with its quest, exit, object and hint windows against real
 * definitions, saved data and a real level container. The fixture writes the content, restores a
 * saved adventure and installs the level; each test then acts as the player would, by clicks, keys
 * or events, and lets game time run before it looks. Windows and the quests' services come from
 * the level's container, while gold comes from the application's. A check made with no time run
 * after an action shows that the effect is immediate, so added waits would weaken it.
 */
#include "adventures/screen/adventure_screen.h"

#include <gmock/gmock.h>

#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_installer.h"
#include "adventures/interactions/interaction_objects.h"
#include "adventures/quests/adventure_quests_processor.h"
#include "adventures/screen/activation_object_bubble.h"
#include "adventures/screen/adventure_quest_item.h"
#include "adventures/screen/hint_screen.h"
#include "adventures/screen/objective_item.h"
#include "adventures/screen/quest_windows.h"
#include "adventures/windows/adventure_windows.h"
#include "core/time/time_provider.h"
#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventures_data.h"
#include "model/adventures/item_restrictions.h"
#include "model/adventures/items_controller.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_controller.h"
#include "model/resources/resources_data.h"
#include "persistence/game_data.h"
#include "support/definitions.h"
#include "support/windows_test.h"
#include "ui/flow/tween_target.h"
#include "ui/hud/hud.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

// Texts of the shipped adventure stand in for the quests' own, which the level's content brings.
constexpr char Adventures[] = R"({
  "ItemConverterDef": { "PaintingPrice": 30, "MaxBatchSize": 5 },
  "Adventures": [{
    "Id": "Meadow",
    "QuestObjects": [
      { "Id": "Well", "Name": "adventures.item.Rope", "ActionName": "adventures.item.Rope",
        "Description": "adventures.dynamite.description",
        "Objectives": [
          { "Id": "rope", "Name": "adventures.item.Rope",
            "Condition": [{ "$Type": "ItemsRestrictionDef", "Type": "Stone", "Amount": 99 }] } ] } ],
    "Quests": [
      { "Id": "Gather", "Icon": "Adventures/Items/Wood", "Name": "adventures.name.FoggyRavine_1",
        "Description": "adventures.description.FoggyRavine_1",
        "Objectives": [
          { "Id": "wood", "Name": "adventures.item.Wood",
            "Condition": [{ "$Type": "ItemsRestrictionDef", "Type": "Wood", "Amount": 3 }] },
          { "Id": "look", "Icon": "Icons/Search", "Name": "adventures.dynamite.name",
            "Condition": [{ "$Type": "ItemsRestrictionDef", "Type": "Stone", "Amount": 99 }] } ],
        "Reward": { "$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 40 } },
      { "Id": "Bridge", "Icon": "Adventures/Items/Stone", "Name": "adventures.item.Stone",
        "Description": "adventures.dynamite.description",
        "Objectives": [
          { "Id": "stones", "Name": "adventures.item.Stone",
            "Condition": [{ "$Type": "ItemsRestrictionDef", "Type": "Stone", "Amount": 99 }] } ],
        "Reward": { "$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 60 } },
      { "Id": "Dusk", "Name": "adventures.item.Grass",
        "Objectives": [{ "Id": "done", "Name": "adventures.item.Grass" }] },
      { "Id": "Taken", "Name": "adventures.item.Apple",
        "Objectives": [{ "Id": "done", "Name": "adventures.item.Apple" }],
        "Reward": { "$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 5 } },
      { "Id": "Door", "Icon": "Adventures/Items/Key", "Name": "adventures.item.Key",
        "Description": "adventures.dynamite.description",
        "Restriction": [{ "$Type": "ItemsRestrictionDef", "Type": "Key", "Amount": 1 }],
        "Objectives": [
          { "Id": "open", "Name": "adventures.item.Key",
            "Condition": [{ "$Type": "ItemsRestrictionDef", "Type": "Stone", "Amount": 99 }] } ] }
    ]
  }]
})";

// Saves keep the state as a number, hence the cast. Each quest saved here counts as viewed, so
// IsViewed tells something only for a quest that starts during a test, such as Door.
AdventureQuestSave Saved(std::string id, AdventureQuestState state, bool isRewardTaken = false) {
    return {.DefId = std::move(id), .State = static_cast<int>(state), .IsViewed = true, .IsRewardTaken = isRewardTaken};
}

/// A player inside the adventure Meadow, whose level has no scene: Gather is done with its reward waiting, Bridge is
/// open, Dusk and Taken are over; Door starts once a key is found.
class AdventureScreenTest : public WindowsTest {
protected:
    // The order matters: the content must be written before the definitions are loaded, and the
    // adventure needs those definitions to be found by its Id. The level comes last, since its
    // services work on the adventure chosen just before.
    AdventureScreenTest() {
        WriteContent("Defs/Adventures.json", Adventures);
        Resolve<ITimeProvider>()->SyncTime(static_cast<int>(DeviceClock().UnixSeconds()));
        LoadDefinitions();
        Resolve<GameData>()->Initialize();
        Resolve<ResourcesController>()->Initialize();
        HUD::Initialize();
        const Ref<AdventuresData> adventures = Resolve<AdventuresData>();
        // Door is left out, so it has no quest data until its restriction, one key, is met. Gather
        // keeps the default for its reward flag, so its 40 gold are still to be paid, while
        // Taken's 5 are already gone.
        AdventureSave save{.Id = "Meadow",
                           .Quests = {Saved("Gather", AdventureQuestState::Completed),
                                      Saved("Bridge", AdventureQuestState::New),
                                      Saved("Dusk", AdventureQuestState::Completed),
                                      Saved("Taken", AdventureQuestState::Completed, true)}};
        // Added before InitAdventure is asked for the same Id, so that the tests work on these
        // saved states and not on a fresh adventure.
        adventures->ActiveAdventures->Add(New<AdventureData>(adventures->Def()->FirstOrDefault("Meadow"), save));
        Adventure = Resolve<AdventureController>()->InitAdventure("Meadow");
        LoadLevel();
    }

    // The level's services are torn down while their root still exists, and the root goes after
    // them. The two frames let the destruction play out before the base fixture takes the
    // application down.
    ~AdventureScreenTest() override {
        TearDownAdventureLevel(*Level);
        _root->Destroy();
        RunFrames(2);
    }

    // The root has to exist first, because the installer builds the level over it. The second of
    // game time lets the adventure screen open; the tests ask for it straight away.
    void LoadLevel() {
        _root = Instantiate(R"({ "name": "Level", "AdventureLevel": {} })");
        Level = RootContainer().CreateChild();
        InstallAdventureLevel(*Level, {_root});
        RunSeconds(1);
    }

    Ref<AdventureScreen> Screen() const { return Level->Resolve<WindowManager>()->GetWindow<AdventureScreen>(); }
    // Gives an empty reference when no such window is open, which is how the tests check that one
    // has closed. The level has its own window manager, so the application's would not do here.
    template <class T>
    Ref<T> Open() const {
        return Level->Resolve<WindowManager>()->GetWindow<T>();
    }
    // Null for a quest that has not started, as Door at first; check it before use.
    Ref<AdventureQuestData> Quest(const std::string& id) const { return Adventure->FindQuest(id); }
    static int Gold() { return Resolve<ResourcesData>()->Gold()->Amount(); }

    // Keeps the order of the items, so a comparison with ElementsAre checks the sorting as well as
    // which quests are listed.
    static std::vector<std::string> Ids(const Collection<AdventureQuestItem>& items) {
        std::vector<std::string> ids;
        for (const Ref<AdventureQuestItem>& item : items)
            ids.push_back(item->QuestData->Def->Id);
        return ids;
    }

    // The live data the level works on, not a copy: a state set here by a test is what the screen
    // sees at its next click.
    Ref<AdventureData> Adventure;
    Ref<Container> Level;

private:
    Ref<SceneObject> _root;
};

TEST_F(AdventureScreenTest, TheQuestsButtonListsWaitingRewardsFirstThenOpenQuestsOnce) {
    const Ref<AdventureScreen> screen = Screen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->HasQuestNotificationProperty->GetValue()) << "Gather's reward waits";
    Shot("adventure_screen");

    // Two clicks with no frame between them, as from a quick double tap; the second must not open
    // another list.
    screen->OnQuestsButtonClick();
    screen->OnQuestsButtonClick();
    RunSeconds(1);

    // Counted over all opened windows, because GetWindow returns a single one and could not reveal
    // a duplicate.
    int lists = 0;
    for (const Ref<Window>& window : Level->Resolve<WindowManager>()->GetOpenedWindows())
        lists += window.Is<QuestsWindow>() ? 1 : 0;
    EXPECT_EQ(lists, 1);
    const Ref<QuestsWindow> list = Open<QuestsWindow>();
    ASSERT_TRUE(list);
    // Dusk has no reward and Taken's is paid, so neither is listed, and Door has not started.
    // Gather is completed but its reward waits, which puts it ahead of the open Bridge.
    EXPECT_THAT(Ids(*list->Quests), ElementsAre("Gather", "Bridge"));
    // Opening the list is enough to lower the badge, though Gather's reward is still waiting.
    EXPECT_FALSE(screen->HasQuestNotificationProperty->GetValue());
    Shot("adventure_quests");

    // An objective's hint clears the quest windows away and leaves the screen.
    list->Quests->At(1)->OnClick();
    RunSeconds(0.5);
    const Ref<QuestWindow> bridge = Open<QuestWindow>();
    ASSERT_TRUE(bridge);
    bridge->Objectives->At(0)->OnHint();
    RunSeconds(1);
    EXPECT_FALSE(Open<QuestWindow>());
    EXPECT_FALSE(Open<QuestsWindow>());
    EXPECT_TRUE(Screen());
}

TEST_F(AdventureScreenTest, AQuestWithoutObjectivesIsListedAtTheEndWhileItsRewardWaits) {
    struct Case {
        const char* Id;
        AdventureQuestState State;
        bool HasReward;
        bool IsRewardTaken;
    };
    // Varies state, reward and payment for quests with no objectives. Expected in the list are the
    // two whose reward exists and is not taken, one New and one Pending: the state makes no
    // difference here, while a missing or paid reward keeps a quest out.
    for (const Case& c : {Case{"NewRewarded", AdventureQuestState::New, true, false},
                          Case{"NewBare", AdventureQuestState::New, false, false},
                          Case{"PendingBare", AdventureQuestState::Pending, false, false},
                          Case{"PendingTaken", AdventureQuestState::Pending, true, true},
                          Case{"PendingRewarded", AdventureQuestState::Pending, true, false}}) {
        const auto def = New<AdventureQuestDef>();
        def->Id = c.Id;
        def->Name = "adventures.item.Grass";
        // Borrows the reward definition of Taken. Whether it was paid is kept in each quest's own
        // data, so Taken's flag does not carry over.
        def->Reward = c.HasReward ? Quest("Taken")->Def->Reward : nullptr;
        const auto quest = New<AdventureQuestData>(def);
        quest->SetState(c.State);
        quest->SetIsRewardTaken(c.IsRewardTaken);
        // Added behind the four saved quests, in the order of the cases, which is also the order
        // expected in the list.
        Adventure->Quests->Add(quest);
    }

    Screen()->OnQuestsButtonClick();
    RunSeconds(1);
    const Ref<QuestsWindow> list = Open<QuestsWindow>();
    ASSERT_TRUE(list);
    EXPECT_THAT(Ids(*list->Quests), ElementsAre("Gather", "Bridge", "NewRewarded", "PendingRewarded"));
}

TEST_F(AdventureScreenTest, WithEveryQuestDoneTheQuestsButtonSaysSoAndClearsTheBadge) {
    // Bridge was the last open quest. Gather's 40 gold and Bridge's 60 are still unpaid, yet the
    // no-quests window comes up: the button goes by completed quests, not by waiting rewards.
    Quest("Bridge")->SetState(AdventureQuestState::Completed);
    const Ref<AdventureScreen> screen = Screen();

    screen->OnQuestsButtonClick();
    RunSeconds(1);
    EXPECT_TRUE(Open<AdventureNoQuestsWindow>());
    EXPECT_FALSE(Open<QuestsWindow>());
    EXPECT_FALSE(screen->HasQuestNotificationProperty->GetValue());
}

TEST_F(AdventureScreenTest, TheBackKeyClosesTheWindowOnTopThenAsksWhetherToLeave) {
    Screen()->OnQuestsButtonClick();
    RunSeconds(1);
    ASSERT_TRUE(Open<QuestsWindow>());

    // One press must do one thing: it closes the list and does not also ask about leaving. The
    // second press, with nothing left on top, brings the question.
    Pointer::PressKey(KeyCode::Escape);
    RunSeconds(1);
    EXPECT_FALSE(Open<QuestsWindow>());
    EXPECT_FALSE(Open<ExitAdventureWindow>());

    Pointer::PressKey(KeyCode::Escape);
    RunSeconds(1);
    EXPECT_TRUE(Open<ExitAdventureWindow>());
    Shot("adventure_exit");
}

TEST_F(AdventureScreenTest, AQuestsRewardIsPaidOnceAndOnlyWhenItIsDone) {
    Screen()->OnQuestsButtonClick();
    RunSeconds(1);
    const Ref<QuestsWindow> list = Open<QuestsWindow>();
    const Ref<AdventureQuestItem> gather = list->Quests->At(0);
    const int gold = Gold();

    gather->OnClick();
    RunSeconds(0.5);
    const Ref<QuestWindow> window = Open<QuestWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->ShowRewardButtonProperty->GetValue());
    ASSERT_EQ(window->Objectives->Count(), 2);
    EXPECT_EQ(window->Reward->Count(), 1);
    EXPECT_EQ(list->Quests->SelectedIndex(), 0);
    EXPECT_TRUE(list->ScrollImmediatelyProperty->GetValue());
    Shot("adventure_quest");

    // Asks for the same reward three times before a frame runs, twice from the window and once
    // from the list's item. The total may rise by 40 only, not by 80 or 120, so both ways must
    // share the quest's taken flag.
    window->OnTakeReward();
    window->OnTakeReward();
    gather->OnTakeReward();
    RunSeconds(2);
    EXPECT_EQ(Gold(), gold + 40);
    EXPECT_TRUE(Quest("Gather")->IsRewardTaken());
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_THAT(Ids(*list->Quests), ElementsAre("Bridge")) << "a taken reward leaves the list at once";

    // An open quest pays nothing, however its reward is asked for.
    const Ref<AdventureQuestItem> bridge = list->Quests->At(0);
    bridge->OnTakeReward();
    // Builds Bridge's window through the service, so that the refusal is checked in the window too
    // and not just in the list's item.
    Level->Resolve<IWindowsService>()->GetScreen<QuestWindow>(Quest("Bridge"))->OnTakeReward();
    RunSeconds(1);
    EXPECT_EQ(Gold(), gold + 40);
    EXPECT_FALSE(Quest("Bridge")->IsRewardTaken());

    // A done quest without a reward pays nothing, and its reward counts as taken all the same.
    Level->Resolve<AdventureQuestItemFactory>()->Create(Quest("Dusk"))->OnTakeReward();
    RunSeconds(1);
    EXPECT_EQ(Gold(), gold + 40);
    EXPECT_TRUE(Quest("Dusk")->IsRewardTaken());
}

TEST_F(AdventureScreenTest, AQuestsRewardTakenWhileTheHomeButtonIsAwayFliesToItsCornerAndIsPaid) {
    Screen()->OnQuestsButtonClick();
    RunSeconds(1);
    const Ref<AdventureQuestItem> gather = Open<QuestsWindow>()->Quests->At(0);
    gather->OnClick();
    RunSeconds(0.5);
    // A window over the screen takes the home button, and its flight target, away.
    const Ref<SceneObject> home = Screen()->Node()->Find("Home");
    ASSERT_TRUE(home);
    // Hiding the button also removes its flight target; the assertion below makes sure of that, or
    // the test would pass without trying the missing target.
    home->SetActive(false);
    ASSERT_FALSE(TweenTarget::Get(AdventureQuestItem::HomeButtonPath));
    const int gold = Gold();

    Open<QuestWindow>()->OnTakeReward();
    RunSeconds(2);
    EXPECT_EQ(Gold(), gold + 40);
    EXPECT_TRUE(Quest("Gather")->IsRewardTaken());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(AdventureScreenTest, AStartedQuestIsAnnouncedForAWhileAndRaisesTheBadgeUnlessItWasOpened) {
    const Ref<AdventureScreen> screen = Screen();
    // Gather's waiting reward has raised the badge already. It is lowered by hand so that a later
    // rise can come only from Door's note.
    screen->HasQuestNotificationProperty->SetValue(false);

    // The key starts Door at the quests' next look.
    Level->Resolve<IAdventureItemsController>()->Add(ItemType::Key, 1, {ResourceChangeReasons::Adventure, {}});
    // Waits for the data itself and not for a fixed time, as the quests look at the items some
    // time after a change.
    RunUntil([&] { return Quest("Door") != nullptr; });
    const Ref<AdventureQuestData> door = Quest("Door");
    EXPECT_EQ(screen->QuestNotifications->Count(), 0) << "it shows half a second later";
    RunSeconds(AdventureScreen::NewQuestNotificationDelay + 0.1);
    ASSERT_EQ(screen->QuestNotifications->Count(), 1);
    Shot("adventure_notification");
    EXPECT_FALSE(screen->HasQuestNotificationProperty->GetValue());
    // The note has been up for about 0.1 seconds by now, so a full duration from here ends just
    // past its time.
    RunSeconds(AdventureScreen::NewQuestNotificationDuration);
    EXPECT_EQ(screen->QuestNotifications->Count(), 0);
    EXPECT_TRUE(screen->HasQuestNotificationProperty->GetValue()) << "the player never opened Door";

    // Opened from its note, it needs no badge.
    screen->HasQuestNotificationProperty->SetValue(false);
    // Door starts only once, so its event is raised by hand to get a second note for it.
    Level->Resolve<AdventureQuestsProcessor>()->QuestStarted.Raise(door);
    RunSeconds(AdventureScreen::NewQuestNotificationDelay + 0.1);
    screen->QuestNotifications->At(0)->OnClick();
    RunSeconds(AdventureScreen::NewQuestNotificationDuration);
    EXPECT_TRUE(door->IsViewed());
    EXPECT_TRUE(Open<QuestWindow>());
    EXPECT_EQ(screen->QuestNotifications->Count(), 0);
    EXPECT_FALSE(screen->HasQuestNotificationProperty->GetValue());

    // Three notes show at most: a fourth quest sends the oldest away at once and shows half a second later.
    const Ref<AdventureQuestsProcessor> quests = Level->Resolve<AdventureQuestsProcessor>();
    // The wait in each round lets one note appear before the next quest is raised. With a delay of
    // 0.5 seconds, Door's note has been up for about 1.3 seconds when all three are checked, so
    // the duration must stay longer than that.
    for (const char* id : {"Door", "Bridge", "Gather"}) {
        quests->QuestStarted.Raise(Quest(id));
        RunSeconds(AdventureScreen::NewQuestNotificationDelay + 0.1);
    }
    EXPECT_THAT(Ids(*screen->QuestNotifications), ElementsAre("Door", "Bridge", "Gather"));
    quests->QuestStarted.Raise(Quest("Dusk"));
    // No frame has run since the event: Door's note goes within the event itself, while Dusk's is
    // still waiting out its delay, which leaves two.
    EXPECT_THAT(Ids(*screen->QuestNotifications), ElementsAre("Bridge", "Gather"));
    RunSeconds(AdventureScreen::NewQuestNotificationDelay + 0.1);
    EXPECT_THAT(Ids(*screen->QuestNotifications), ElementsAre("Bridge", "Gather", "Dusk"));
}

TEST_F(AdventureScreenTest, AnObjectiveShowsItsOwnIconTheItemsOrTheDefault) {
    const Ref<ObjectiveItemFactory> factory = Level->Resolve<ObjectiveItemFactory>();
    const Ref<AdventureQuestData> gather = Quest("Gather");
    const Ref<ObjectiveItem> wood = factory->Create(gather->Objectives->At(0));
    // The objective has no icon of its own, so it takes that of the item its condition asks for.
    EXPECT_EQ(wood->Icon, "Adventures/Items/Wood");
    EXPECT_TRUE(wood->HaveRequirebleAmount);
    EXPECT_EQ(wood->RequiredAmount, 3);
    Level->Resolve<IAdventureItemsController>()->Add(ItemType::Wood, 2, {ResourceChangeReasons::Adventure, {}});
    // No frame runs in between, so the shown amount follows the items at once: 2 of the 3 needed.
    EXPECT_EQ(wood->CurrentAmountProperty->GetValue(), 2);

    // This objective also asks for an item, 99 stones, but its own icon comes first.
    EXPECT_EQ(factory->Create(gather->Objectives->At(1))->Icon, "Icons/Search");
    const Ref<ObjectiveItem> plain = factory->Create(Quest("Dusk")->Objectives->At(0));
    EXPECT_EQ(plain->Icon, ObjectiveItemFactory::DefaultIcon);
    EXPECT_FALSE(plain->HaveRequirebleAmount);
    EXPECT_EQ(plain->RequiredAmount, 0);

    // A key is a quest item: nobody holds one before it is found, so it has no data and its objective no icon.
    const auto key = New<ObjectiveDef>();
    const auto keys = New<ItemsRestrictionDef>();
    keys->Type = ItemType::Key;
    key->Condition = {keys};
    EXPECT_EQ(factory->GetIcon(*key), "");
}

TEST_F(AdventureScreenTest, AQuestObjectIsUsedOnlyOnceItsObjectivesAreDone) {
    const Ref<ActivatableQuestObject> object =
        Instantiate(R"({ "name": "Well", "ActivatableQuestObject": {} })")->GetComponent<ActivatableQuestObject>();
    // The object stands outside the level's root, so it is handed the adventure by hand. Its data
    // is read after this call.
    object->Construct(Adventure);
    const Ref<QuestObjectData> well = object->Data();
    int used = 0;
    const Ref<QuestObjectWindow> window =
        Level->Resolve<IWindowsService>()->GetScreen<QuestObjectWindow>(object, [&used] { ++used; });
    window->Activate();
    RunSeconds(0.5);
    EXPECT_EQ(window->Objectives->Count(), 1);
    Shot("adventure_quest_object");

    window->OnActivate();
    RunFrames();
    EXPECT_EQ(used, 0);
    EXPECT_FALSE(window->IsDestroyed());

    // Completes the object directly instead of collecting the 99 stones its objective asks for.
    // The same click that did nothing before now calls the action once and closes the window.
    well->SetIsCompleted(true);
    window->OnActivate();
    RunFrames();
    EXPECT_EQ(used, 1);
    EXPECT_TRUE(window->IsDestroyed());
}

TEST_F(AdventureScreenTest, TheActivationBubbleNestsItsLocksAndActsOnce) {
    const Ref<SceneObject> node =
        Instantiate(R"({ "include": "UI/Bubbles/ActivationObjectBubble/ActivationObjectBubble" })");
    const Ref<ActivationObjectBubble> bubble = node->GetComponent<ActivationObjectBubble>();
    int acted = 0;
    int clicked = 0;
    bubble->Initialize([&acted] { ++acted; });
    bubble->OnClick.Subscribe(node, [&clicked] { ++clicked; });
    // Locks are counted, not switched: two locks less one release leave one, so the bubble is
    // still locked.
    bubble->SetLocked(true);
    bubble->SetLocked(true);
    bubble->SetLocked(false);
    EXPECT_TRUE(bubble->IsLocked());

    // One lock is still held, and a direct Click acts all the same. Both clicks raise OnClick, but
    // the action runs for the first alone, and the bubble's node is gone a frame later.
    bubble->Click();
    bubble->Click();
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(clicked, 2);
    RunFrames();
    EXPECT_FALSE(node);
}

TEST_F(AdventureScreenTest, TheHintScreenFactoryKeepsOneScreenAndClosesIt) {
    const Ref<HintScreenFactory> factory = Level->Resolve<HintScreenFactory>();
    const Ref<HintScreen> first = factory->Create();
    const Ref<HintScreen> second = factory->Create();
    RunSeconds(0.5);
    EXPECT_TRUE(second->IsActive());
    // A second hint's screen takes the place of the first, which would otherwise stand over the level for good.
    EXPECT_TRUE(first->IsDestroyed());
    Shot("adventure_hint");

    // The second call finds the screen already closing and must do no harm.
    factory->CloseActive();
    factory->CloseActive();
    RunSeconds(0.5);
    EXPECT_TRUE(second->IsDestroyed());
}

} // namespace
} // namespace TansyBrook
