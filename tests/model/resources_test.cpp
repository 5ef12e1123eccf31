/*
 * Checks the rules for changing a ResourceData and a booster: limits, infinite mode, events,
 * definitions and saves. Most tests build a lone resource with Make and call Add or Spend on it,
 * with ResourceJournal noting the events as text in the order they come. The events belong to the
 * class and not to one resource, so the journal must exist before the changes it should see.
 */
#include <climits>

#include <fmt/format.h>

#include "model/boosters/boosters_data.h"
#include "model/resources/resources_controller.h"
#include "model/resources/resources_data.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

/// Writes down the events of all resources.
class ResourceJournal : public virtual Object {
public:
    ResourceJournal() {
        // The sign is written for gains too, so a line reads "Energy +2 here".
        ResourceData::OnResourceChangedEvent().Subscribe(
            this, [this](const std::string& name, int change, const auto& info) {
                Lines.push_back(fmt::format("{} {:+} {}", name, change, info.Context));
            });
        // This event reports reaching either bound, and the flag tells full from empty.
        ResourceData::OnResourceBoundsEvent().Subscribe(
            this, [this](ResourceType, bool full, const auto&) { Lines.push_back(full ? "full" : "empty"); });
    }

    std::vector<std::string> Lines;
};

class ResourcesTest : public ModelTest {
protected:
    // Makes a resource apart from those of ResourcesData. The default capacity of -1 means no
    // limit, and setting the capacity and amount writes nothing to a journal.
    static Ref<ResourceData> Make(ResourceType type, int amount, int capacity = -1) {
        const auto resource = New<ResourceData>(type);
        resource->SetCapacity(capacity);
        resource->SetAmount(amount);
        return resource;
    }

    // The second text is the context, which ends the journal's lines.
    const AdditionalOperationInfo _info{"Test", "here"};
};

TEST_F(ResourcesTest, AddingStopsAtTheCapacityUnlessToldOtherwise) {
    const auto journal = New<ResourceJournal>();
    const auto energy = Make(ResourceType::Energy, 8, 10);
    // Add returns what did not fit: of 5 only 2 go from 8 to 10, so 3 are left. The next call
    // changes nothing and raises no event, and the third goes over the capacity to 15 because of
    // its flag.
    EXPECT_EQ(energy->Add(5, false, _info), 3);
    EXPECT_EQ(energy->Add(5, false, _info), 5);
    EXPECT_EQ(energy->Add(5, true, _info), 0);
    EXPECT_EQ(energy->DisplayAmount(), 15);
    EXPECT_TRUE(energy->IsFull());
    EXPECT_THAT(journal->Lines, ElementsAre("Energy +2 here", "full", "Energy +5 here", "full"));

    // Being low depends on the capacity: 3 of 10 is low and 3 of 9 is not. Without a capacity not
    // even 0 is low.
    EXPECT_TRUE(Make(ResourceType::Energy, 3, 10)->IsLow());
    EXPECT_FALSE(Make(ResourceType::Energy, 3, 9)->IsLow());
    EXPECT_FALSE(Make(ResourceType::Energy, 0)->IsLow());
}

TEST_F(ResourcesTest, AddingSaturates) {
    const auto gold = Make(ResourceType::Gold, INT_MAX - 1);
    // Just 1 fits below INT_MAX, so 9 of the 10 come back and the sum does not overflow.
    EXPECT_EQ(gold->Add(10, false, _info), 9);
    EXPECT_EQ(gold->Amount(), INT_MAX);
}

TEST_F(ResourcesTest, SpendingChecksTheAmountUnlessInfinite) {
    const auto journal = New<ResourceJournal>();
    const auto energy = Make(ResourceType::GameplayEnergy, 3);
    EXPECT_THROW(energy->Spend(4, _info), std::runtime_error);
    EXPECT_THROW(energy->Spend(-1, _info), std::invalid_argument);
    EXPECT_THROW(energy->Add(-1, true, _info), std::invalid_argument);

    energy->SetInfinite(true, 60, _info);
    // Spending in infinite mode is reported but takes nothing, so the 3 are still there for the
    // spendings of 2 and 1 that end in "empty". The context given is replaced by the mode in both
    // cases.
    energy->Spend(50, _info);
    energy->SetInfinite(false, 60, _info);
    energy->Spend(2, _info);
    energy->Spend(1, _info);
    EXPECT_THAT(journal->Lines, ElementsAre("EnergyPicture -50 unlim_mode", "EnergyPicture -2 ordinary_mode",
                                            "EnergyPicture -1 ordinary_mode", "empty"));
}

TEST_F(ResourcesTest, AFailingListenerDoesNotUndoAChange) {
    const auto gold = Make(ResourceType::Gold, 0);
    ResourceData::OnResourceChangedEvent().Subscribe(gold, [] { throw std::runtime_error("listener"); });
    gold->Add(5, false, _info);
    gold->Spend(2, _info);
    EXPECT_EQ(gold->Amount(), 3);
    // One logged error for the Add and one for the Spend; both changes stand, 5 - 2 = 3.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(ResourcesTest, DefinitionsGiveCapacityAndStartAmountButASaveMayExceedThem) {
    WriteContent("Defs/Resources.json", R"({"Resources": [{"Type": "Energy", "StartAmount": 50, "Capacity": 30}]})");
    Restart();
    const auto resources = Resolve<ResourcesData>();
    // Energy becomes available because it is in the definitions, while Gold is not. Its start
    // amount of 50 is cut to the capacity of 30.
    Resolve<ResourcesController>()->UpdateAvailability();
    EXPECT_TRUE(resources->Energy()->IsAvailable());
    EXPECT_FALSE(resources->Gold()->IsAvailable());
    EXPECT_EQ(resources->FindProperty<int>("Energy.Amount")->GetValue(), 30);

    // The first two entries do not keep Energy from being restored, and its 99 is not cut to the
    // capacity.
    resources->Restore({{{ResourceType::Picture, 1}, {ResourceType{6}, 1}, {ResourceType::Energy, 99}}});
    EXPECT_EQ(resources->Energy()->ToString(), "[Type=Energy, Amount=99, Capacity=30, Infinite=False]");
}

TEST_F(ResourcesTest, ABoosterWaitsForItsContextBeforeItIsSpent) {
    const auto boosters = Resolve<BoostersData>();
    const auto brush = boosters->GetBooster(BoosterType::Brush);
    brush->Add(2, _info);
    const TaskSource<std::string> context;
    // A booster may be lowered by a negative Add, which a ResourceData refuses. The change waits
    // for the task and is carried out as soon as SetResult gives the context.
    brush->Add(-1, _info, context.GetTask());
    EXPECT_EQ(brush->Amount(), 2);
    context.SetResult("Core");
    EXPECT_EQ(boosters->GetBoosterAmount(BoosterType::Brush), 1);

    // Asking for the amount of an unknown type gives 0, but asking for the booster itself throws.
    EXPECT_EQ(boosters->GetBoosterAmount(BoosterType{}), 0);
    EXPECT_THROW(boosters->GetBooster(BoosterType{}), std::out_of_range);
}

} // namespace
} // namespace TansyBrook
