#include <gmock/gmock.h>

#include "model/painting/core_mechanics_data.h"
#include "model/painting/forced_core_mechanics.h"
#include "painting/mechanics/forced_core_mechanics_cheat.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

using ForcedMechanics = ModelTest;

TEST_F(ForcedMechanics, ForcingAMechanicLeavesItAloneOnUntilTheForcingEnds) {
    ForcedCoreMechanics::DeactivateAll();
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
    EXPECT_TRUE(none->IsLocked());
    rockets->Execute();
    EXPECT_THAT(available(), testing::ElementsAre("TargetRocket"));
    EXPECT_EQ(rockets->Name(), "Forced mechanic: Set TargetRocket to inactive");
    EXPECT_FALSE(none->IsLocked());
    stars->Execute();
    EXPECT_THAT(available(), testing::ElementsAre("TargetRocket", "StarProgress"));
    rockets->Execute();
    EXPECT_THAT(available(), testing::ElementsAre("StarProgress"));
    EXPECT_EQ(rockets->Name(), "Forced mechanic: Set TargetRocket to active");
    none->Execute();
    EXPECT_THAT(available(), testing::ElementsAre("HeatProgress", "TargetRocket", "StarProgress"));
}

} // namespace
} // namespace TansyBrook
