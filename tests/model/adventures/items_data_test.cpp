/*
 * Checks how items are given, spent, reserved, saved, handed out as rewards and read by
 * restrictions. Changes mostly go through Controller() and land in the entries held by Data(). The
 * fixture listens to both the item event and the controller's ItemChanged, so a test can show what
 * was reported and that a refused operation reported nothing. Ordinary kinds have an entry from
 * the start, quest items only once given or restored.
 */
#include "model/adventures/items_data.h"

#include <gmock/gmock.h>

#include "defs/config_deserializer.h"
#include "defs/restriction_def.h"
#include "model/adventures/items_controller.h"
#include "model/rewards/rewards_controller.h"
#include "runtime/types/serializer.h"
#include "support/model_test.h"
#include "support/sent_events.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

// Key is the quest item here and differs from the other two in its Tags. Corn is left out on
// purpose of the tests that need a kind without a definition.
constexpr char Items[] = R"({"Items": [
    {"Type": "Wood", "Tags": 1, "ConvertProfit": 2},
    {"Type": "Stone", "Tags": 1, "ConvertProfit": 10},
    {"Type": "Key", "Tags": 4}]})";

class ItemsDataTest : public ModelTest {
protected:
    ItemsDataTest() {
        WriteContent("Defs/Items.json", Items);
        Restart();
        // Subscribed after Restart, because the subscriptions are tied to the ItemsData that
        // exists from then on.
        ItemData::OnItemChangedEvent().Subscribe(
            Resolve<ItemsData>(), [this](const std::string& item, int change, const AdditionalOperationInfo& info) {
                // A spend of two Wood is noted as "item_Wood -2 Adventure": the name, the signed
                // change and the reason, without the context.
                _changes.push_back(item + " " + std::to_string(change) + " " + info.Reason);
            });
        Controller()->ItemChanged.Subscribe(Resolve<ItemsData>(), [this](const Ref<ItemData>&) { ++_raised; });
    }

    static Ref<IAdventureItemsController> Controller() { return Resolve<IAdventureItemsController>(); }
    static Ref<ItemsData> Data() { return Resolve<ItemsData>(); }
    // Returns -1 for a kind without an entry, to tell it from one held at 0. Negative additions
    // and overspending are refused, so a real amount does not get in the way.
    static int Amount(ItemType type) {
        const Ref<ItemData> item = Data()->Find(type);
        return item ? item->Amount() : -1;
    }
    static std::string Saved() { return ToJson(Data()->Save()).Dump(); }
    // Hands over the notes and empties the list, so each check sees only what happened since the
    // one before.
    std::vector<std::string> TakeChanges() { return std::exchange(_changes, {}); }

    const AdditionalOperationInfo _info{"Adventure", "area_Main_0"};
    std::vector<std::string> _changes;
    int _raised = 0;
};

TEST_F(ItemsDataTest, QuestItemsAppearOnlyOnceGivenAndNothingElseChangesWithoutAnEvent) {
    EXPECT_EQ(Amount(ItemType::Wood), 0);
    EXPECT_EQ(Amount(ItemType::Key), -1) << "a quest item has no entry before it is given";
    // Asking for 0 still fails without an entry, whereas Wood passes with an entry at 0.
    EXPECT_FALSE(Controller()->Have(ItemType::Key, 0));
    EXPECT_TRUE(Controller()->Have(ItemType::Wood, 0));

    // The controller ignores a zero, a negative amount and an undefined kind, without throwing and
    // without raising an event.
    Controller()->Add(ItemType::Wood, 0, _info);
    Controller()->Add(ItemType::Wood, -2, _info);
    Controller()->Add(ItemType::Corn, 3, _info);
    EXPECT_EQ(_raised, 0);
    EXPECT_TRUE(TakeChanges().empty());
    EXPECT_EQ(Amount(ItemType::Corn), -1) << "a kind without a definition";

    Controller()->Add(ItemType::Key, 2, _info);
    Controller()->Give(ItemType::Wood, 3, _info);
    EXPECT_EQ(Amount(ItemType::Key), 2);
    // The counter is not reset between checks. It stands at 2 for Key and Wood, which also shows
    // that the three ignored calls added nothing.
    EXPECT_EQ(_raised, 2);
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"item_Key 2 Adventure", "item_Wood 3 Adventure"}));

    // Spending 2 of 3 leaves 1, so the same request fails the second time and is not reported.
    EXPECT_TRUE(Controller()->TrySpend(ItemType::Wood, 2, _info));
    EXPECT_FALSE(Controller()->TrySpend(ItemType::Wood, 2, _info));
    EXPECT_EQ(TakeChanges(), std::vector<std::string>{"item_Wood -2 Adventure"});
    // Unlike the controller, the entry itself throws on a negative addition, and also on spending
    // 5 with only 1 held.
    EXPECT_THROW(Data()->Find(ItemType::Wood)->Add(-1, _info), std::invalid_argument);
    EXPECT_THROW(Data()->Find(ItemType::Wood)->Spend(5, _info), std::invalid_argument);
    EXPECT_EQ(New<ItemDef>()->TypeString(), "item_None");
}

TEST_F(ItemsDataTest, AListIsSpentWholeOrNotAtAll) {
    Controller()->Add(ItemType::Wood, 3, _info);
    Controller()->Add(ItemType::Stone, 1, _info);
    // Clears the notes of the setup, so that the checks below see only the spending.
    TakeChanges();

    // Each Wood line alone fits the 3 held, but together they need 4.
    const std::vector<ItemValue> twiceWood = {{ItemType::Wood, 2}, {ItemType::Stone, 1}, {ItemType::Wood, 2}};
    EXPECT_FALSE(Controller()->TrySpend(twiceWood, _info)) << "a kind listed twice needs the sum of its amounts";
    EXPECT_TRUE(TakeChanges().empty());
    EXPECT_EQ(Amount(ItemType::Wood), 3);
    // The valid Wood stands before the negative Stone, so the whole list must be checked before
    // the first item is taken.
    EXPECT_THROW(Controller()->TrySpend(std::vector<ItemValue>{{ItemType::Wood, 1}, {ItemType::Stone, -1}}, _info),
                 std::invalid_argument);
    EXPECT_TRUE(TakeChanges().empty()) << "a negative amount is refused before anything is spent";

    EXPECT_TRUE(Controller()->TrySpend(std::vector<ItemValueDef>{{ItemType::Wood, 1}, {ItemType::Stone, 1}}, _info));
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"item_Wood -1 Adventure", "item_Stone -1 Adventure"}));
    // Two Wood are left, which is just enough, so the missing Key is what makes this fail.
    EXPECT_FALSE(Controller()->Have(std::vector<ItemValue>{{ItemType::Wood, 2}, {ItemType::Key, 1}}));
}

TEST_F(ItemsDataTest, AReservationShownOnTheDisplayAmountOutlivesChangesOfTheAmount) {
    const Ref<ItemData> wood = Data()->Find(ItemType::Wood);
    wood->Add(5, _info);
    // Reserves 2 by lowering the displayed amount from 5 to 3. Spending 2 then moves both numbers,
    // to 3 held and 1 displayed, so the gap stays until the reservation is given back.
    wood->SetDisplayAmount(wood->DisplayAmount() - 2);
    wood->Spend(2, _info);
    EXPECT_EQ(wood->Amount(), 3);
    EXPECT_EQ(wood->DisplayAmount(), 1);
    wood->SetDisplayAmount(wood->DisplayAmount() + 2);
    EXPECT_EQ(wood->DisplayAmount(), wood->Amount());
}

TEST_F(ItemsDataTest, SavesWhatIsHeldAndRestoresQuestItemsOnlyWhenSaved) {
    Controller()->Add(ItemType::Stone, 4, _info);
    Controller()->Add(ItemType::Key, 1, _info);
    // Kinds are saved by number, here 3 for Stone and 4 for Key.
    EXPECT_EQ(Saved(), R"({"Items":[{"Type":3,"Amount":4},{"Type":4,"Amount":1}]})") << "no wood, which is 0";
    SaveAndRestart();
    EXPECT_EQ(Amount(ItemType::Wood), 0);
    EXPECT_EQ(Amount(ItemType::Stone), 4);
    EXPECT_EQ(Amount(ItemType::Key), 1);

    // A restore replaces what was held. Stone is missing from this save and falls from 4 to 0,
    // while Key loses its entry altogether.
    Data()->Restore(
        FromJson<ItemsSave>(Json::Parse(R"({"Items": [{"Type": 7, "Amount": 9}, {"Type": 1, "Amount": 2}]})")));
    EXPECT_EQ(Amount(ItemType::Key), -1) << "a quest item missing from the save";
    EXPECT_EQ(Amount(ItemType::Stone), 0);
    EXPECT_EQ(Amount(ItemType::Wood), 2);
    EXPECT_EQ(Amount(ItemType::Corn), -1) << "a saved kind without a definition";
}

TEST_F(ItemsDataTest, AnItemRewardGivesItemsAndTheChangesAreReportedAsResources) {
    const auto reward = ConfigDeserializer::Deserialize<Ref<RewardDef>>(
        R"({"$Type": "ItemRewardDef", "ItemType": "Stone", "Amount": 3})");
    EXPECT_EQ(reward->ToString(), "[Type=ItemRewardDef, ItemType=Stone, Amount=3]");
    // Discards the events sent so far, since the list at the end must match exactly.
    TakeSentEvents();
    Resolve<RewardsController>()->Apply(reward, _info);
    EXPECT_EQ(Amount(ItemType::Stone), 3);
    EXPECT_TRUE(Controller()->TrySpend(ItemType::Stone, 1, _info));
    // This also takes Stone from 2 to 0, and neither that loss nor the new Key may appear among
    // the events.
    Data()->Restore(FromJson<ItemsSave>(Json::Parse(R"({"Items": [{"Type": 4, "Amount": 1}]})")));
    EXPECT_EQ(Amount(ItemType::Key), 1);
    EXPECT_THAT(TakeSentEvents(),
                ElementsAre("ResourceReceived resource=item_Stone amount=3 reason=Adventure context=area_Main_0",
                            "ResourceSpend resource=item_Stone amount=1 reason=Adventure context=area_Main_0"))
        << "a quest item restored from the save is an initialisation, which is not reported";
}

// Items are worth Wood 2 and Stone 10; the kinds ask the items when checked.
TEST_F(ItemsDataTest, ItemRestrictionsReadTheItemsHeldNow) {
    // Builds the restriction anew on each call, so the same text can be tried before and after
    // items are added.
    const auto passes = [](const std::string& json) {
        return FromJson<Ref<RestrictionDef>>(Json::Parse(json))->IsPasses();
    };
    const std::string wood = R"({"$Type": "ItemsRestrictionDef", "Type": "Wood", "Amount": 2})";
    // Here 0 of a missing item passes, although the controller's Have answers false to the same
    // question.
    const std::string key = R"({"$Type": "ItemsRestrictionDef", "Type": "Key", "Amount": 0})";
    // The items added below are worth exactly 14, so the limit itself has to pass. The 2 Wood meet
    // their restriction just as exactly.
    const std::string profit = R"({"$Type": "ItemsTotalProfitRestrictionDef", "TotalProfit": 14})";
    EXPECT_FALSE(passes(wood));
    EXPECT_TRUE(passes(key)) << "an unknown item counts as none, which is enough for 0";
    EXPECT_FALSE(passes(profit));
    Controller()->Add(ItemType::Wood, 2, _info);
    Controller()->Add(ItemType::Stone, 1, _info);
    EXPECT_TRUE(passes(wood));
    EXPECT_TRUE(passes(profit)) << "2 x 2 + 1 x 10";
}

} // namespace
} // namespace TansyBrook
