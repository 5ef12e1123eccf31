/*
 * Opens the notices of the main screen one after another and closes each by its own button,
 * through the pointer. Callbacks handed to the windows share one counter, which shows that a
 * window leads on exactly once. The cutscene screen and its note are driven by hand, as their
 * buttons depend on state and time.
 */
#include "notices/meta_notices.h"

#include "catalogue/assets/addressables_utils.h"
#include "engine/scene/scene_object.h"
#include "library/levels_feed_window.h"
#include "library/no_stars_dialog.h"
#include "notices/purchase_result_windows.h"
#include "quests/screens/quest_screens.h"
#include "support/main_screen_test.h"

namespace TansyBrook {

namespace {

class MetaNoticesTest : public MainScreenTest {
protected:
    /// Shows a window and presses the button that should close it.
    template <class T, class... Args>
    void CloseWith(const std::string& button, Args&&... args) {
        const auto window = Resolve<IWindowsService>()->GetScreen<T>(std::forward<Args>(args)...);
        Await(window->CreateAndActivateAsync());
        // The window gets time to settle before the picture is taken and the button is tapped.
        RunSeconds(0.6);
        Shot(window->Node()->Name());
        Pointer::Tap(window->Node()->Find(button));
        RunSeconds(1);
        EXPECT_TRUE(window->IsDestroyed()) << window->Path();
    }
    // The callback is tied to the object from Main() and adds to this fixture's counter.
    Callback<void()> Counting() {
        return {Main(), [this] { ++Calls; }};
    }

    // Starts at 0 in each test, since the framework builds a new fixture for every one.
    int Calls = 0;
};

TEST_F(MetaNoticesTest, EachClosesOnItsButtonAndLeadsOn) {
    CloseWith<PurchaseFailedWindow>("Continue");
    CloseWith<PurchaseSucceedWindow>("Continue", New<BasePageContext>("Kit/Tile"));
    CloseWith<PixelBucksInfoWindow>("Ok");
    CloseWith<ProgressWindow>("Ok", "Fetching pictures");
    CloseWith<PreviewItemWindow>("Claim", "Key", SceneObject::Create("Key"), "It fits the gate.", Counting());
    EXPECT_EQ(Calls, 1);
    CloseWith<NoStarsDialog>("Start");
    EXPECT_TRUE(Resolve<WindowManager>()->IsWindowExists<LevelsFeedWindow>());
}

TEST_F(MetaNoticesTest, ACutsceneShowsItsSkipButtonOnlyWhileItCanBeSkipped) {
    const auto canSkip = New<Property<bool>>();
    const auto screen = Resolve<IWindowsService>()->GetScreen<QuestScreen>(canSkip, Counting());
    Await(screen->SetActiveAsync(true));
    RunSeconds(0.1);
    // Find also returns a node that is switched off, so the button can be looked up before it
    // shows.
    const Weak<SceneObject> skip = screen->Node()->Find("Skip");
    EXPECT_FALSE(skip->ActiveInHierarchy());
    canSkip->SetValue(true);
    RunSeconds(0.1);
    Shot("QuestScreen");
    Pointer::Tap(skip);
    EXPECT_EQ(Calls, 1);
}

TEST_F(MetaNoticesTest, ANoteResumesItsCutsceneOnceAndGoesWhenItHasFaded) {
    // Held weakly, so the last check can see that the note itself is gone.
    const Weak<QuestNoteScreen> note = AddressablesUtils::Instantiate<QuestNoteScreen>(
        "UI/QuestScreen/Note", Resolve<WindowManager>()->WindowsParent());
    note->Initialize("Meet me by the mill.", Counting());
    RunSeconds(0.5);
    Shot("Note");
    Pointer::Tap(note->Node()->Find("Close"));
    EXPECT_EQ(Calls, 1);
    // A second press while the note fades must not resume the cutscene again.
    note->OnCloseButtonClick();
    RunSeconds(1);
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(note);
}

} // namespace

} // namespace TansyBrook
