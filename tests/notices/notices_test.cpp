/*
 * Opens the plain notices of the game in every supported language and checks what their buttons,
 * fields and links lead to. Windows are built directly, shown until visible, and then tapped
 * through the pointer. Text, layout and link checks switch the language through the localisation
 * service, so what a window shows depends on the language set last. Results come back in three
 * ways: a callback, an awaited task, or the messages the game has logged.
 */
#include <fmt/format.h>

#include "engine/net/http.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/canvas.h"
#include "launch/launch_screen.h"
#include "main_screen/stars_info.h"
#include "model/player/player_data.h"
#include "notices/input_name_window.h"
#include "notices/simple_notices.h"
#include "notices/user_info_window.h"
#include "runtime/values/guid.h"
#include "services/localization/localization_service.h"
#include "settings/consent_windows.h"
#include "settings/settings_window.h"
#include "standins/server/local_server.h"
#include "support/windows_test.h"

namespace TansyBrook {

namespace {

class NoticesTest : public WindowsTest {
protected:
    // Returns once the window is visible and two more frames have passed, so its layout can be
    // measured or tapped at once.
    template <class T, class... Args>
    Ref<T> Show(Args&&... args) {
        const Ref<T> window = New<T>(std::forward<Args>(args)...);
        Await(window->CreateActivateAndWaitWhileBecameVisible());
        RunFrames(2);
        return window;
    }
    // Half a second lets the press take effect, including a window that closes on it.
    void Tap(const Ref<Window>& window, std::string_view button) {
        Pointer::Tap(window->Node()->Find(button));
        RunSeconds(0.5);
    }
};

// A path that binds to nothing, or a missing text, fails the test.
TEST_F(NoticesTest, EveryWindowOpensInEveryLanguage) {
    const Ref<ILocalizationService> texts = Resolve<ILocalizationService>();
    Resolve<PlayerData>()->AdvertisingId = Guid::NewGuid().ToString();
    for (const Language language : texts->SupportedLanguages()) {
        texts->SetLanguage(language);
        int count = 0;
        // Taps the button if one is named, takes the picture, and destroys the window so that the
        // next one is seen alone. The number restarts at 01 for each language; the code before it
        // keeps the file names apart.
        const auto look = [&](const Ref<Window>& window, std::string_view button = {}) {
            if (!button.empty())
                Tap(window, button);
            Shot(fmt::format("notice_{}_{:02}", LanguageUtils::GetCountryCode(language), ++count));
            Await(window->DestroyAsync());
        };
        const auto launch = Show<LaunchScreen>();
        launch->SetStepName("LoadDefTask");
        launch->SetLoadingFailed();
        launch->SetInternalProgressStateVisible(true, true);
        look(launch, "Version");
        look(Show<AskGdprWindow>());
        look(Show<GdprWindow>());
        look(Show<NoInternetWindow>("STT"));
        look(Show<ForceUpdateWindow>(true));
        look(Show<ForceUpdateWindow>(false));
        look(Show<UnsupportedDeviceWindow>());
        look(Show<ExitGameWindow>());
        look(Show<GoldInfoWindow>());
        look(Show<LastChanceWindow>());
        look(Show<StarsInfoWindow>());
        look(Show<StarsInfoScreen>(), "Next");
        look(Show<InputNameWindow>("ui.inputname.title.cat", nullptr, true, ""));
        look(Show<UserInfoWindow>(), "AnalyticsId/Copy");
        look(Show<EmptyDummyWindow>());
        RunSeconds(3);
    }
}

TEST_F(NoticesTest, TheSwitchesComeInThePauseMenusOrderAndIdsKeepClearOfTheirButtons) {
    const auto settings = Show<SettingsWindow>();
    // Screen y grows upwards, so the greater value belongs to the higher row.
    const auto height = [&](std::string_view name) { return ScreenRectOf(*settings->Node()->Find(name)).y; };
    EXPECT_GT(height("Sound"), height("Music")) << "Sounds come first, as in the painting screen's pause menu";
    Await(settings->DestroyAsync());

    Resolve<PlayerData>()->AdvertisingId = Guid::NewGuid().ToString();
    const auto about = Show<UserInfoWindow>();
    for (const Language language : Resolve<ILocalizationService>()->SupportedLanguages()) {
        Resolve<ILocalizationService>()->SetLanguage(language);
        // The window stays open through the change of language; its row is measured after it has
        // had two frames to lay out the new text.
        RunFrames(2);
        const Ref<SceneObject> row = about->Node()->Find("AnalyticsId");
        const Rect value = ScreenRectOf(*row->Find("Value")), copy = ScreenRectOf(*row->Find("Copy"));
        // The gap is given as a share of the button, 36 to 120, so it holds at any screen scale: a
        // button 60 pixels wide needs 18 pixels between the value and itself.
        EXPECT_GE(copy.Min().x - value.Max().x, 36 * copy.width / 120);
    }
}

TEST_F(NoticesTest, TheNamePromptTakesOnlyARealName) {
    std::vector<std::string> given;
    const Callback<void(std::string)> onDone(Resolve<PlayerData>(), [&](std::string name) { given.push_back(name); });
    const auto window = Show<InputNameWindow>("ui.inputname.title.cat", onDone, false, "Name");
    const Weak<InputField> field = window->Node()->GetComponentInChildren<InputField>();
    EXPECT_EQ(field->GetText(), "Name");
    // Closing without a name has no effect on this window, as the names below are still typed into
    // it.
    window->Close();
    // Empty, blank and the default name in other letter case are all refused. The accepted name
    // has to come last, because it closes the window.
    for (const char* name : {"", "  ", "nAME", "Bramble"}) {
        field->SetText(name);
        Tap(window, "Done");
    }
    EXPECT_EQ(given, std::vector<std::string>{"Bramble"});
    EXPECT_TRUE(window->IsDestroyed());
}

TEST_F(NoticesTest, LastChanceTellsHowItWasClosed) {
    using enum LastChanceWindowResult;
    // An empty button name stands for a window destroyed without an answer, which must still
    // complete the result, as Unknown.
    for (const auto& [button, expected] : {std::pair("Return", Return), {"Leave", Close}, {"", Unknown}}) {
        const auto window = New<LastChanceWindow>();
        // Show hands back the pending result; it is awaited only after the window has been closed.
        const auto result = window->Show();
        RunSeconds(0.5);
        *button ? Tap(window, button) : window->Destroy();
        EXPECT_EQ(Await(result), expected);
    }
}

TEST_F(NoticesTest, EveryLinkLeadsToAPage) {
    const Ref<ILocalizationService> texts = Resolve<ILocalizationService>();
    const auto consent = Show<GdprWindow>();
    for (const Language language : texts->SupportedLanguages()) {
        texts->SetLanguage(language);
        Tap(consent, "Terms");
        Tap(consent, "Privacy");
    }
    Tap(Show<ForceUpdateWindow>(false), "Update");

    std::set<std::string> pages;
    // Each opened link leaves a line that begins with "Opening "; the address is cut out from
    // "http" to the end of the line and fetched.
    for (const std::string& line : TakeMessages()) {
        if (!line.starts_with("Opening "))
            continue;
        const HttpResponse page = Await(Http::Send({.Url = line.substr(line.find("http"))}));
        EXPECT_TRUE(page.IsSuccess()) << line;
        // Kept by content, so two links that serve the same page count once and the total below
        // comes out short.
        pages.insert(page.Body);
    }
    EXPECT_EQ(pages.size(), 5);
}

} // namespace

} // namespace TansyBrook
