/*
 * Plants faults in definition files and compares the messages CheckDefinitions returns with the
 * expected list. WriteContent puts a file in place, and the check then reads it together with the
 * rest of the content, so texts such as ui.common.ok can be used without being written here. Most
 * tests set valid entries beside the faulty ones, and since the matchers take the list as a whole,
 * a message about a valid entry fails the test too. The last test leaves the check aside and
 * covers VariableConfigPatcher, which changes a parsed file by path.
 */
#include <fmt/format.h>

#include "defs/authoring/definition_check.h"
#include "defs/authoring/variable_config_patcher.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using DefinitionAuthoringTest = GameTest;

TEST_F(DefinitionAuthoringTest, TheShippedDefinitionsNameOnlyWhatExists) {
    // The other tests replace only a few files and expect no messages but those they provoke, so a
    // single fault in the shipped definitions would upset them as well.
    EXPECT_THAT(CheckDefinitions(), testing::IsEmpty());
}

TEST_F(DefinitionAuthoringTest, TheCheckSaysWhereATextNamesNothing) {
    // The first pack is valid and shows that the check can find a text. The second fails twice, by
    // its name and by its banner, and each fault gets a message of its own.
    WriteContent("Defs/Shop.json", R"({"Packs": [{"Name": "ui.common.ok"}, {"Name": "no.text", "Banner": "No/Art"}]})");
    WriteContent("Defs/Boosters.json", R"([{"$Type": "BrushBoosterDef", "Hint": "no.hint"}])");
    WriteContent("Defs/Levels.json", R"([{"Id": "../up"}])");
    // A size tag is not a text key itself: the check puts ui.library.size. before it and looks
    // that up. S leads to a text, XXL does not, and the message quotes the full key.
    WriteContent("Defs/LevelsCollection.json", R"({"SizesDefs": [{"SizeTag": "S"}, {"SizeTag": "XXL"}]})");
    EXPECT_THAT(CheckDefinitions(),
                testing::UnorderedElementsAre("Boosters.0.Hint: there is no text 'no.hint'", HasSubstr("Levels.0.Id"),
                                              HasSubstr("Shop.Packs.1.Name"), HasSubstr("Shop.Packs.1.Banner"),
                                              "LevelsCollection.SizesDefs.1.SizeTag: there is no text "
                                              "'ui.library.size.XXL'"));
}

TEST_F(DefinitionAuthoringTest, SlotsNameRoomsSlotsAndItemsThatExistAndEachItemHasANameOfItsOwn) {
    WriteContent("Defs/Locations.json", R"([{"Id": "Hall", "Name": "no.room"}])");
    // The first slot is valid although it has no name, so a slot may go without one while an item
    // may not, as Rug_3 shows. The second slot gathers the faults: its room and one of its two
    // prerequisites do not exist, and its default belongs to the other slot.
    WriteContent("Defs/Slots.json", R"({"Slots": [
        {"Id": "Lamp", "Location": "Hall", "DefaultItemId": "Lamp_Old",
         "Items": [{"Id": "Lamp_Old", "Name": "ui.common.ok"}]},
        {"Id": "Rug", "Name": "no.slot", "Location": "Attic", "DefaultItemId": "Lamp_Old",
         "Prerequisites": [{"SlotId": "Lamp"}, {"SlotId": "Stairs"}],
         "Items": [{"Id": "Rug_1", "Name": "ui.common.ok"}, {"Id": "Rug_2", "Name": "no.item"}, {"Id": "Rug_3"}]}]})");
    // The default of the second slot is wrong twice over: it is not among the slot's own items,
    // and a slot with prerequisites may not have one at all. Names are compared across slots, so
    // Rug_1 clashes with Lamp_Old, and the message stands under the later slot.
    EXPECT_THAT(
        CheckDefinitions(),
        testing::UnorderedElementsAre(
            "Locations.0.Name: there is no text 'no.room'", "Slots.Slots.1.Name: there is no text 'no.slot'",
            "Slots.Slots.1: there is no room 'Attic'", "Slots.Slots.1: the prerequisite names no slot: 'Stairs'",
            HasSubstr("Slots.Slots.1: the default item 'Lamp_Old' is not one"),
            HasSubstr("Slots.Slots.1: a slot with prerequisites has no default"),
            "Slots.Slots.1.Items.1.Name: there is no text 'no.item'", "Slots.Slots.1: the item 'Rug_3' has no name",
            "Slots.Slots.1: the items 'Lamp_Old' and 'Rug_1' share the name "
            "'ui.common.ok'"));
}

// The decor store lists what is for sale side by side, so two such things are called apart in each language; one that
// is not sold may share its text, and so may two languages.
TEST_F(DefinitionAuthoringTest, ThingsForSaleAreCalledApartInEveryLanguage) {
    // Two pairs share a word in one language only. Striped and other meet in English, worn and
    // russian in Russian, so a check that compared a single language would miss one of them.
    WriteContent("Localization/Rugs.csv", "Key,English,Russian\n"
                                          "rug.worn,Worn rug,Коврик\nrug.striped,Striped rug,Полосатый коврик\n"
                                          "rug.other,Striped rug,Другой коврик\nrug.russian,Rug,Коврик\n");
    WriteContent("Defs/Locations.json", R"([{"Id": "Hall", "Name": "ui.common.ok"}])");
    // Without stores there is no decor store whose room filters could add messages of their own.
    WriteContent("Defs/Mall.json", R"({"Stores": []})");
    // The cost is what puts an item up for sale, so leaving it out makes one that is not sold.
    // Doubled braces are literal ones for fmt.
    const auto item = [](std::string_view id, std::string_view name, bool sold = true) {
        return fmt::format(R"({{"Id": "{}", "Name": "{}"{}}})", id, name,
                           sold ? R"(, "Cost": {"Type": "Gold", "Amount": 10})" : "");
    };
    // Each pair is split between the two slots, as items of different slots also stand side by
    // side in the store.
    WriteContent("Defs/Slots.json", fmt::format(R"({{"Slots": [{{"Id": "Rug", "Location": "Hall", "Items": [{}, {}]}},
                     {{"Id": "Mat", "Location": "Hall", "Items": [{}, {}]}}]}})",
                                                item("Rug_Worn", "rug.worn", false), item("Rug_Striped", "rug.striped"),
                                                item("Mat_Striped", "rug.other"), item("Mat_Plain", "rug.russian")));
    // The exact list also proves the silence about Rug_Worn and Mat_Plain: they share their
    // Russian word, but only the second is for sale.
    EXPECT_THAT(CheckDefinitions(),
                ElementsAre("Slots.Slots.1: the items 'Rug_Striped' and 'Mat_Striped' are both called 'Striped rug'"));
}

TEST_F(DefinitionAuthoringTest, TheDecorStoreFiltersEveryRoomWhoseThingsItSells) {
    WriteContent("Localization/Things.csv", "Key,English\nthing.lamp,Lamp\nthing.bed,Bed\nthing.crate,Crate\n");
    WriteContent("Defs/Locations.json",
                 R"([{"Id": "Hall", "Name": "ui.common.ok"}, {"Id": "Attic", "Name": "ui.common.ok"},
        {"Id": "Cellar", "Name": "ui.common.ok"}])");
    // Hall and Attic each have an item with a cost. Cellar has only a default without one, so the
    // store sells nothing from there and needs no filter for it.
    WriteContent("Defs/Slots.json", R"({"Slots": [
        {"Id": "Lamp", "Location": "Hall", "Items": [{"Id": "Lamp_Brass", "Name": "thing.lamp",
            "Cost": {"Type": "Gold", "Amount": 10}}]},
        {"Id": "Bed", "Location": "Attic", "Items": [{"Id": "Bed_Oak", "Name": "thing.bed",
            "Cost": {"Type": "Gold", "Amount": 10}}]},
        {"Id": "Crate", "Location": "Cellar", "DefaultItemId": "Crate_Old",
         "Items": [{"Id": "Crate_Old", "Name": "thing.crate"}]}]})");
    // The wardrobe store comes first so that the decor store has index 1, which the message must
    // name. Hall has a filter of its own; Attic has none.
    WriteContent("Defs/Mall.json", R"({"Stores": [{"$Type": "WardrobeStoreDef", "Name": "ui.common.ok"},
        {"$Type": "DecorStoreDef", "Name": "ui.common.ok", "FilterGroups": [{"Name": "ui.common.ok", "FiltersData": [
            {"Name": "ui.common.ok", "Value": ""}, {"Name": "ui.common.ok", "Value": "Hall"}]}]}]})");
    EXPECT_THAT(CheckDefinitions(), ElementsAre("Mall.Stores.1: the decor store sells the things of the room 'Attic', "
                                                "which none of its filters keeps"));
}

TEST_F(DefinitionAuthoringTest, QuestsAndStoryScenariosNameCutscenesThatExist) {
    // An empty object is enough, since the check asks only whether the template exists. Here is
    // the one valid path among those below.
    WriteContent("Templates/Scenarios/Here.json", "{}");
    // Quiet has no prehistory and draws no message, so that member may be left out. Kettle has a
    // valid first stage and a lost second one, which proves that the check goes on past the first.
    WriteContent("Defs/Quests.json", R"({"Days": [{"Id": "00_Prologue", "Quests": ["Kettle", "Quiet"]}], "Quests": [
        {"Id": "Kettle", "Prehistory": "Scenarios/Gone", "Scenarios": [
            {"$Type": "AnimationQuestScenarioDef", "Path": "Scenarios/Here"},
            {"$Type": "DecorationQuestScenarioDef", "Path": "Scenarios/Lost", "Slot": "Kitchen_Stove"}]},
        {"Id": "Quiet", "Scenarios": [{"$Type": "AnimationQuestScenarioDef", "Path": "Scenarios/Here"}]}],
        "AlteredPaths": [{"OriginalPath": "Scenarios/Here", "AlteredPath": "Scenarios/Other"}]})");
    WriteContent("Defs/Scenarios.json", R"({"Scenarios": [{"Id": "Story", "Path": "Scenarios/Nowhere"}]})");
    // Stages are counted from 1 in these messages, while paths such as AlteredPaths.0 count from
    // 0: the lost scenario has index 1 in its list and is reported as stage 2.
    EXPECT_THAT(CheckDefinitions(), testing::UnorderedElementsAre(
                                        "the quest 'Kettle', its prehistory: there is no Template 'Scenarios/Gone'",
                                        "the quest 'Kettle', its stage 2: there is no Template 'Scenarios/Lost'",
                                        "Quests.AlteredPaths.0.AlteredPath: there is no Template 'Scenarios/Other'",
                                        "Scenarios.Scenarios.0.Path: there is no Template 'Scenarios/Nowhere'"));
}

TEST_F(DefinitionAuthoringTest, AdventureQuestsObjectivesAndQuestObjectsNameTextsArtAndCutscenesThatExist) {
    WriteContent("Templates/Scenarios/Here.json", "{}");
    // Members left out are no fault: the objective Open has no icon and Wood has no name, and
    // neither is reported. Only a name that leads nowhere is, at each depth from the quest object
    // down to the objectives inside it.
    WriteContent("Defs/Adventures.json", R"({"Adventures": [{"Id": "Brook",
        "QuestObjects": [{"Id": "Gate", "Name": "ui.common.ok", "ActionName": "no.action", "Icon": "No/Gate",
            "Objectives": [{"Id": "Open", "Name": "no.objective"}]}],
        "Quests": [{"Id": "First", "Name": "ui.common.ok", "Description": "no.description",
            "StartCutscene": "Scenarios/Here", "EndCutscene": "Scenarios/Gone",
            "Objectives": [{"Id": "Wood", "Icon": "No/Wood", "Cutscene": "Scenarios/Lost"}]}]}]})");
    EXPECT_THAT(CheckDefinitions(),
                testing::UnorderedElementsAre(
                    "Adventures.Adventures.0.QuestObjects.0.ActionName: there is no text 'no.action'",
                    "Adventures.Adventures.0.QuestObjects.0.Icon: there is no Sprite 'No/Gate'",
                    "Adventures.Adventures.0.QuestObjects.0.Objectives.0.Name: there is no text 'no.objective'",
                    "Adventures.Adventures.0.Quests.0.Description: there is no text 'no.description'",
                    "Adventures.Adventures.0.Quests.0.EndCutscene: there is no Template 'Scenarios/Gone'",
                    "Adventures.Adventures.0.Quests.0.Objectives.0.Icon: there is no Sprite 'No/Wood'",
                    "Adventures.Adventures.0.Quests.0.Objectives.0.Cutscene: there is no Template 'Scenarios/Lost'"));
}

TEST_F(DefinitionAuthoringTest, SubscriptionsSellSubscriptionProductsAndPayAfterASecondAtTheLeast) {
    // The first duration is valid. The second names a product of another kind and the third no
    // product at all; both get the same message. The period of 0 lies below the least allowed, and
    // the default must be the id of one of the variants.
    WriteContent("Defs/Subscription.json", R"({"DefaultVariant": "Gone", "Variants": [
        {"Id": "Club", "PeriodicReward": {"Period": 0}, "Durations": [
            {"ProductId": "subscription_monthly"}, {"ProductId": "gold_small"}, {"ProductId": "nothing"}]}]})");
    EXPECT_THAT(CheckDefinitions(),
                testing::UnorderedElementsAre("Subscription.DefaultVariant: there is no variant 'Gone'",
                                              HasSubstr("Subscription.Variants.0.PeriodicReward.Period"),
                                              HasSubstr("Durations.1.ProductId: 'gold_small' is no subscription"),
                                              HasSubstr("Durations.2.ProductId: 'nothing' is no subscription")));
}

TEST_F(DefinitionAuthoringTest, TimedEventsHaveTheirOwnIdsGroupsSchedulesAndKinds) {
    // The records differ by what they lack. The first has only its event missing, and the second
    // repeats the id, misspells the group and gives a duration without a period. The third writes
    // its end with the year first, the fourth has no schedule, the fifth is complete and the last
    // sells an unknown product.
    WriteContent("Defs/Events.json", R"({"Groups": {"Offers": {"$Type": "QueueEventGroupDef"}}, "Records": [
        {"Id": "A", "GroupId": "Offers", "Schedule": {"$Type": "ForeverScheduleDef"}},
        {"Id": "A", "GroupId": "Offer", "Schedule": {"$Type": "PeriodicScheduleDef", "Duration": 10}},
        {"Id": "B", "GroupId": "Offers", "Schedule": {"$Type": "EndTimeScheduleDef", "UtcEndDateTime": "2030-12-31"}},
        {"Id": "C", "GroupId": "Offers"},
        {"Id": "D", "GroupId": "Offers", "Schedule": {"$Type": "ForeverScheduleDef"},
         "Event": {"$Type": "OfferEventDef", "ProductId": "gold_small", "PopupPeriod": 2}},
        {"Id": "E", "GroupId": "Offers", "Schedule": {"$Type": "ForeverScheduleDef"},
         "Event": {"$Type": "OfferEventDef", "ProductId": "nothing", "PopupPeriod": 0}}]})");
    // One fault does not hide the next: the second record alone gets four messages. The fifth, at
    // index 4, gets none, which shows that a pop-up period of 2 is accepted where 0 is not.
    EXPECT_THAT(CheckDefinitions(),
                testing::UnorderedElementsAre(
                    "Events.Records.0: there is no event", "Events.Records.1: the id 'A' is taken by an earlier record",
                    "Events.Records.1: there is no group 'Offer'", "Events.Records.1: there is no event",
                    "Events.Records.1: the period must be at least a second", "Events.Records.2: there is no event",
                    "Events.Records.2: the end '2030-12-31' is not a date such as 31.12.2030 23:59:59",
                    "Events.Records.3: there is no event", "Events.Records.3: there is no schedule",
                    "Events.Records.5: the offer sells 'nothing', which is no product",
                    "Events.Records.5: the pop-up period must be at least 1"));
}

TEST_F(DefinitionAuthoringTest, OffersNameWindowsWidgetsAndTextsThatExistAndDiscountBelowAHundred) {
    // Record A holds names that exist and the highest discount allowed, 99. Record B breaks each
    // of them and goes one step over, to 100. Neither sets a pop-up period, and leaving it out is
    // no fault, unlike the 0 of the test above.
    WriteContent("Defs/Events.json", R"({"Groups": {"Offers": {"$Type": "QueueEventGroupDef"}}, "Records": [
        {"Id": "A", "GroupId": "Offers", "Schedule": {"$Type": "ForeverScheduleDef"},
         "Widget": "Offers/StarterPackEventBarItem", "Icon": "Offers/StarterPackIcon",
         "Event": {"$Type": "OfferEventDef", "ProductId": "gold_small", "Window": "Offers/TimedOfferWindow",
                   "TitleKey": "offers.weekend.title", "Discount": 99}},
        {"Id": "B", "GroupId": "Offers", "Schedule": {"$Type": "ForeverScheduleDef"},
         "Widget": "Offers/Gone", "Icon": "Offers/Lost",
         "Event": {"$Type": "OfferEventDef", "ProductId": "gold_small", "Window": "Offers/Nowhere",
                   "TitleKey": "offers.no.title", "Discount": 100}}]})");
    // The widgets of the main screen are listed in a file of their own, apart from the events, and
    // their prefab paths are checked in the same way.
    WriteContent("Defs/Widgets.json", R"({"MainScreenLeftWidgets": [
        {"WidgetType": "StarterPack", "PrefabPath": "Offers/NoWidget", "WidgetId": "StarterPack"}]})");
    EXPECT_THAT(CheckDefinitions(),
                testing::UnorderedElementsAre("Events.Records.1.Widget: there is no Template 'Offers/Gone'",
                                              "Events.Records.1.Icon: there is no Template 'Offers/Lost'",
                                              "Events.Records.1.Event.Window: there is no Template 'Offers/Nowhere'",
                                              "Events.Records.1.Event.TitleKey: there is no text 'offers.no.title'",
                                              "Events.Records.1: the discount must lie between 0 and 99, not 100",
                                              "Widgets.MainScreenLeftWidgets.0.PrefabPath: there is no Template "
                                              "'Offers/NoWidget'"));
}

TEST_F(DefinitionAuthoringTest, TheAdventureAutosaveWaitsAMillisecondAtTheLeast) {
    // The periods are text so that they reach the JSON exactly as written. 0.001 is the shortest
    // one accepted and 0.0009 falls just below it. Each pass writes the same file again, so the
    // check has to read it anew on each call.
    for (const auto& [period, isFault] : {std::pair{"0.001", false}, {"0.0009", true}, {"0", true}, {"-1", true}}) {
        WriteContent("Defs/Common.json", fmt::format(R"({{"AdventureAutosavePeriodSeconds": {}}})", period));
        if (isFault)
            EXPECT_THAT(CheckDefinitions(), ElementsAre(HasSubstr("Common.AdventureAutosavePeriodSeconds"))) << period;
        else
            EXPECT_THAT(CheckDefinitions(), testing::IsEmpty()) << period;
    }
}

TEST_F(DefinitionAuthoringTest, ThePatcherReplacesButNeverAdds) {
    Json file = Json::Parse(R"({"Placements": [{"Limit": 1}]})");
    // Underscores part the steps of a path, and a number picks a list element: Placements_0_Limit
    // leads to the Limit of the first placement. The value is JSON and may be of another kind than
    // the one it replaces, so the number 1 becomes the list [4].
    VariableConfigPatcher({{"Placements_0_Extra", "2"}, {"Placements_1_Limit", "3"}, {"Placements_0_Limit", "[4]"}})
        .Patch(file);
    EXPECT_EQ(file.Dump(), R"({"Placements":[{"Limit":[4]}]})");
    // A path that leads nowhere is logged and skipped. Both bad ones come before the good one,
    // which is still applied.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid property name Extra in path Placements_0_Extra"),
                                          HasSubstr("Invalid property name 1 ")));
    // A value that is not JSON throws instead of being logged, and the valid entry that follows
    // under the same name does not make up for it.
    EXPECT_THROW(VariableConfigPatcher({{"Placements", "{"}, {"Placements", "1"}}).Patch(file), JsonError);
}

} // namespace
} // namespace TansyBrook
