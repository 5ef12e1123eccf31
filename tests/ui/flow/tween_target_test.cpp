/*
 * Follows one id through removal, deactivation and renaming of two objects that share it, checking
 * which object the lookup then yields.
 */
#include "ui/flow/tween_target.h"

#include "support/game_test.h"

namespace TansyBrook {
namespace {

using TweenTargetRegistry = GameTest;

TEST_F(TweenTargetRegistry, ListsTheLatestRunningTargetOfAnId) {
    const auto first = Instantiate(R"({"TweenTarget": {"Id": "Gold"}})");
    const auto second = Instantiate(R"({"position": [3, 4], "TweenTarget": {"Id": "Gold"}})");
    TweenTarget::Remove("Gold", first);
    EXPECT_EQ(Instantiate(R"({"TweenTargetAnchor": {"TargetId": "Gold"}})")->Position(), Vector3(3, 4, 0));

    first->SetActive(false);
    EXPECT_FALSE(TweenTarget::Exists("Gold"));
    // Renaming an inactive target must not list it. Only when the active second object takes the
    // id does the lookup answer.
    first->GetComponent<TweenTarget>()->UpdateId("Star");
    EXPECT_FALSE(TweenTarget::Get("Star"));
    second->GetComponent<TweenTarget>()->UpdateId("Star");
    EXPECT_EQ(TweenTarget::Get("Star"), second);
}

} // namespace
} // namespace TansyBrook
