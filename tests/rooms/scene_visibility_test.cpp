/*
 * Checks how scene objects with a category are shown or hidden by the shared visibility manager.
 * SetVisible and SetInvisible each add a step to its history, Revert takes the last step back, and
 * SetNewState replaces the set of shown categories and leaves no history. Objects follow the
 * manager both when it changes and when they are created.
 */
#include "engine/scene/scene_object.h"
#include "rooms/visibility/scene_visibility.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using enum SceneVisibilityCategory;

class SceneVisibilityTest : public ServicesTest {
protected:
    static Ref<SceneVisibilityManager> Manager() { return Resolve<SceneVisibilityManager>(); }

    static Ref<SceneObject> Member(std::string_view category) {
        return Instantiate(fmt::format(R"({{"SceneVisibilityComponent": {{"Category": "{}"}}}})", category));
    }
};

TEST_F(SceneVisibilityTest, HidingIsUndoneOneStepAtATime) {
    const Ref<SceneObject> pin = Member("WorldUi"), visitor = Member("Visitors"), always = Member("None");
    Manager()->SetInvisible(WorldUi);
    // A repeated hide changes nothing on show but is a step of its own, so the pin stays hidden
    // after the first Revert and returns at the second.
    Manager()->SetInvisible(WorldUi);
    Manager()->Revert();
    EXPECT_FALSE(pin->Active());
    EXPECT_TRUE(visitor->Active());
    Manager()->Revert();
    EXPECT_TRUE(pin->Active());

    Manager()->SetInvisible(All);
    EXPECT_FALSE(visitor->Active());
    EXPECT_TRUE(always->Active());
    EXPECT_EQ(Manager()->GetVisibleCategories(), None);
    Manager()->Revert();
    EXPECT_EQ(Manager()->GetVisibleCategories(), All);
    Manager()->Revert(); // nothing left to undo
    EXPECT_TRUE(visitor->Active());
}

TEST_F(SceneVisibilityTest, ShowingWhatIsShownStillCountsAsAStep) {
    const Ref<SceneObject> pin = Member("WorldUi");
    Manager()->SetInvisible(WorldUi | Visitors);
    Manager()->SetVisible(Visitors);
    Manager()->SetVisible(Visitors);
    Manager()->Revert();
    EXPECT_EQ(Manager()->GetVisibleCategories(), ~WorldUi);
    // The first show and the hide are still to be undone, hence two more calls.
    Manager()->Revert();
    Manager()->Revert();
    EXPECT_TRUE(pin->Active());
}

TEST_F(SceneVisibilityTest, AMemberIsShownOnlyWhileAllItsCategoriesAreAndAtOnceWhenItComes) {
    // The state is set before the members exist, so they have to take it up as they are created.
    Manager()->SetNewState(Visitors);
    const Ref<SceneObject> pin = Member("WorldUi"), visitor = Member("Visitors");
    EXPECT_FALSE(pin->Active());
    EXPECT_TRUE(visitor->Active());

    const Ref<SceneObject> both = Instantiate(R"({"SceneVisibilityComponent": {"Category": "WorldUi"},
                                                  "SceneVisibilityComponent#2": {"Category": "Visitors"}})");
    EXPECT_FALSE(both->Active());
    Manager()->SetNewState(All);
    EXPECT_TRUE(both->Active());
    EXPECT_TRUE(pin->Active());

    // A state set by hand leaves nothing to undo.
    Manager()->Revert();
    EXPECT_EQ(Manager()->GetVisibleCategories(), All);
}

} // namespace
} // namespace TansyBrook
