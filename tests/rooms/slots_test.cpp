/*
 * Drives the slots of a small content through opening, buying, installing, saving and restoring,
 * along with restrictions, decors and the story state. The fixture writes the room and slot
 * definitions and restarts, so that the models are built from them; tests then act through the
 * controller or a reward and read back states, gold, events and stars. In a new game slots start
 * locked, and Controller()->Initialize() opens those whose prerequisites are met. The helpers
 * resolve their object on each call and so go on working after a restart.
 */
#include "defs/config_deserializer.h"
#include "defs/game_def.h"
#include "defs/rooms/slots_def.h"
#include "model/resources/resources_data.h"
#include "model/rewards/rewards_controller.h"
#include "model/rooms/decor_controller.h"
#include "model/rooms/slots_data.h"
#include "model/rooms/story_state_data.h"
#include "model/scenes/locations_data.h"
#include "persistence/game_state_controller.h"
#include "rooms/slots_controller.h"
#include "runtime/types/serializer.h"
#include "support/model_test.h"
#include "support/sent_events.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

using ConfigDeserializer::Deserialize;
using testing::ElementsAre;
using testing::HasSubstr;

// Both rooms define a decor with the id Dust, shown by default in Hall only, so a test can tell
// which of the two a bare decor id reaches.
constexpr std::string_view Locations = R"([
    {"Id": "Hall", "Decors": [{"Id": "Dust", "DefaultVisibility": true}, {"Id": "Garland", "Restriction": [
        {"$Type": "SlotUpgradedToSpecificLevelRestrictionDef", "SlotId": "Lamp"}]}]},
    {"Id": "Yard", "Decors": [{"Id": "Dust"}]}])";

/// The lamp stands from the start; the rug waits for the lamp; the gate needs nothing and shows nothing.
constexpr std::string_view Slots = R"({"Slots": [
    {"Id": "Lamp", "Location": "Hall", "DefaultItemId": "Lamp_Old", "Items": [
        {"Id": "Lamp_Old", "IsHidden": true},
        {"Id": "Lamp_Brass", "Cost": {"Type": "Gold", "Amount": 100}},
        {"Id": "Lamp_Glass", "Cost": {"Type": "Gold", "Amount": 200}}]},
    {"Id": "Rug", "Location": "Hall", "Prerequisites": [{"SlotId": "Lamp"}], "Items": [
        {"Id": "Rug_Red"}, {"Id": "Rug_Blue", "Cost": {"Type": "Gold", "Amount": 50}}]},
    {"Id": "Gate", "Location": "Yard", "Items": [{"Id": "Gate_Iron"}]}]})";

class SlotsTest : public ModelTest {
protected:
    // The definitions must be written before Restart(), which builds the models from them. Events
    // sent meanwhile are dropped, so that a test finds just its own.
    SlotsTest() {
        WriteContent("Defs/Locations.json", Locations);
        WriteContent("Defs/Slots.json", Slots);
        Restart();
        TakeSentEvents();
    }

    static Ref<SlotData> Slot(const std::string& id) { return Resolve<SlotsData>()->GetSlot(id); }
    static Ref<SlotsController> Controller() { return Resolve<SlotsController>(); }
    static Ref<ResourceData> Gold() { return Resolve<ResourcesData>()->Gold(); }
    // The first number counts the room's slots with an item installed, the second its slots: Hall
    // with Lamp_Brass in and Rug bare gives {1, 2}. A slot showing its default item adds nothing
    // to the first.
    static RoomStars Stars(const std::string& room) {
        return Resolve<LocationsData>()->FindLocationDataById(room)->CalculateStarsData(*Resolve<SlotsData>());
    }
    // Spends whatever there is before adding, so the balance ends at exactly this amount.
    static void SetGold(int amount) {
        Gold()->Spend(Gold()->Amount(), {});
        Gold()->Add(amount, false, {});
        TakeSentEvents();
    }
    static void Give(std::string_view reward) {
        Resolve<RewardsController>()->Apply(Deserialize<Ref<RewardDef>>(reward), {"Test", "Test"});
    }
};

TEST_F(SlotsTest, ASlotOpensByItsPrerequisitesIsPaidOnceAndComesBackAfterARestart) {
    EXPECT_EQ(Slot("Lamp")->State(), SlotState::Locked);
    EXPECT_EQ(Slot("Lamp")->ItemId(), "Lamp_Old");
    // The default item is on show but does not count as installed.
    EXPECT_FALSE(Slot("Lamp")->CheckItemInstalled());
    Controller()->Initialize();
    EXPECT_EQ(Slot("Lamp")->State(), SlotState::Unlocked);
    EXPECT_EQ(Slot("Gate")->State(), SlotState::Unlocked);
    EXPECT_EQ(Slot("Rug")->State(), SlotState::Locked);

    int installed = 0;
    Controller()->SlotInstalled.Subscribe(Controller(), [&] { ++installed; });
    SetGold(1000);
    // The price is taken and the item acquired before the locked slot throws: 1000 - 50 = 950.
    // Installing Rug_Blue later is therefore free.
    EXPECT_THAT([] { Controller()->InstallSlotItem("Rug_Blue"); },
                testing::ThrowsMessage<std::logic_error>("Попытка установить предмет Rug_Blue в закрытый слот Rug"));
    EXPECT_EQ(Gold()->Amount(), 950);
    EXPECT_TRUE(Slot("Rug")->IsAcquired("Rug_Blue"));

    Controller()->InstallSlotItem("Lamp_Brass");
    EXPECT_EQ(Gold()->Amount(), 850);
    EXPECT_EQ(Stars("Hall"), (RoomStars{1, 2}));
    EXPECT_THAT(TakeSentValues("ResourceReceived", "reason"), ElementsAre("ItemPurchased"));
    Controller()->TryUnlockSlots();
    EXPECT_EQ(Slot("Rug")->State(), SlotState::Unlocked);
    Controller()->InstallSlotItem("Rug_Blue");
    EXPECT_EQ(Gold()->Amount(), 850);
    EXPECT_THAT(TakeSentValues("LocationProgression", "status_location"), ElementsAre("LocationFinished"));
    // Lamp_Glass is new and takes 850 down to 650; Lamp_Brass was paid for above, so going back to
    // it is free. The event reasons tell the two apart: ItemPurchased, then ItemInstalled.
    Controller()->InstallSlotItem("Lamp_Glass");
    Controller()->InstallSlotItem("Lamp_Brass");
    EXPECT_EQ(Gold()->Amount(), 650);
    EXPECT_THAT(TakeSentValues("ResourceReceived", "reason"), ElementsAre("ItemPurchased", "ItemInstalled"));
    EXPECT_THAT(TakeSentValues("LocationProgression", "location_id"), testing::IsEmpty());
    // Lamp_Brass twice, Rug_Blue and Lamp_Glass once each; the attempt that threw is not counted.
    EXPECT_EQ(installed, 4);

    SaveAndRestart();
    EXPECT_EQ(Slot("Lamp")->ItemId(), "Lamp_Brass");
    EXPECT_EQ(Slot("Rug")->State(), SlotState::Unlocked);
    EXPECT_THAT(Slot("Rug")->AcquiredItems(), ElementsAre("Rug_Blue"));
    EXPECT_THAT(Slot("Lamp")->AcquiredItems(), ElementsAre("Lamp_Brass", "Lamp_Glass"));
    EXPECT_EQ(Slot("Gate")->State(), SlotState::Locked) << "it showed nothing, so it was not saved";
    Controller()->Initialize();
    EXPECT_EQ(Slot("Gate")->State(), SlotState::Unlocked);
    Controller()->InstallSlotItem("Lamp_Glass");
    EXPECT_EQ(Gold()->Amount(), 650);
}

TEST_F(SlotsTest, ARewardedItemIsThePlayersBeforeItIsInstalledSoItCostsNothing) {
    // With no gold, a price charged anywhere would show. Initialize() is not called either: Rug
    // opens through the rewards alone, the first of which fills Lamp, its prerequisite.
    SetGold(0);
    Give(R"({"$Type": "SlotItemRewardDef", "SlotId": "Lamp", "ItemId": "Lamp_Glass"})");
    Give(R"({"$Type": "SlotItemRewardDef", "SlotId": "Rug", "ItemId": "Rug_Blue"})");
    EXPECT_EQ(Gold()->Amount(), 0);
    EXPECT_EQ(Slot("Rug")->State(), SlotState::Unlocked);
    EXPECT_EQ(Slot("Rug")->ItemId(), "Rug_Blue");
    EXPECT_TRUE(Controller()->IsInstalled("Lamp_Glass"));
    EXPECT_THAT(TakeSentValues("ResourceReceived", "reason"), ElementsAre("ItemInstalled", "ItemInstalled"));
    EXPECT_EQ(Deserialize<Ref<RewardDef>>(R"({"$Type": "SlotItemRewardDef", "SlotId": "Rug", "ItemId": "Rug_Red"})")
                  ->ToString(),
              "[Type=SlotItemRewardDef, SlotId=Rug, ItemId=Rug_Red]");

    // Rug_Red belongs to Rug, not Gate. The mismatch is refused before anything is acquired.
    EXPECT_THROW(Give(R"({"$Type": "SlotItemRewardDef", "SlotId": "Gate", "ItemId": "Rug_Red"})"),
                 std::invalid_argument);
    EXPECT_FALSE(Slot("Rug")->IsAcquired("Rug_Red"));
    EXPECT_THAT([] { Controller()->UnlockSlot("Attic"); },
                testing::ThrowsMessage<std::invalid_argument>("Can't find slot with id=Attic"));
}

TEST_F(SlotsTest, ASavedItemThatIsNoLongerDefinedGivesWayToTheDefault) {
    Controller()->Initialize();
    SetGold(1000);
    Controller()->InstallSlotItem("Lamp_Glass");
    // Lamp_Glass, saved as the item shown, is gone from the new definitions. The slot falls back
    // to its default but keeps its unlocked state, and the old id stays among its acquired items.
    WriteContent("Defs/Slots.json", R"({"Slots": [{"Id": "Lamp", "Location": "Hall", "DefaultItemId": "Lamp_Old",
        "Items": [{"Id": "Lamp_Old"}, {"Id": "Lamp_Brass"}]}]})");
    SaveAndRestart();
    EXPECT_EQ(Slot("Lamp")->ItemId(), "Lamp_Old");
    EXPECT_EQ(Slot("Lamp")->State(), SlotState::Unlocked);
    EXPECT_TRUE(Slot("Lamp")->IsAcquired("Lamp_Glass"));
    EXPECT_EQ(Stars("Hall"), (RoomStars{0, 1}));

    // A saved slot that no definition names is passed over, and an empty save is accepted too.
    Resolve<SlotsData>()->Restore({{{"Gone", "Gone_1", 1, {}}}});
    Resolve<SlotsData>()->Restore({});
    EXPECT_EQ(Slot("Lamp")->ItemId(), "Lamp_Old");
    EXPECT_EQ(Stars("Yard"), (RoomStars{0, 0}));
}

TEST_F(SlotsTest, TheNextItemFollowsTheCurrentOrTheDefaultOne) {
    const auto lamp = Slot("Lamp");
    const auto rug = Slot("Rug");
    // Lamp has three items, but Lamp_Old, hidden and the default, is not counted here. The indices
    // below do count it.
    EXPECT_EQ(lamp->GetItemsCount(), 2);
    EXPECT_EQ(rug->GetItemsCount(), 2);
    // Lamp shows Lamp_Old at index 0, so index 1 is next. Rug shows nothing, so its first item is
    // next.
    EXPECT_TRUE(lamp->IsNextItem("Lamp_Brass"));
    EXPECT_FALSE(lamp->IsNextItem("Lamp_Glass"));
    EXPECT_TRUE(rug->IsNextItem("Rug_Red"));
    EXPECT_FALSE(rug->IsNextItem("Rug_Blue"));
    EXPECT_FALSE(rug->IsNextItem("Lamp_Brass"));
    EXPECT_EQ(rug->TryGetNextItem()->Id, "Rug_Red");

    // Lamp_Glass is the last item, at index 2. The call fails but still writes 3, one past the
    // end.
    lamp->SetItemId("Lamp_Glass");
    int next = -1;
    EXPECT_FALSE(lamp->TryGetNextItemIndex(next));
    EXPECT_EQ(next, 3);
    EXPECT_EQ(lamp->TryGetNextItem(), nullptr);
    EXPECT_EQ(lamp->TryGetLastItem()->Id, "Lamp_Glass");
    // SetItemId accepts an id that the slot does not define. The next index is then 0 and the call
    // succeeds, though there is no current item.
    lamp->SetItemId("Lamp_Unknown");
    EXPECT_TRUE(lamp->TryGetNextItemIndex(next));
    EXPECT_EQ(next, 0);
    EXPECT_EQ(lamp->GetCurrentItem(), nullptr);
    EXPECT_FALSE(lamp->CheckItemInstalled());
    EXPECT_THROW(lamp->GetItem(3), std::out_of_range);
    EXPECT_THROW(Resolve<SlotsData>()->GetSlot(""), std::invalid_argument);
    EXPECT_EQ(Resolve<SlotsData>()->GetSlotByItemId("Rug_Red"), rug);
    EXPECT_EQ(Resolve<SlotsData>()->ItemIdToSlot().At("Lamp_Glass"), lamp);
    EXPECT_EQ(Resolve<SlotsData>()->ItemIdToDef().At("Rug_Blue"), rug->GetItem(1));
    // 3 + 2 + 1 items, the hidden one included.
    EXPECT_EQ(Resolve<SlotsData>()->ItemIdToDef().Size(), 6u);
    int index = -1;
    EXPECT_TRUE(lamp->TryGetItemIndex("Lamp_Glass", index));
    EXPECT_EQ(index, 2);
    // A failed search overwrites the 2 found before with -1.
    EXPECT_FALSE(lamp->TryGetItemIndex("Rug_Red", index));
    EXPECT_EQ(index, -1);
    EXPECT_THAT(Resolve<SlotsData>()->GetReferencedSlots("Lamp"), ElementsAre(rug));
    EXPECT_EQ(Resolve<SlotsData>()->GetSlotsWithoutPrerequisites().size(), 2u);
}

TEST_F(SlotsTest, PrerequisitesThatNameNoSlotFailAndEmptyOnesAreSkipped) {
    WriteContent("Defs/Slots.json", R"({"Slots": [
        {"Id": "A", "Location": "Hall", "Prerequisites": [{"SlotId": ""}], "Items": [{"Id": "A_1"}]},
        {"Id": "B", "Location": "Hall", "Prerequisites": [{"SlotId": "Attic"}], "Items": [{"Id": "B_1"}]}]})");
    Restart();
    Controller()->Initialize();
    // The blank prerequisite is logged and skipped, so A opens. B names a slot that does not exist
    // and stays locked.
    EXPECT_EQ(Slot("A")->State(), SlotState::Unlocked);
    EXPECT_EQ(Slot("B")->State(), SlotState::Locked);
    EXPECT_FALSE(Controller()->CheckPrerequisites("Attic"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Slot 'A' have prerequisite with null slot id."),
                                          HasSubstr("Failed to find slot 'Attic'.")));

    // From here the loaded definitions are changed in place, without a restart. The order matters:
    // the list must still exist to take a duplicate item and to be cleared, so it is reset to null
    // last.
    const Ref<SlotDef> a = Resolve<GameDef>()->Slots->Slots->at(0);
    a->Items.push_back(a->Items.at(0));
    EXPECT_THROW(Resolve<SlotsData>()->Initialize(), std::invalid_argument);
    Resolve<GameDef>()->Slots->Slots->clear();
    EXPECT_THAT([] { Resolve<SlotsData>()->Initialize(); },
                testing::ThrowsMessage<std::runtime_error>("Slots are empty. Deserialization problem?"));
    Resolve<GameDef>()->Slots->Slots.reset();
    EXPECT_THAT([] { Resolve<SlotsData>()->Initialize(); },
                testing::ThrowsMessage<std::runtime_error>("Slots are null. Deserialization problem?"));
}

TEST_F(SlotsTest, EachRestrictionKindAsksTheSlotsItNames) {
    Controller()->Initialize();
    // Before is the answer when only Initialize() has run, After the one with Lamp_Brass and
    // Rug_Red installed.
    struct Case {
        std::string_view Kind;
        std::string_view Members;
        bool Before;
        bool After;
    };
    // An unknown slot or item fails, but LocationFullyUpgraded passes for an unknown room.
    // ItemInstalled holds for Lamp_Old at first, as a default item on show is enough for it, until
    // Lamp_Brass takes its place. Yard stays unfinished because Gate gets no item.
    const std::vector<Case> cases = {
        {"SlotUnlocked", R"("SlotId": "Lamp")", true, true},
        {"SlotUnlocked", R"("SlotId": "Rug")", false, true},
        {"SlotUnlocked", R"("SlotId": "Attic")", false, false},
        {"SlotUpgradedToSpecificLevel", R"("SlotId": "Lamp", "Level": 3)", false, true},
        {"SlotUpgradedToSpecificLevel", R"("SlotId": "")", false, false},
        {"LocationFullyUpgraded", R"("LocationId": "Hall")", false, true},
        {"LocationFullyUpgraded", R"("LocationId": "Attic")", true, true},
        {"LocationFullyUpgraded", R"("LocationId": "Yard")", false, false},
        {"LocationUpgraded", R"("LocationId": "Hall")", false, true},
        {"ItemInstalled", R"("ItemId": "Lamp_Old")", true, false},
        {"ItemInstalled", R"("ItemId": "Lamp_Brass")", false, true},
        {"ItemInstalled", R"("ItemId": "Lamp_Tin")", false, false},
        {"ItemAcquired", R"("ItemId": "Rug_Red")", false, true},
        {"ItemAcquired", R"("ItemId": "Rug_Blue")", false, false},
    };
    // The kind becomes part of the type name, SlotUnlocked giving SlotUnlockedRestrictionDef, and
    // the members are pasted in as JSON. Doubled braces stand for single ones in the format
    // string.
    const auto passes = [](std::string_view kind, std::string_view members) {
        return Deserialize<Ref<RestrictionDef>>(fmt::format(R"({{"$Type": "{}RestrictionDef", {}}})", kind, members))
            ->IsPasses();
    };
    for (const Case& test : cases)
        EXPECT_EQ(passes(test.Kind, test.Members), test.Before) << test.Kind << " " << test.Members;
    Give(R"({"$Type": "SlotItemRewardDef", "SlotId": "Lamp", "ItemId": "Lamp_Brass"})");
    Give(R"({"$Type": "SlotItemRewardDef", "SlotId": "Rug", "ItemId": "Rug_Red"})");
    for (const Case& test : cases)
        EXPECT_EQ(passes(test.Kind, test.Members), test.After) << test.Kind << " " << test.Members;

    // Kept out of the table because it logs an error: the table is run twice, and exactly one
    // error is expected below.
    EXPECT_FALSE(passes("LocationUpgraded", R"("LocationId": "Attic")"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find room with id 'Attic'")));
}

TEST_F(SlotsTest, DecorsFollowTheStoryOrTheirConditions) {
    const auto decors = Resolve<DecorController>();
    const auto& hall = Resolve<LocationsData>()->FindLocationDataById("Hall")->Decors;
    // Dust appears by its default, while Garland has to wait for Lamp. Both hall and yard are
    // references, so they show each later change.
    decors->UpdateDecors();
    EXPECT_EQ(hall.Keys(), std::vector<std::string>{"Dust"});
    const auto& yard = Resolve<LocationsData>()->FindLocationDataById("Yard")->Decors;
    EXPECT_TRUE(yard.Keys().empty());
    decors->SetDecorVisible("Dust", true);
    EXPECT_TRUE(yard.At("Dust").IsVisible) << "the last room that defines it";
    decors->SetDecorVisible("Dust", false);
    decors->UpdateDecors();
    EXPECT_FALSE(yard.At("Dust").IsVisible) << "the story's word stands";
    EXPECT_TRUE(hall.At("Dust").IsVisible);

    Controller()->Initialize();
    Give(R"({"$Type": "SlotItemRewardDef", "SlotId": "Lamp", "ItemId": "Lamp_Brass"})");
    // Lamp_Brass meets Garland's condition, so UpdateDecors turns it back on over the value set
    // here. Yard's Dust has no condition and kept the value it was given.
    decors->SetDecorVisible("Garland", false);
    decors->UpdateDecors();
    EXPECT_TRUE(hall.At("Garland").IsVisible) << "conditions win";
    EXPECT_THAT([&] { decors->SetDecorVisible("Cobwebs", true); },
                testing::ThrowsMessage<std::invalid_argument>("Нет декора с Id=Cobwebs"));
}

// The records whose members the saved document lists in a fixed order. A slot is written as unlocked whatever it is.
TEST_F(SlotsTest, TheRecordsKeepTheirMembersInOrder) {
    // Lamp is still locked and shows its default, yet its record has State 1. Rug and Gate show
    // nothing and are left out of the saved list.
    Slot("Lamp")->Acquire("Lamp_Brass");
    const std::vector<std::pair<Json, std::string_view>> cases = {
        {ToJson(Slot("Lamp")->Save()), R"({"Id":"Lamp","ItemId":"Lamp_Old","State":1,"AcquiredItems":["Lamp_Brass"]})"},
        {ToJson(Resolve<SlotsData>()->Save()),
         R"({"Slots":[{"Id":"Lamp","ItemId":"Lamp_Old","State":1,"AcquiredItems":["Lamp_Brass"]}]})"},
        {ToJson(StoryStateSave{true, {2, 1}}), R"({"IsFinished":true,"UnshownPopups":[2,1]})"},
    };
    for (const auto& [json, text] : cases)
        EXPECT_EQ(json.Dump(), text);
}

TEST_F(SlotsTest, TheStoryStateKeepsItsPendingNewsInOrder) {
    using Type = StoryStateData::PopupNotificationType;
    {
        // StoryUnlocked is added twice but kept once, at its first place, so the save reads [2,1]:
        // unlocked, then locked.
        const auto story = Resolve<StoryStateData>();
        story->SetIsFinished(true);
        story->AddUnshown(Type::StoryUnlocked);
        story->AddUnshown(Type::StoryLocked);
        story->AddUnshown(Type::StoryUnlocked);
    }
    SaveAndRestart();
    EXPECT_TRUE(Resolve<StoryStateData>()->IsFinished());
    EXPECT_EQ(ToJson(Resolve<StoryStateData>()->Save()).Dump(), R"({"IsFinished":true,"UnshownPopups":[2,1]})");
    // A save without UnshownPopups leaves no news pending, rather than keeping what was there.
    Resolve<StoryStateData>()->Restore(FromJson<StoryStateSave>(Json::Parse(R"({"IsFinished": false})")));
    EXPECT_FALSE(Resolve<StoryStateData>()->IsUnshown(Type::StoryUnlocked));
}

} // namespace
} // namespace TansyBrook
