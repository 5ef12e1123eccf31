/*
 * Drives the dotted path through whole showings in simulated time and reads its dots back from the
 * pool. A test sets the spacing, displays a path, runs frames or seconds, then checks which dots
 * are active and where they stand. UsedItems lists the dots from the path's end towards its start,
 * and the expected lists here depend on that order.
 */
#include "camera/effects/effects_service.h"
#include "camera/effects/path_dotted_line_effect.h"
#include "engine/scene/scene_object.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

class PathLine : public ServicesTest {
protected:
    Ref<PathDottedLineEffect> Effect = Resolve<IEffectsService>()->Get<PathDottedLineEffect>("PathLine");

    std::vector<Vector3> DotPositions() const {
        std::vector<Vector3> positions;
        for (const Weak<PathDot>& dot : Effect->DotsPool->UsedItems())
            positions.push_back(Ref<PathDot>(dot)->Node()->Position());
        return positions;
    }
};

TEST_F(PathLine, DotsStandASpacingApartFromTheEndAndShowFromTheStart) {
    Effect->DistanceBetweenDots = 1;
    // The path is 2 + 1.5 = 3.5 long, so counting back from the end puts dots at 3.5, 2.5, 1.5 and
    // 0.5 along it: four, with the half unit left over at the start.
    const std::vector<Vector3> path{{0, 0, 0}, {2, 0, 0}, {2, 1.5f, 0}};
    Effect->DisplayPath(path, 1);
    ASSERT_EQ(Effect->DotsPool->UsedItems().size(), 4u);
    // The one nearest the start shows at once, the end one after the whole duration.
    RunFrames(1);
    const auto active = [&] {
        std::vector<bool> shown;
        for (const Weak<PathDot>& dot : Effect->DotsPool->UsedItems())
            shown.push_back(Ref<PathDot>(dot)->Node()->Active());
        return shown;
    };
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false, true}));
    RunSeconds(0.5);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, true, true}));
    RunSeconds(0.6);
    EXPECT_EQ(active(), (std::vector<bool>{true, true, true, true}));
    // Each grew into its place.
    RunSeconds(0.6);
    const std::vector<Vector3> positions = DotPositions();
    ASSERT_EQ(positions.size(), 4u);
    const std::vector<Vector3> expected{{2, 1.5f, 0}, {2, 0.5f, 0}, {1.5f, 0, 0}, {0.5f, 0, 0}};
    for (size_t dot = 0; dot < expected.size(); ++dot)
        EXPECT_LT(glm::distance(positions[dot], expected[dot]), 1e-4) << dot;

    EXPECT_FLOAT_EQ(Effect->CalculateShowingDuration(10), 0.5f);
    EXPECT_FLOAT_EQ(Effect->CalculateShowingDuration(80), 2);
}

TEST_F(PathLine, ANewPathReplacesTheDotsOfOneThatIsHiding) {
    Effect->DistanceBetweenDots = 1;
    // Five units at a spacing of 1 make six dots, so leftovers of this path would show up in the
    // later count of one.
    const std::vector<Vector3> first{{0, 0, 0}, {5, 0, 0}};
    Effect->DisplayPath(first, 0.2f);
    RunSeconds(0.3);
    Effect->Hide();
    RunSeconds(Effect->HidingDelay + 0.1);

    // A path shorter than the spacing shows its end alone; the old dots' pending hides leave it be.
    const std::vector<Vector3> second{{0, 0, 0}, {0.5f, 0, 0}};
    Effect->DisplayPath(second, 0);
    EXPECT_EQ(DotPositions(), (std::vector<Vector3>{{0.5f, 0, 0}}));
    RunSeconds(1.5);
    EXPECT_EQ(Effect->DotsPool->UsedItems().size(), 1u);

    const std::vector<Vector3> single{{3, 3, 0}};
    Effect->DisplayPath(single, 0);
    EXPECT_EQ(DotPositions(), (std::vector<Vector3>{{3, 3, 0}}));
    Effect->Hide();
    // The wait covers the delay and then the shrinking, after which the dots are back in the pool
    // and the effect's own node is off.
    RunSeconds(Effect->HidingDelay + 0.5 + 0.35);
    EXPECT_TRUE(Effect->DotsPool->UsedItems().empty());
    EXPECT_FALSE(Effect->Node()->Active());
}

} // namespace
} // namespace TansyBrook
