/*
 * Takes windows from creation to destruction and checks what a player would notice: the fade of
 * the background, taps, the back key, the fullscreen signal and the look of the kit. Most tests go
 * through Show, which hands back a window that is already open, while those about creation and
 * waiting build theirs by hand. The managers are resolved as shared services, so an entry or a
 * background that a window leaves behind shows in their state after it is gone.
 */
#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "support/windows_test.h"
#include "ui/elements/element_manager.h"
#include "ui/elements/scene_elements.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/window_background.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GalleryWindow : public Window {
public:
    // With async false a missing template throws out of New; with async true the failure comes
    // later, in CreateAsync.
    explicit GalleryWindow(std::string path = "Gallery/KitDialog", bool async = false) : Window(path, async) {}
    void OnPress() { ++Presses; }

    int Presses = 0;
};
// A class of its own lets CurrentWindowIs tell the top window from the one below.
class OtherGalleryWindow : public GalleryWindow {};

DESCRIBE(GalleryWindow, Window) {
    COMMAND(OnPress);
}
DESCRIBE(OtherGalleryWindow, GalleryWindow) {}

class Windows : public WindowsTest {
protected:
    // The simulated second outlasts the opening fade, so the caller gets a window that is visible
    // and takes taps.
    template <class T, class... Args>
    Ref<T> Show(Args... args) {
        const Ref<T> window = New<T>(args...);
        window->Activate();
        RunSeconds(1);
        return window;
    }
    // An inactive background counts as 0, whatever alpha its CanvasGroup still holds.
    static float BackgroundAlpha() {
        const auto background = Resolve<WindowManager>()->Node()->Find("Background");
        return background->Active() ? background->GetComponent<CanvasGroup>()->Alpha() : 0;
    }
};

TEST_F(Windows, APopUpFadesItsBackgroundInAndIgnoresTapsUntilItIsShown) {
    const auto window = New<GalleryWindow>("Gallery/KitDialog", true);
    Await(window->CreateAndActivateAsync());
    // Three frames land inside the fade, where the alpha is strictly between 0 and 1 and a tap
    // must not count yet.
    RunFrames(3);
    EXPECT_GT(BackgroundAlpha(), 0);
    EXPECT_LT(BackgroundAlpha(), 1);
    Pointer::Tap(window->Node()->Find("Press"));
    EXPECT_EQ(window->Presses, 0);

    Await(window->UntilVisible());
    RunFrames(2);
    const auto button = window->Node()->Find("Press");
    Pointer::Press(button);
    // The button is held for a few frames so that its shrinking can be seen before the release
    // counts as a press.
    RunFrames(5);
    EXPECT_LT(button->LocalScale().x, 1);
    Pointer::Release();
    RunSeconds(0.5);
    EXPECT_EQ(window->Presses, 1);
    EXPECT_EQ(button->LocalScale().x, 1);

    // This point near the corner of the screen lies outside the dialog, and a tap there closes it.
    Pointer::Tap({10, 10});
    Await(window->UntilDestroyed());
    RunSeconds(0.5);
    EXPECT_EQ(BackgroundAlpha(), 0);
    EXPECT_FALSE(window->Node());
}

TEST_F(Windows, TheBackKeyClosesTheTopOfTheHistoryAndTheOneBelowReturns) {
    const auto below = Show<GalleryWindow>();
    const auto top = Show<OtherGalleryWindow>();
    // With Close inactive the key has no such button to press, so the history itself has to close
    // the window.
    top->Node()->Find("Close")->SetActive(false);
    EXPECT_EQ(below->State(), VisibilityState::Hidden);
    EXPECT_TRUE(Resolve<HistoryWindowManager>()->CurrentWindowIs<OtherGalleryWindow>());

    Pointer::PressKey(KeyCode::Escape);
    RunSeconds(1);

    EXPECT_TRUE(top->IsDestroyed());
    EXPECT_EQ(below->State(), VisibilityState::Visible);
    EXPECT_THAT(Resolve<WindowManager>()->GetOpenedWindows(), ElementsAre(below));
    // The background stays up, now for the window that came back.
    EXPECT_EQ(BackgroundAlpha(), 1);
}

TEST_F(Windows, OnlyTheOpenWindowOfAClassTakesItsEntryAway) {
    WriteContent("Templates/Plain.json", R"({"include": "Kit/Dialog"})");
    const auto first = Show<GalleryWindow>("Plain");
    const auto second = Show<GalleryWindow>("Plain");

    // Both windows have the same class, so the end of the later one must leave the earlier one to
    // be found.
    Await(second->DestroyAsync());
    EXPECT_EQ(Resolve<WindowManager>()->GetWindow<Window>(), first);

    // This ends the wait for the hide, so the window is disposed while it is still open.
    first->HideUntilDestroy();
    Await(WhenAll({first->DestroyAsync(), first->DestroyAsync()}));
    RunSeconds(1);
    EXPECT_EQ(Resolve<WindowManager>()->OpenedWindowsCount(), 0);
    EXPECT_EQ(BackgroundAlpha(), 0);
}

TEST_F(Windows, ALateShowDoesNotStopADestruction) {
    const auto window = Show<GalleryWindow>();
    window->Destroy();
    // Two frames put the Activate into the middle of the hiding, before the node is gone.
    RunFrames(2);
    window->Activate();
    RunSeconds(1);
    EXPECT_FALSE(window->Node());
    EXPECT_EQ(BackgroundAlpha(), 0);
}

TEST_F(Windows, AMissingTemplateIsNamedAndEndsTheWaits) {
    EXPECT_THAT([] { New<GalleryWindow>("UI/Gone"); },
                testing::ThrowsMessage<std::invalid_argument>("Resource UI/Gone not found"));

    const auto window = New<GalleryWindow>("UI/Gone", true);
    // The waits start before the creation fails, so they are pending when it does; if the failure
    // left them open, the Await below would not come back.
    const Task<> waits = WhenAll({window->UntilVisible(), window->UntilDestroyed()});
    Await(window->CreateAsync());
    Await(waits);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Resource UI/Gone not found")));
}

TEST_F(Windows, FullscreenIsSettledOnceAFrame) {
    const auto window = Show<GalleryWindow>();
    std::vector<bool> changes;
    Resolve<WindowManager>()->FullscreenWindowsVisibleChanged.Subscribe(window,
                                                                        [&](bool on) { changes.push_back(on); });
    // The three flips fall in one frame and end on true, so the subscriber hears a single true;
    // the destruction adds the false.
    for (const bool fullscreen : {true, false, true})
        window->SetFullscreen(fullscreen);
    RunFrames();
    Await(window->DestroyAsync());
    RunFrames();

    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Windows, ElementLocksNestAndAGroupReleasesWhatItTookWhateverItsIdIsNow) {
    const auto window = Show<GalleryWindow>();
    const auto button = window->Node()->Find("Press")->GetComponent<ButtonElement>();
    button->SetId("Gallery/Press");
    GroupStorage::ActivateGroup("hide", New<HideElementsGroup>("^Gallery/"));
    EXPECT_FALSE(button->Node()->Active());
    // The new id no longer matches ^Gallery/, so a group that searched by id again on release
    // would leave the button hidden.
    button->SetId("Renamed");
    GroupStorage::DestroyGroup("hide");
    EXPECT_TRUE(button->Node()->Active());
    {
        const DisableAllElementsScope outer;
        // The inner lock is taken and released at once, and the outer one must still block both
        // the tap and the direct Click.
        DisableAllElementsScope().Dispose();
        Pointer::Tap(button->Node());
        button->Click();
    }
    EXPECT_EQ(window->Presses, 0);
    button->Click();
    EXPECT_EQ(window->Presses, 1);
}

TEST_F(Windows, TheKitFollowsTheLanguageAndDrawsInFewCalls) {
    const auto screen = Show<GalleryWindow>("Gallery/KitScreen");
    const auto label = screen->Node()->Find("Press/Label")->GetComponent<Text>();
    for (const auto& [language, text] : {std::pair{Language::English, "Continue"}, {Language::Russian, "Продолжить"}}) {
        Resolve<ILocalizationService>()->SetLanguage(language);
        EXPECT_EQ(label->GetText(), text);
        for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(1080, 1920)}) {
            Screen::SetSize(size);
            RunSeconds(0.5);
            Display::Current().Capture();
            EXPECT_LE(Display::Current().DrawCalls(), 40);
            const std::string variant = fmt::format("{}-{}", EnumName(language), size.x);
            Shot("kit-screen-" + variant);
            const auto dialog = Show<OtherGalleryWindow>();
            Shot("kit-dialog-" + variant);
            // Without this the dialog would still be open in the next pass and its draws would
            // count towards the limit of 40.
            Await(dialog->DestroyAsync());
        }
    }
}

} // namespace
} // namespace TansyBrook
