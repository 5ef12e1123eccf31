/*
 * Checks that showing and hiding the loading screen leaves the right covers under the window
 * manager's parent node, both when calls follow each other and when they overlap. Both tests drive
 * the screen through its state calls and count the live nodes.
 */
#include "engine/scene/scene_object.h"
#include "launch/loading_screen.h"
#include "support/windows_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

using enum LoadingScreenState;
using enum LoadingScreenType;

class LoadingScreenTest : public WindowsTest {
protected:
    // Nodes already doomed may still hang under the parent, so they are left out.
    static std::vector<std::string> Covers() {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& node : Resolve<WindowManager>()->WindowsParent()->Children()) {
            if (node->Active() && !node->IsDoomed())
                names.push_back(node->Name());
        }
        return names;
    }

    const Weak<LoadingScreen> Screen = Resolve<LoadingScreen>();
};

TEST_F(LoadingScreenTest, HidingUnloadsTheLook) {
    for (const LoadingScreenType look : {Fade, Curtains}) {
        Await(Screen->SetViewState(look, Visible));
        Shot("curtains");
        EXPECT_EQ(Covers().size(), 1);
        EXPECT_TRUE(Screen->SetStateAsync(Visible).IsCompleted());
        Await(New<FadeOutTask>()->RunAsync({}, {}));
        EXPECT_TRUE(Covers().empty());
    }
    // No look is loaded any more and neither call names one: both finish, the screen stays hidden
    // and the two together leave one error.
    Await(Screen->SetStateSafeAsync(Visible));
    Await(Screen->SetStateAsync(Visible));
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Screen->State(), Hidden);
}

TEST_F(LoadingScreenTest, AShowOvertakesAHideAndNobodyWaitsForEver) {
    for (const auto& [first, second] :
         {std::pair(Fade, Fade), {Fade, Curtains}, {Curtains, Curtains}, {Curtains, Fade}}) {
        Await(Screen->SetViewState(first, Visible));
        const Task<> hide = Screen->SetStateSafeAsync(Hidden);
        // Long enough for the hide to begin, so that the show interrupts it.
        RunSeconds(0.2);
        Await(WhenAll({hide, Screen->SetViewState(second, Visible)}));
        RunSeconds(1);
        EXPECT_EQ(Covers(), std::vector<std::string>{second == Fade ? "FadeLoadingScreen" : "CurtainsLoadingScreen"});
    }
}

} // namespace

} // namespace TansyBrook
