#include "quests/dashboard/dashboard_window.h"

#include "defs/quests/quests_def.h"
#include "engine/assets/bundle_catalogue.h"
#include "engine/host/stored_settings.h"
#include "engine/ui/graphics/image.h"
#include "launch/loading_screen.h"
#include "library/no_stars_dialog.h"
#include "model/game_save.h"
#include "model/quests/quests_data.h"
#include "model/quests/tutorials_data.h"
#include "model/resources/resources_data.h"
#include "model/rooms/slots_data.h"
#include "notices/downloading_failed_message_window.h"
#include "persistence/game_state_controller.h"
#include "quests/dashboard/day_progress_bar.h"
#include "quests/dashboard/notes_page.h"
#include "quests/dashboard/quests_page.h"
#include "quests/progress/quests_controller.h"
#include "quests/scenarios/quest_player.h"
#include "quests/tutorial/tutorial.h"
#include "rewards/reward_window.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/selector/slot_selector_window.h"
#include "rooms/selector/slot_upgrade_commands.h"
#include "rooms/slots_controller.h"
#include "rooms/story/story_state_controller.h"
#include "rooms/story/story_steps.h"
#include "rooms/views/rooms_controller.h"
#include "support/main_screen_test.h"
#include "support/rooms.h"
#include "support/sent_events.h"
#include "support/temp_folder.h"
#include "ui/elements/element_groups.h"
#include "ui/messages/message_windows.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps the stages that it is given.
class FakeQuestPlayer final : public IQuestPlayer {
public:
    bool IsPlaying() const override { return !Stages.empty(); }
    Task<bool> UntilEnded() const override { return TaskFromResult(false); }
    bool IsScheduled(const Ref<QuestData>&) const override { return false; }
    IQuestPlayer& Enqueue(Ref<QuestData>) override { return *this; }
    void EnqueuePrehistory(Ref<QuestData>) override {}
    void EnqueueScenario(Ref<QuestData>, Ref<QuestScenarioDef> scenario) override { Stages.push_back(scenario->Path); }

    std::vector<std::string> Stages;
};

/// A day of four quests with gifts at 2 and 3; the second gift also holds a reward whose own restriction fails.
constexpr char Story[] = R"({
    "Days": [
        {"Id": "00_Prologue", "Icon": "Icons/Star", "Name": "day.00_prologue.name", "PagePrefab": "UI/Dashboard/DayPage", "Quests": ["Walk", "Tea", "Chair", "Lamp"],
         "Rewards": [
            {"IconPrefab": "UI/Dashboard/DayGift", "NeededProgress": 2,
             "Rewards": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 10}]},
            {"IconPrefab": "UI/Dashboard/DayGift", "NeededProgress": 3, "PresentingNeededProgress": 4,
             "Rewards": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 100},
                         {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 1000,
                          "Restrictions": [{"$Type": "QuestCompletedRestrictionDef", "QuestId": "Nowhere"}]}]}]},
        {"Id": "01_Day", "Icon": "Icons/Star", "Name": "day.01_day.name", "PagePrefab": "UI/Dashboard/DayPage", "Quests": ["Alone"]},
        {"Id": "ComingSoonDay", "Icon": "Icons/Star", "Name": "day.comingsoonday.name", "PagePrefab": "UI/Dashboard/DayPage"}],
    "Quests": [
        {"Id": "Walk", "Icon": "Icons/Star", "Name": "quest.00_001_arrival.name", "Cost": {"Type": "Star", "Amount": 3},
         "Scenarios": [{"$Type": "AnimationQuestScenarioDef", "Path": "Scenarios/Walk_1"},
                       {"$Type": "AnimationQuestScenarioDef", "Path": "Scenarios/Walk_2"}]},
        {"Id": "Tea", "Icon": "Icons/Star", "Name": "quest.01_002_kettle.name", "Cost": {"Type": "Star", "Amount": 2},
         "Scenarios": [{"$Type": "FinishDayQuestScenarioDef", "Path": "Scenarios/Tea_1", "Day": "00_Prologue"}]},
        {"Id": "Chair", "Icon": "Icons/Star", "Name": "quest.01_003_sofa.name", "Cost": {"Type": "Gold", "Amount": 50},
         "Scenarios": [{"$Type": "DecorationQuestScenarioDef", "Path": "Scenarios/Chair_1"}]},
        {"Id": "Stove", "Icon": "Icons/Star", "Name": "quest.00_002_stove.name", "Cost": {"Type": "Star", "Amount": 2},
         "Scenarios": [{"$Type": "DecorationQuestScenarioDef", "Path": "Scenarios/Stove_1", "Slot": "Kitchen_Stove"}]},
        {"Id": "Lamp", "Icon": "Icons/Star", "Name": "quest.02_004_lanterns.name",
         "Scenarios": [{"$Type": "AnimationQuestScenarioDef", "Path": "Scenarios/Lamp_1",
                        "ButtonKey": "quest.button.look_around"}]},
        {"Id": "Alone", "Icon": "Icons/Star", "Name": "quest.02_001_breakfast.name",
         "Scenarios": [{"$Type": "AnimationQuestScenarioDef", "Path": "Scenarios/Alone_1"}]}]
})";

/// Three pages, the last two with notes of their own restrictions, and a page that stays locked.
constexpr char Notes[] = R"({"Pages": [
    {"Prefab": "UI/Dashboard/NotesSheet", "Notes": [{"Id": "cottage"}]},
    {"Prefab": "UI/Dashboard/NotesSheet", "Notes": [
        {"Id": "hedgehog"},
        {"Id": "cat", "Restriction": [{"$Type": "QuestCompletedRestrictionDef", "QuestId": "Walk"}]},
        {"Id": "stove"}]},
    {"Prefab": "UI/Dashboard/NotesSheet",
     "Restriction": [{"$Type": "QuestCompletedRestrictionDef", "QuestId": "Nowhere"}], "Notes": [{"Id": "brook"}]},
    {"Prefab": "UI/Dashboard/NotesSheet", "Notes": [{"Id": "dog"}]}]})";

class DashboardTest : public MainScreenTest {
protected:
    DashboardTest() {
        WriteContent("Defs/Quests.json", Story);
        WriteContent("Defs/Notes.json", Notes);
        Restart();
    }

    void Restart() {
        MainScreenTest::Restart();
        const auto player = New<FakeQuestPlayer>();
        RootContainer().BindInstance(player).As<IQuestPlayer>();
        Player = player;
    }

    static Ref<QuestsData> Quests() { return Resolve<QuestsData>(); }
    static Ref<ResourceData> Stars() { return Resolve<ResourcesData>()->Star(); }

    /// A quest whose prehistory has played; `seen` as the dashboard last showed it so.
    static Ref<QuestData> Ready(const std::string& id, bool seen) {
        const Ref<QuestData> quest = Quests()->AddNewQuest(Quests()->Def()->GetQuestDef(id));
        quest->SetState(QuestState::PrehistoryExecuted);
        if (seen)
            quest->MarkViewed();
        return quest;
    }
    static void Complete(const std::string& id) { Quests()->CompletedQuests.Add(id); }

    Ref<DashboardWindow> Open() {
        const Ref<DashboardWindow> window = Resolve<IDashboardWindows>()->GetDashboard().As<DashboardWindow>();
        Await(window->CreateAndActivateAsync());
        RunSeconds(1);
        return window;
    }
    static Ref<QuestsPage> QuestsOf(const Ref<DashboardWindow>& window) {
        return window->Pages->Items()[0].As<QuestsPage>();
    }
    static Ref<NotesPage> NotesOf(const Ref<DashboardWindow>& window) {
        return window->Pages->Items()[1].As<NotesPage>();
    }
    static Ref<QuestItem> Item(const Ref<DashboardWindow>& window, int index) {
        return QuestsOf(window)->QuestItems->Items().at(index).As<QuestItem>();
    }
    static std::vector<bool> Selected(const Ref<Collection<DashboardTab>>& tabs) {
        std::vector<bool> flags;
        for (const Ref<DashboardTab>& tab : tabs->Items())
            flags.push_back(tab->IsSelected());
        return flags;
    }
    template <class W>
    static Ref<W> Opened() {
        return Resolve<WindowManager>()->GetWindow<W>();
    }
    /// The window, once it is shown.
    template <class W>
    Ref<W> Shown() {
        RunUntil([] { return Opened<W>() && Opened<W>()->State() == VisibilityState::Visible; }, 10);
        return Opened<W>();
    }

    /// The saved game as it stands on disk.
    static GameSave StoredSave() {
        return GameSave::FromJson(Json::Parse(StoredSettings::Current().GetString("stateSaver.localState")));
    }

    Weak<FakeQuestPlayer> Player;
};

// The dashboard opens on the quests page. A tab only swaps the pages; the back key goes back to the quests page, where
// it closes the window; a window stacked over it hides the page until it goes.
TEST_F(DashboardTest, OpensOnTheQuestsPageAndTheTabsSwapThePages) {
    Ready("Walk", true);
    const Ref<DashboardWindow> window = Open();
    const Ref<QuestsPage> quests = QuestsOf(window);
    const Ref<NotesPage> notes = NotesOf(window);
    EXPECT_EQ(window->GetCurrentPage(), quests);
    EXPECT_TRUE(quests->IsVisible());
    EXPECT_FALSE(notes->IsVisible());
    EXPECT_THAT(Selected(window->NotSelectedTabs), ElementsAre(true, false));
    EXPECT_THAT(Selected(window->SelectedTabs), ElementsAre(false, true));
    Shot("dashboard_quests");

    // A tap on the shown page's tab does nothing; the other tab shows its page with no day progress moved.
    window->NotSelectedTabs->Items()[0]->OnClick();
    RunFrames(2);
    EXPECT_EQ(window->GetCurrentPage(), quests);
    Complete("Tea");
    window->NotSelectedTabs->Items()[1]->OnClick();
    RunSeconds(0.5);
    EXPECT_EQ(window->GetCurrentPage(), notes);
    EXPECT_FALSE(quests->IsVisible());
    EXPECT_TRUE(notes->IsVisible());
    EXPECT_THAT(Selected(window->NotSelectedTabs), ElementsAre(false, true));
    EXPECT_THAT(Selected(window->SelectedTabs), ElementsAre(true, false));
    EXPECT_EQ(window->GetDayProgressBar()->DisplayedDayProgress(), 0);
    Shot("dashboard_notes");

    // Locked tabs ignore taps.
    window->NotSelectedTabs->Items()[0]->IsLockedProperty->SetValue(true);
    window->NotSelectedTabs->Items()[0]->OnClick();
    RunFrames(2);
    EXPECT_EQ(window->GetCurrentPage(), notes);
    window->NotSelectedTabs->Items()[0]->IsLockedProperty->SetValue(false);

    // Back from the notes selects the quests page by its type, which moves the bar on.
    window->OnBackButtonClick();
    RunSeconds(0.5);
    EXPECT_EQ(window->GetCurrentPage(), quests);
    EXPECT_EQ(window->GetDayProgressBar()->DisplayedDayProgress(), 1);

    Await(window->SetActiveAsync(false));
    EXPECT_FALSE(quests->IsVisible());
    Await(window->SetActiveAsync(true));
    EXPECT_TRUE(quests->IsVisible());

    window->OnBackButtonClick();
    RunSeconds(0.5);
    EXPECT_TRUE(window->IsDestroyed());
}

// As when two fingers land on the main screen's story button together: the story opens once, and again once it has
// gone.
TEST_F(DashboardTest, TwoPressesAtOnceOpenTheStoryOnce) {
    Ready("Walk", true);
    const auto shown = [] {
        return std::ranges::count_if(Main()->Node()->Parent()->Children(), [](const Ref<SceneObject>& window) {
            return window->Name() == "DashboardWindow" && window->Active();
        });
    };
    Main()->OnQuestsButtonClick();
    Main()->OnQuestsButtonClick();
    RunSeconds(1);
    EXPECT_EQ(shown(), 1);
    Await(Resolve<WindowManager>()->GetWindow<DashboardWindow>()->DestroyAsync());
    Main()->OnQuestsButtonClick();
    RunSeconds(1);
    EXPECT_EQ(shown(), 1);
}

// The list holds the quests whose prehistory has played and those last seen so. A new one comes in hidden and shows
// once; one finished since the last look closes and is cleared away. With none, the page offers our other games.
TEST_F(DashboardTest, TheListShowsWhatChangedSinceTheLastLookOnce) {
    const Ref<QuestData> walk = Ready("Walk", true);
    const Ref<QuestData> lamp = Ready("Lamp", false);
    const Ref<QuestData> tea = Ready("Tea", true);
    Quests()->AddNewQuest(Quests()->Def()->GetQuestDef("Chair")); // its prehistory is still due
    tea->SetState(QuestState::Finished);
    const Ref<DashboardWindow> window = Open();
    const Ref<QuestsPage> page = QuestsOf(window);
    ASSERT_EQ(page->QuestItems->Count(), 3);
    EXPECT_TRUE(page->HasQuests->GetValue());
    EXPECT_EQ(Item(window, 0)->Quest, walk);
    EXPECT_FALSE(Item(window, 0)->IsNew());
    EXPECT_EQ(Item(window, 0)->StartTextKey, "ui.DashboardWindow.StartDecoration");
    EXPECT_EQ(Item(window, 0)->CostIcon, "star");
    EXPECT_EQ(Item(window, 0)->CostAmount, 3);
    EXPECT_EQ(Item(window, 0)->TotalScenarios, 2);
    EXPECT_TRUE(Item(window, 1)->IsNew());
    EXPECT_TRUE(Item(window, 1)->IsVisible());
    EXPECT_EQ(Item(window, 1)->StartTextKey, "quest.button.look_around");
    EXPECT_EQ(Item(window, 1)->CostIcon, "");
    EXPECT_TRUE(Item(window, 2)->IsFinished());
    EXPECT_EQ(Item(window, 2)->StartTextKey, "ui.DashboardWindow.FinishDay");
    // A finished quest has no stage left: its item closes with no start button.
    EXPECT_TRUE(Item(window, 0)->SceneObject()->Find("Card/StartButton")->Active());
    EXPECT_FALSE(Item(window, 2)->SceneObject()->Find("Card/StartButton")->Active());
    EXPECT_FALSE(Quests()->FindActiveQuest("Tea"));
    EXPECT_TRUE(lamp->IsViewed());

    window->Destroy();
    RunSeconds(0.5);
    const Ref<DashboardWindow> again = Open();
    ASSERT_EQ(QuestsOf(again)->QuestItems->Count(), 2);
    EXPECT_FALSE(Item(again, 1)->IsNew());
    again->Destroy();
    RunSeconds(0.5);

    for (const Ref<QuestData>& quest : {walk, lamp})
        Quests()->ActiveQuests->Remove(quest);
    const Ref<DashboardWindow> empty = Open();
    const Ref<QuestsPage> none = QuestsOf(empty);
    ASSERT_EQ(none->QuestItems->Count(), 1);
    EXPECT_TRUE(none->QuestItems->Items()[0].Is<NoQuestsItem>());
    EXPECT_FALSE(none->HasQuests->GetValue());
    TakeSentEvents();
    none->QuestItems->Items()[0].As<NoQuestsItem>()->OnCrossPromoButtonClick();
    EXPECT_THAT(TakeSentEvents(), testing::Contains("CrossPromoClicked"));
}

// A lesson leads the player on from the dashboard, so a finished quest is put away rather than listed for its closing.
TEST_F(DashboardTest, DuringALessonAFinishedQuestIsNotListed) {
    Ready("Walk", true);
    Ready("Tea", true)->SetState(QuestState::Finished);
    Resolve<TutorialsData>()->PlayingTutorial = RootContainer().Create<Tutorial>(New<TutorialDef>());
    const Ref<DashboardWindow> window = Open();
    ASSERT_EQ(QuestsOf(window)->QuestItems->Count(), 1);
    EXPECT_EQ(Item(window, 0)->Quest->Def->Id, "Walk");
    EXPECT_FALSE(Quests()->FindActiveQuest("Tea"));
    Resolve<TutorialsData>()->PlayingTutorial = nullptr;
}

// The price is checked first: too few stars close the dashboard for the no-stars window, too little gold for the
// bank, and nothing is bought. With enough, the stage is bought, paid once and handed to the player; a stage bought
// already starts with no price at all.
TEST_F(DashboardTest, AStageIsPaidOnlyWhenItStarts) {
    struct Case {
        const char* quest;
        int stars;
        int gold;
        bool bought;
        int starsAfter;
        int goldAfter;
        const char* stage;
    };
    const Case cases[] = {
        {"Walk", 2, 0, false, 2, 0, nullptr},           {"Chair", 0, 49, false, 0, 49, nullptr},
        {"Walk", 5, 0, true, 2, 0, "Scenarios/Walk_1"}, {"Chair", 0, 60, true, 0, 10, "Scenarios/Chair_1"},
        {"Tea", 2, 0, true, 0, 0, "Scenarios/Tea_1"},   {"Lamp", 0, 0, true, 0, 0, "Scenarios/Lamp_1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.quest + std::string(" with ") + std::to_string(test.stars) + " stars");
        Restart();
        const Ref<QuestData> quest = Ready(test.quest, true);
        Resolve<IGameStateController>()->SetEnabled(true);
        Stars()->SetAmount(test.stars);
        Gold()->SetAmount(test.gold);
        const Ref<DashboardWindow> window = Open();
        Await(QuestsOf(window)->OnQuestItemStartClick(Item(window, 0)));
        RunSeconds(1);
        EXPECT_TRUE(window->IsDestroyed());
        EXPECT_EQ(quest->CheckScenarioPurchased(), test.bought);
        EXPECT_EQ(Stars()->Amount(), test.starsAfter);
        EXPECT_EQ(Stars()->DisplayAmount(), test.starsAfter);
        EXPECT_EQ(Gold()->Amount(), test.goldAfter);
        EXPECT_EQ(static_cast<bool>(Opened<NoStarsDialog>()), !test.bought && test.stars < 3 && test.gold == 0);
        EXPECT_FALSE(quest->IsDecoring());
        if (test.stage)
            EXPECT_THAT(Player->Stages, ElementsAre(test.stage));
        else
            EXPECT_TRUE(Player->Stages.empty());
        // The finish-day stage's day is completed only as the stage ends, with its quest: the purchase is saved, the
        // day not yet, so that a start after a kill plays the stage again before the next day.
        if (std::string(test.quest) == "Tea") {
            EXPECT_FALSE(Quests()->CompletedDays.Contains("00_Prologue"));
            const GameSave stored = StoredSave();
            EXPECT_TRUE(stored.Get<QuestsSave>("Quests").CompletedDays.empty());
            EXPECT_EQ(stored.Get<QuestsSave>("Quests").ActiveQuests.at(0).PurchasedScenario, 0);
        }
    }

    // Bought before, say by a start that a kill cut short: no stars needed and none spent.
    {
        Restart();
        const Ref<QuestData> walk = Ready("Walk", true);
        walk->SetPurchasedScenario(0);
        const Ref<DashboardWindow> window = Open();
        Await(QuestsOf(window)->OnQuestItemStartClick(Item(window, 0)));
        EXPECT_EQ(Stars()->Amount(), 0);
        EXPECT_EQ(walk->PurchasedScenario(), 0);
        EXPECT_THAT(Player->Stages, ElementsAre("Scenarios/Walk_1"));
    }

    // A second tap while a start runs does nothing: the stage is bought, paid and handed on once, and nothing is
    // logged.
    {
        Restart();
        const Ref<QuestData> tea = Ready("Tea", true);
        Stars()->SetAmount(5);
        const Ref<DashboardWindow> window = Open();
        const Task<> first = QuestsOf(window)->OnQuestItemStartClick(Item(window, 0));
        RunFrames(2);
        const Task<> second = QuestsOf(window)->OnQuestItemStartClick(Item(window, 0));
        Await(first);
        Await(second);
        RunSeconds(1);
        EXPECT_EQ(Stars()->Amount(), 3);
        EXPECT_EQ(tea->PurchasedScenario(), 0);
        EXPECT_THAT(Player->Stages, ElementsAre("Scenarios/Tea_1"));
        EXPECT_FALSE(Quests()->CompletedDays.Contains("00_Prologue"));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }

    // A quest that finished after its item was made has nothing left to buy: the start does nothing.
    Restart();
    const Ref<QuestData> tea = Ready("Tea", true);
    Stars()->SetAmount(5);
    const Ref<DashboardWindow> shown = Open();
    tea->SetState(QuestState::Finished);
    Await(QuestsOf(shown)->OnQuestItemStartClick(Item(shown, 0)));
    RunSeconds(0.5);
    EXPECT_FALSE(shown->IsDestroyed());
    EXPECT_FALSE(tea->CheckScenarioPurchased());
    EXPECT_EQ(Stars()->Amount(), 5);
    EXPECT_TRUE(Player->Stages.empty());
}

// The quest's own content is fetched before anything is bought: declining it, or a download that fails, closes the
// dashboard and spends nothing.
TEST_F(DashboardTest, AQuestWhoseContentIsNotFetchedClosesTheDashboardAndSpendsNothing) {
    const TempFolder content;
    const TempFolder source;
    source.Write("Walk/Templates/Scenarios/WalkProps.json", R"({"name":"Props"} )");
    source.Write("Walk/Notes/Walk.txt", std::string(2032, 'a'));
    BundleCatalogue::Pack(source.Path(), content.Path());
    Options.ContentOverlays.insert(Options.ContentOverlays.begin(), content.Path());
    WriteContent("Defs/PreloadedBundles.json", R"({"PreloadedBundles": [{"Id": "Walk",
        "HardPreloadRestriction": [{"$Type": "IOSRestrictionDef"}], "InterruptCondition": {"InterruptionPointId": "Walk"}}]})");
    Options.Config.Set("BundleFaults", Json::Parse(R"(["Fail"])"));
    Restart();
    const Ref<QuestData> walk = Ready("Walk", true);
    Stars()->SetAmount(5);
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "failed" : "declined");
        const Ref<DashboardWindow> window = Open();
        const Task<> start = QuestsOf(window)->OnQuestItemStartClick(Item(window, 0));
        const Ref<DialogWindow> ask = Shown<DialogWindow>();
        ASSERT_TRUE(ask);
        if (confirm) {
            ask->OnConfirmButtonClick();
            Shown<DownloadingFailedMessageWindow>()->OnCloseButtonClick();
        } else {
            ask->OnCloseButtonClick();
        }
        Await(start);
        RunSeconds(1);
        EXPECT_TRUE(window->IsDestroyed());
        EXPECT_FALSE(walk->CheckScenarioPurchased());
        EXPECT_EQ(Stars()->Amount(), 5);
        EXPECT_EQ(Stars()->DisplayAmount(), 5);
        EXPECT_TRUE(Player->Stages.empty());
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Downloading error: ")));
}

/// The kitchen alone, for the selector.
class KitchenOnly final : public IRoomsController {
public:
    std::vector<Ref<RoomView>> GetViews() const override { return {Kitchen}; }
    bool TryFindView(const std::string& locationId, Ref<RoomView>& view) const override {
        return locationId == "Kitchen" && static_cast<bool>(view = Kitchen);
    }
    Ref<SlotView> FindSlotView(const std::string& slotId) const override { return Kitchen->GetSlotView(slotId); }

    Ref<RoomView> Kitchen;
};

// A decoration stage opens the selector with the dashboard put away and the price shown as spent. Leaving it without
// installing spends nothing and brings the dashboard back; installing an item buys the stage, and the item is free.
TEST_F(DashboardTest, LeavingTheSelectorCostsNothing) {
    const auto rooms = New<KitchenOnly>();
    RootContainer().BindInstance(rooms).As<IRoomsController>();
    const Ref<SceneObject> rig = Template::Load("Rooms/SelectorRig")->Instantiate();
    RootContainer().BindInstance(Ref<GalleryCamera>(rig->Find("Pivot/Rig")->GetComponent<GalleryCamera>()));
    Resolve<SlotsController>()->Initialize();
    Resolve<SlotsData>()->GetSlot("Kitchen_Stove")->Acquire("Kitchen_Stove_Tiled");
    const Ref<SceneObject> kitchen =
        TestRooms::Build(RootContainer(), "Kitchen", [this](const Task<>& task) { Await(task); });
    rooms->Kitchen = kitchen->GetComponent<RoomView>();
    RunFrames(2);
    const Ref<QuestData> stove = Ready("Stove", true);
    Stars()->SetAmount(5);
    const int gold = Gold()->Amount();

    const Ref<DashboardWindow> window = Open();
    const Task<> start = QuestsOf(window)->OnQuestItemStartClick(Item(window, 0));
    const auto selector = [] { return Opened<SlotSelectorWindow>(); };
    RunUntil([&] { return selector() && selector()->State() == VisibilityState::Visible; }, 10);
    ASSERT_TRUE(selector());
    EXPECT_FALSE(window->IsActive());
    EXPECT_TRUE(stove->IsDecoring());
    EXPECT_EQ(Stars()->DisplayAmount(), 3);
    Shot("dashboard_selector");
    Pointer::Tap(selector()->Node()->Find("Back"));
    Await(start);
    RunSeconds(1);
    EXPECT_FALSE(stove->IsDecoring());
    EXPECT_FALSE(stove->CheckScenarioPurchased());
    EXPECT_EQ(Stars()->Amount(), 5);
    EXPECT_EQ(Stars()->DisplayAmount(), 5);
    EXPECT_TRUE(window->IsActive());
    EXPECT_FALSE(window->IsDestroyed());
    EXPECT_TRUE(Player->Stages.empty());

    // Installed, the item is saved together with the star spent and the stage bought, in every save from the first on:
    // a quit or a kill before the selector has closed keeps all three or none.
    Resolve<IGameStateController>()->SetEnabled(true);
    const Task<> again = QuestsOf(window)->OnQuestItemStartClick(Item(window, 0));
    RunUntil([&] { return selector() && selector()->State() == VisibilityState::Visible; }, 10);
    ASSERT_TRUE(selector());
    Pointer::Tap(selector()->Node()->Find("Sheet/Scroll/Items/0"));
    RunFrames(2);
    const std::string before = Resolve<SlotsData>()->GetSlot("Kitchen_Stove")->ItemId();
    Pointer::Tap(selector()->Node()->Find("Sheet/Confirm"));
    int savesWithTheItem = 0;
    while (!again.IsCompleted()) {
        RunFrames(1);
        if (!again.IsCompleted())
            EXPECT_TRUE(Player->Stages.empty()) << "the stage starts once the selector has closed";
        if (StoredSettings::Current().GetString("stateSaver.localState").empty())
            continue;
        const GameSave stored = StoredSave();
        const std::vector<SlotSave> slots = stored.Get<SlotsSave>("Slots").Slots;
        const auto slot = std::ranges::find(slots, std::string("Kitchen_Stove"), &SlotSave::Id);
        if (slot == slots.end() || slot->ItemId == before)
            continue;
        ++savesWithTheItem;
        const std::vector<ResourceSave> resources = stored.Get<ResourcesSave>("Resources").Resources;
        const auto stars = std::ranges::find(resources, ResourceType::Star, &ResourceSave::Type);
        ASSERT_NE(stars, resources.end());
        EXPECT_EQ(stars->Amount, 3);
        const std::vector<QuestSave> quests = stored.Get<QuestsSave>("Quests").ActiveQuests;
        const auto saved = std::ranges::find(quests, std::string("Stove"), &QuestSave::DefId);
        ASSERT_NE(saved, quests.end());
        ASSERT_EQ(saved->PurchasedScenario, 0) << "the item is saved without its stage";
    }
    EXPECT_GT(savesWithTheItem, 0);
    Await(again);
    RunSeconds(1);
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_TRUE(stove->CheckScenarioPurchased());
    EXPECT_EQ(Stars()->Amount(), 3);
    EXPECT_EQ(Gold()->Amount(), gold);
    EXPECT_THAT(Player->Stages, ElementsAre("Scenarios/Stove_1"));
    kitchen->Destroy();
    rig->Destroy();
}

// The bar shows what the player saw last until the dashboard moves it on; a goal reached exactly is given once, one
// passed over is not given later, and a reward whose own restriction fails is neither shown nor given.
TEST_F(DashboardTest, ADayGoalsGiftComesOnce) {
    Ready("Walk", true);
    Complete("Lamp");
    Ref<DashboardWindow> window = Open();
    const Ref<DayProgressBar> bar = window->GetDayProgressBar();
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_EQ(bar->DayProgressLimitProperty->GetValue(), 4);
    ASSERT_EQ(bar->GoalRewards->Count(), 2);
    EXPECT_FLOAT_EQ(bar->GoalRewards->Items()[0]->Position, 0.5f);
    EXPECT_FLOAT_EQ(bar->GoalRewards->Items()[1]->Position, 1.0f);
    EXPECT_FALSE(Opened<RewardWindow>());
    EXPECT_EQ(Quests()->CurrentDay()->LastViewedProgress, 1);
    window->Destroy();
    RunSeconds(0.5);

    // From 1 to 3: the goal at 2 was passed over, and only the one at 3 is given.
    Complete("Tea");
    Complete("Chair");
    const int gold = Gold()->Amount();

    // A run that fails before the gift is given leaves it due for the next visit.
    const Ref<DayProgressBar> failing = RootContainer().Create<DayProgressBar>();
    failing->UpdateDisplayedProgress();
    failing->GoalRewards->Clear();
    Await(failing->GiveRewardsAsync());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no marker")));
    EXPECT_EQ(Quests()->CurrentDay()->LastViewedProgress, 1);
    EXPECT_EQ(Gold()->Amount(), gold);
    failing->Dispose();
    window = Open();
    EXPECT_EQ(window->GetDayProgressBar()->DisplayedDayProgress(), 3);
    RunUntil([] { return static_cast<bool>(Opened<RewardWindow>()); }, 5);
    ASSERT_TRUE(Opened<RewardWindow>());
    RunSeconds(1);
    EXPECT_EQ(Gold()->Amount(), gold + 100);
    EXPECT_EQ(Quests()->CurrentDay()->LastViewedProgress, 3);
    Shot("dashboard_gift");
    Opened<RewardWindow>()->Destroy();
    RunSeconds(1);
    window->Destroy();
    RunSeconds(0.5);

    window = Open();
    RunSeconds(3);
    EXPECT_FALSE(Opened<RewardWindow>());
    EXPECT_EQ(Gold()->Amount(), gold + 100);
}

// The news that the story is open again is the dashboard itself, and it is dropped once the player has closed it.
// Under the cover of a start, or at the end of a quest, where there is no cover to lift.
TEST_F(DashboardTest, TheNewsOfTheStoryOpenAgainShowsTheDashboardUntilItCloses) {
    const Ref<IStoryStateController> story = Resolve<IStoryStateController>();
    for (const bool covered : {true, false}) {
        story->AddUnshownPopup(StoryStateData::PopupNotificationType::StoryUnlocked);
        if (covered)
            Await(Resolve<LoadingScreen>()->SetViewState(LoadingScreenType::Fade, LoadingScreenState::Visible));
        const Task<> news = RootContainer().Create<TryDisplayStoryPopups>()->RunAsync({}, {});
        RunUntil([] { return static_cast<bool>(Opened<DashboardWindow>()); }, 5);
        ASSERT_TRUE(Opened<DashboardWindow>()) << covered;
        EXPECT_TRUE(story->CheckPopupUnshown(StoryStateData::PopupNotificationType::StoryUnlocked));
        Opened<DashboardWindow>()->OnCloseButtonClick();
        Await(news);
        EXPECT_FALSE(story->CheckPopupUnshown(StoryStateData::PopupNotificationType::StoryUnlocked));
        RunUntil([] { return !Opened<DashboardWindow>(); }, 5);
    }
}

// The quests button is badged while an active quest has not been seen; it clears the quest notes away and opens the
// dashboard, which follows a change of the current day while it is open.
TEST_F(DashboardTest, TheMainScreensQuestsButtonOpensTheDashboard) {
    const Ref<SceneObject> badge = Main()->Node()->Find("Quests/QuestsButton/Badge");
    RunFrames(2);
    EXPECT_FALSE(badge->Active());
    Ready("Walk", false);
    EXPECT_TRUE(badge->Active());
    Main()->QuestNotifications->Add(New<QuestNotificationItem>("Icons/Star", "quest.01_002_kettle.name"));
    Await(Main()->OnQuestsButtonClick());
    EXPECT_EQ(Main()->QuestNotifications->Count(), 0);
    const Ref<DashboardWindow> window = Opened<DashboardWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsActive());
    RunSeconds(1);

    Quests()->SetCurrentDay(New<DayData>(Quests()->Def()->Days[1], 1));
    EXPECT_EQ(window->CurrentDayVariableContext->Value()->Id(), "01_Day");
    EXPECT_EQ(window->GetDayProgressBar()->DayProgressLimitProperty->GetValue(), 1);
}

// A lesson that hides the quests button hides its badge with it, and shows both again as it lets the button go.
TEST_F(DashboardTest, TheQuestsButtonsBadgeGoesWithTheButton) {
    const Ref<SceneObject> button = Main()->Node()->Find("Quests/QuestsButton");
    const Ref<SceneObject> badge = Main()->Node()->Find("Quests/QuestsButton/Badge");
    Ready("Walk", false);
    RunFrames(2);
    ASSERT_TRUE(badge->ActiveInHierarchy());
    GroupStorage::ActivateGroup("lesson", New<HideElementsGroup>("^MainScreen/QuestsButton$"));
    EXPECT_FALSE(button->ActiveInHierarchy());
    EXPECT_FALSE(badge->ActiveInHierarchy());
    GroupStorage::DestroyGroup("lesson");
    EXPECT_TRUE(badge->ActiveInHierarchy());
}

// When the day turns under the open dashboard, the bar's fill follows the new day's count as soon as that shows.
TEST_F(DashboardTest, TheBarsFillFollowsTheDayThatTurnsUnderIt) {
    Ready("Walk", true);
    Complete("Lamp");
    const Ref<DashboardWindow> window = Open();
    const Ref<Image> fill = window->Node()->Find("DayProgress/Bar/Fill")->GetComponent<Image>();
    ASSERT_TRUE(fill);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);

    Complete("Tea");
    Complete("Chair");
    Quests()->SetCurrentDay(New<DayData>(Quests()->Def()->Days[0], 0));
    EXPECT_EQ(window->GetDayProgressBar()->DisplayedDayProgress(), 3);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);
}

// A day of one quest hides the bar; the day that the quests call for is the one the page shows.
TEST_F(DashboardTest, ADayOfOneQuestHasNoBar) {
    Quests()->SetCurrentDay(New<DayData>(Quests()->Def()->Days[1], 1));
    Ready("Alone", true);
    const Ref<DashboardWindow> window = Open();
    EXPECT_FALSE(window->GetDayProgressBar()->IsVisible());
}

// The notes page opens on its last unlocked page; the buttons page through the rest and stop at the ends.
TEST_F(DashboardTest, TheNotesOpenOnTheLastUnlockedPage) {
    const Ref<DashboardWindow> window = Open();
    const Ref<NotesPage> notes = NotesOf(window);
    window->SetCurrentPage(notes);
    RunSeconds(0.5);
    EXPECT_EQ(notes->TotalPages(), 3);
    EXPECT_EQ(notes->CurrentPageNum(), 3);
    EXPECT_FALSE(notes->ShowNextPageButton->GetValue());
    EXPECT_TRUE(notes->ShowPrevPageButton->GetValue());
    notes->OnPrevPageButtonClick();
    const auto second = notes->NotesPageItem->GetValue().As<NotesPageItem>();
    ASSERT_TRUE(second);
    ASSERT_EQ(second->ActiveNotes->Count(), 2);
    EXPECT_EQ(second->ActiveNotes->Items()[1]->Id, "stove");
    notes->OnPrevPageButtonClick();
    EXPECT_EQ(notes->CurrentPageNum(), 1);
    EXPECT_FALSE(notes->ShowPrevPageButton->GetValue());
    EXPECT_TRUE(notes->ShowNextPageButton->GetValue());
}

TEST_F(DashboardTest, WithNoUnlockedNotesThereIsNoPage) {
    WriteContent("Defs/Notes.json", R"({"Pages": [{"Prefab": "UI/Dashboard/NotesSheet",
        "Restriction": [{"$Type": "QuestCompletedRestrictionDef", "QuestId": "Nowhere"}]}]})");
    Restart();
    const Ref<DashboardWindow> window = Open();
    const Ref<NotesPage> notes = NotesOf(window);
    window->SetCurrentPage(notes);
    RunSeconds(0.5);
    EXPECT_EQ(notes->CurrentPageNum(), 0);
    EXPECT_FALSE(notes->NotesPageItem->GetValue());
    EXPECT_FALSE(notes->ShowNextPageButton->GetValue());
    EXPECT_FALSE(notes->ShowPrevPageButton->GetValue());
}

} // namespace
} // namespace TansyBrook
