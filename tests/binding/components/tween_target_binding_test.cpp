/*
 * Checks that a node can be looked up by an id made from a bound number, and that an id is given
 * up when the number changes, the node is replaced or the node is destroyed.
 */
#include "support/bound_node_test.h"
#include "ui/flow/tween_target.h"

namespace TansyBrook {
namespace {

using TweenTargetBindingTest = BoundNodeTest;

TEST_F(TweenTargetBindingTest, TheIdFollowsTheBoundValueAndIsFreedOnUnbinding) {
    Model->Number->SetValue(7);
    Show(R"("DynamicTweenTarget": {"Path": "Number"})");
    EXPECT_EQ(TweenTarget::Get("7"), Node);

    Model->Number->SetValue(8);
    EXPECT_EQ(TweenTarget::Get("8"), Node);
    EXPECT_FALSE(TweenTarget::Exists("7"));

    Show(R"("DynamicTweenTarget": {"Path": "Number", "Format": "Slot_{0}"})");
    EXPECT_FALSE(TweenTarget::Exists("8"));
    EXPECT_EQ(TweenTarget::Get("Slot_8"), Node);
    Node->Destroy();
    RunFrames();
    EXPECT_FALSE(TweenTarget::Exists("Slot_8"));
}

} // namespace
} // namespace TansyBrook
