/*
 * Checks how forcing mechanics narrows down which ones are available, first through the cheat and
 * then through a restriction that depends on a mechanic. While nothing is forced, the three
 * forceable ones are all available; once some are, just those remain. The forced set is reached
 * through static calls and not through the model, so both tests clear it before they start.
 */
#include <gmock/gmock.h>

#include "defs/config_deserializer.h"
#include "defs/restriction_def.h"
#include "model/painting/core_mechanics_data.h"
#include "model/painting/forced_core_mechanics.h"
#include "painting/mechanics/forced_core_mechanics_cheat.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

using ForcedMechanics = ModelTest;

TEST_F(ForcedMechanics, ForcingAMechanicLeavesItAloneOnUntilTheForcingEnds) {
    ForcedCoreMechanics::DeactivateAll();
    // Collects the available ids afresh at each call, in the order of the player's mechanics and
    // not in the order of forcing.
    const auto available = [] {
        std::vector<std::string> ids;
        for (const Ref<CoreMechanicData>& mechanic : Resolve<CoreMechanicsData>()->Mechanics()) {
            // The three that can be forced; the others are always on.
            const bool forceable = mechanic->Id() == "HeatProgress" || mechanic->Id() == "TargetRocket" ||
                                   mechanic->Id() == "StarProgress";
            if (forceable && mechanic->IsAvailable())
                ids.push_back(mechanic->Id());
        }
        return ids;
    };
    EXPECT_THAT(available(), testing::ElementsAre("HeatProgress", "TargetRocket", "StarProgress"));

    const auto rockets = New<ForcedCoreMechanicsCheat>("TargetRocket");
    const auto stars = New<ForcedCoreMechanicsCheat>("StarProgress");
    const auto none = New<ForcedCoreMechanicsCheat>("");
    // Ending the forcing makes sense only while something is forced: locked here, and open after
    // the first tap below.
    EXPECT_TRUE(none->IsLocked());
    rockets->Execute();
    EXPECT_THAT(available(), testing::ElementsAre("TargetRocket"));
    EXPECT_EQ(rockets->Name(), "Forced mechanic: Set TargetRocket to inactive");
    EXPECT_FALSE(none->IsLocked());
    stars->Execute();
    // A second forced mechanic joins the first instead of replacing it.
    EXPECT_THAT(available(), testing::ElementsAre("TargetRocket", "StarProgress"));
    // The same cheat is a toggle: its second tap takes its own mechanic out and leaves the other
    // forced.
    rockets->Execute();
    EXPECT_THAT(available(), testing::ElementsAre("StarProgress"));
    EXPECT_EQ(rockets->Name(), "Forced mechanic: Set TargetRocket to active");
    none->Execute();
    EXPECT_THAT(available(), testing::ElementsAre("HeatProgress", "TargetRocket", "StarProgress"));
}

// A condition on another mechanic reads that mechanic's own condition as it holds when asked, forcing included.
TEST_F(ForcedMechanics, AConditionOnAMechanicFollowsItsForcing) {
    ForcedCoreMechanics::DeactivateAll();
    // Wraps the given members into a restriction; the $Type picks the concrete class behind the
    // base reference.
    const auto passes = [](const std::string& members) {
        return ConfigDeserializer::Deserialize<Ref<RestrictionDef>>(
                   R"({"$Type": "CoreMechanicActivityRestrictionDef", )" + members + "}")
            ->IsPasses();
    };
    EXPECT_TRUE(passes(R"("CoreMechanicId": "TargetRocket")"));
    // RequiredState turns the question round; left out, as in the line above, it acts as true.
    EXPECT_FALSE(passes(R"("CoreMechanicId": "TargetRocket", "RequiredState": false)"));
    EXPECT_FALSE(passes(R"("CoreMechanicId": "Rockets")")) << "a mechanic the player lacks is not on";
    EXPECT_TRUE(passes(R"("CoreMechanicId": "Rockets", "RequiredState": false)"));
    ForcedCoreMechanics::Activate("StarProgress");
    // TargetRocket isn't touched itself: forcing another mechanic is enough to turn it off.
    EXPECT_FALSE(passes(R"("CoreMechanicId": "TargetRocket")"));
    EXPECT_TRUE(passes(R"("CoreMechanicId": "StarProgress")"));
    // Left clear again, since the forced set doesn't belong to this test's model.
    ForcedCoreMechanics::DeactivateAll();
}

} // namespace
} // namespace TansyBrook
